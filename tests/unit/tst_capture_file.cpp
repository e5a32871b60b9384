// Where a screenshot is written: its name, its permissions, and that a name
// someone else placed first in the shared temporary folder is never used.
#include "capture_file.h"

#include <QImageReader>
#include <QtTest>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

QImage pattern()
{
    QImage image(64, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 0; x < 64; ++x)
        image.setPixel(x, 10, qRgb(255, 0, 0));
    return image;
}

mode_t modeOf(const QString &path)
{
    struct stat info = {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}

} // namespace

class TestCaptureFile : public QObject
{
    Q_OBJECT

private slots:
    void nameIsFormedFromTheClock()
    {
        QCOMPARE(CaptureFile::pathFor(u"/tmp"_s, 1700000000123), u"/tmp/capture_1700000000123.png"_s);
    }

    void writesAPngOnlyThisUserCanRead()
    {
        QTemporaryDir dir;
        const CaptureFile::Written written = CaptureFile::writePng(pattern(), dir.path(), 42);
        QCOMPARE(written.error, QString());
        QCOMPARE(written.path, dir.filePath(u"capture_42.png"_s));
        QCOMPARE(modeOf(written.path), mode_t(0600));
        QImageReader reader(written.path);
        QCOMPARE(reader.format(), QByteArray("png"));
        // Compressed: a stored screenshot of a 4K screen would pass the API's size limit.
        QVERIFY2(QFileInfo(written.path).size() < 64 * 40 * 3 / 4,
                 qPrintable(QString::number(QFileInfo(written.path).size())));
        const QImage back = reader.read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(back, pattern());
    }

    // Another user's file, folder or link at the name: never written through,
    // left as it was, and the next name is taken.
    void aNamePlacedFirstIsNeverUsed_data()
    {
        QTest::addColumn<QString>("placed");
        QTest::newRow("file") << u"file"_s;
        QTest::newRow("link to a victim file") << u"link"_s;
        QTest::newRow("dangling link") << u"dangling"_s;
        QTest::newRow("folder") << u"folder"_s;
    }
    void aNamePlacedFirstIsNeverUsed()
    {
        QFETCH(QString, placed);
        QTemporaryDir dir;
        const QString taken = CaptureFile::pathFor(dir.path(), 42);
        const QString victim = dir.filePath(u"victim.txt"_s);
        {
            QFile f(victim);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("precious");
        }
        if (placed == u"file") {
            QFile f(taken);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("someone else's");
        } else if (placed == u"link") {
            QVERIFY(QFile::link(victim, taken));
        } else if (placed == u"dangling") {
            QVERIFY(QFile::link(dir.filePath(u"nowhere"_s), taken));
        } else {
            QVERIFY(QDir().mkpath(taken));
        }

        const CaptureFile::Written written = CaptureFile::writePng(pattern(), dir.path(), 42);
        QCOMPARE(written.error, QString());
        QCOMPARE(written.path, CaptureFile::pathFor(dir.path(), 43));
        QCOMPARE(modeOf(written.path), mode_t(0600));
        QFile v(victim);
        QVERIFY(v.open(QIODevice::ReadOnly));
        QCOMPARE(v.readAll(), QByteArray("precious"));
        QVERIFY(!QFile::exists(dir.filePath(u"nowhere"_s)));
    }

    void anUnwritableFolderIsToldNotHidden_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("missing folder") << u"/nonexistent-folder-for-pawlet-tests"_s;
        // What Qt names as the temporary folder when TMPDIR points nowhere:
        // never the root folder.
        QTest::newRow("no folder") << QString();
    }
    void anUnwritableFolderIsToldNotHidden()
    {
        QFETCH(QString, folder);
        const CaptureFile::Written written = CaptureFile::writePng(pattern(), folder, 42);
        QCOMPARE(written.path, QString());
        QVERIFY(!QFile::exists(CaptureFile::pathFor(folder, 42)));
        QVERIFY2(written.error.startsWith(u"The screenshot could not be saved: "_s),
                 qPrintable(written.error));
    }
};

QTEST_GUILESS_MAIN(TestCaptureFile)
#include "tst_capture_file.moc"
