#include "capture_file.h"

#include "private_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>

namespace {

// More names than one user takes in a burst of captures; beyond that, something
// is filling the folder on purpose.
constexpr int maxAttempts = 100;

QString failed(const QString &why)
{
    return QCoreApplication::translate("CaptureFile", "The screenshot could not be saved: %1").arg(why);
}

} // namespace

int CaptureFile::pngQualityFor(int zlibLevel)
{
    // Qt computes the level as (100 - quality) * 9 / 91, rounding down.
    return 100 - (zlibLevel * 91 + 8) / 9;
}

QString CaptureFile::pathFor(const QString &folder, qint64 ms)
{
    return folder + QStringLiteral("/capture_") + QString::number(ms) + QStringLiteral(".png");
}

CaptureFile::Written CaptureFile::writePng(const QImage &image, const QString &folder, qint64 ms)
{
    if (image.isNull())
        return {{}, failed(QStringLiteral("the picture is empty"))};
    // Qt names no folder (an empty path) when TMPDIR points nowhere: the file
    // would land in the root folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return {{}, failed(QStringLiteral("there is no temporary folder"))};
    QString error;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        const QString path = pathFor(folder, ms + attempt);
        std::unique_ptr<QFile> file = PrivateFile::createNew(path, &error);
        if (!file) {
            if (QFile::exists(path) || QFileInfo(path).isSymLink())
                continue; // taken: try the next name
            return {{}, failed(error)};
        }
        QImageWriter writer(file.get(), "png");
        // Sent once and read by a machine: the fastest zlib level is as quick as
        // none and ten times smaller (bench_capture), well inside the API's size
        // limit even for a 4K screen.
        writer.setQuality(pngQualityFor(1));
        if (!writer.write(image)) {
            const QString why = writer.errorString();
            file->remove();
            return {{}, failed(why)};
        }
        file->close();
        return {path, {}};
    }
    return {{}, failed(error)};
}
