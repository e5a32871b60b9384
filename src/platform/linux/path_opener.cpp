#include "path_opener.h"

#include "path_opener_process.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// The execute bit alone says little: files on FAT and NTFS drives, many
// downloads and whatever comes out of a zip archive carry it. Only what the
// kernel would really run as a program (an ELF binary, or a script naming its
// interpreter) is started; a document with the bit set still opens as one.
bool isProgram(const QFileInfo &target)
{
    if (!target.isFile() || !target.isExecutable())
        return false;
    QFile file(target.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head.startsWith("\177ELF") || head.startsWith("#!");
}

class XdgDesktop : public PathOpener::DesktopHandler
{
public:
    PathOpener::Failure open(const QString &path) override
    {
        if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            return std::nullopt;
        return QStringLiteral("the desktop has no program to open it");
    }
};

} // namespace

PathOpener::DesktopHandler &PathOpener::systemDesktop()
{
    static XdgDesktop desktop;
    return desktop;
}

PathOpener::Failure PathOpener::open(const QString &path, DesktopHandler &desktop)
{
    const QFileInfo target(path);
    // Handed to the desktop, a missing path would fail out of sight.
    if (!target.exists())
        return QStringLiteral("no such file or folder");
    // Absolute, so a bare name is never looked up in PATH instead.
    const QString absolute = target.absoluteFilePath();
    if (isProgram(target))
        return startDetached(absolute, {});
    return desktop.open(absolute);
}
