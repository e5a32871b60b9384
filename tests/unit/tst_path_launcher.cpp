// Launching shortcut targets: programs start directly with the path as one
// whole argument, everything else goes to the desktop, failures only log.
#include "path_launcher.h"
#include "stdout_capture.h"
#include "temp_store.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Test double for the desktop: it records every path it is asked to open and returns `answer`,
// which stays default-constructed unless a row sets desktopRefuses.
class RecordingDesktop : public PathOpener::DesktopHandler
{
public:
    PathOpener::Failure open(const QString &path) override
    {
        opened << path;
        return answer;
    }

    QStringList opened;
    PathOpener::Failure answer;
};

// Gives only the owner read, write and execute. A failed QVERIFY here returns from this helper
// only, so launch() carries on after it.
void writeExecutable(const QString &path, const QByteArray &body)
{
    writeFile(path, body);
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

} // namespace

class TestPathLauncher : public QObject
{
    Q_OBJECT

private slots:
    void launch_data()
    {
        QTest::addColumn<QString>("target"); // made in a fresh folder; "" launches the empty path
        // folder, document, script, broken-script, missing; exec-document and
        // exec-empty carry the execute bit without being programs; elf is a real binary
        QTest::addColumn<QString>("kind");
        // When true the desktop answers "no handler", and the launcher is expected to log that
        // reason.
        QTest::addColumn<bool>("desktopRefuses");
        // True when the desktop must receive exactly one call, with the full path.
        QTest::addColumn<bool>("toDesktop");
        // True when the script must write its marker file.
        QTest::addColumn<bool>("runs");
        QTest::addColumn<QString>("logReason"); // "-": no line; "*": any reason

        const QString noLine = u"-"_s;
        QTest::newRow("folder") << u"My Folder"_s << u"folder"_s << false << true << false << noLine;
        QTest::newRow("document") << u"report.pdf"_s << u"document"_s << false << true << false << noLine;
        QTest::newRow("executable script") << u"tool.sh"_s << u"script"_s << false << false << true << noLine;
        // An apostrophe, double quotes and a semicolon followed by a command: if the path went
        // through a shell, `touch pwned` would run, and the check after the launch looks for that
        // file.
        QTest::newRow("spaces, quotes and ;")
            << uR"(it's "odd"; touch pwned)"_s << u"script"_s << false << false << true << noLine;
        // A copy of /bin/true runs but writes no marker, so runs stays false; only the absence of
        // a desktop call and of a log line is checked.
        QTest::newRow("ELF program") << u"tool"_s << u"elf"_s << false << false << false << noLine;
        // What FAT/NTFS mounts, some browsers and zip archives leave behind.
        QTest::newRow("document with execute bit")
            << u"report.pdf"_s << u"exec-document"_s << false << true << false << noLine;
        QTest::newRow("empty file with execute bit")
            << u"empty"_s << u"exec-empty"_s << false << true << false << noLine;
        QTest::newRow("missing program")
            << u"gone"_s << u"missing"_s << false << false << false << u"no such file or folder"_s;
        // The shebang names an interpreter that does not exist, so starting fails; the reason text
        // comes from the system, hence "*" for any non-empty reason.
        QTest::newRow("interpreter missing")
            << u"broken.sh"_s << u"broken-script"_s << false << false << false << u"*"_s;
        // The desktop's refusal text is logged word for word after the prefix.
        QTest::newRow("desktop refuses")
            << u"notes.txt"_s << u"document"_s << true << true << false << u"no handler"_s;
        QTest::newRow("empty path") << u""_s << u"none"_s << false << false << false << noLine;
    }

    void launch()
    {
        QFETCH(QString, target);
        QFETCH(QString, kind);
        QFETCH(bool, desktopRefuses);
        QFETCH(bool, toDesktop);
        QFETCH(bool, runs);
        QFETCH(QString, logReason);

        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("marker"));
        // An empty target gives a null QString rather than the temporary folder itself.
        const QString path = target.isEmpty() ? QString() : dir.filePath(target);
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (kind == QLatin1String("document"))
            writeFile(path, "text");
        else if (kind == QLatin1String("script"))
            writeExecutable(path, "#!/bin/sh\nprintf '%s|%s' \"$0\" \"$#\" > '" + marker.toUtf8() + "'\n");
        else if (kind == QLatin1String("broken-script"))
            writeExecutable(path, "#!/nonexistent/sh\n");
        else if (kind == QLatin1String("exec-document"))
            writeExecutable(path, "%PDF-1.7\n");
        else if (kind == QLatin1String("exec-empty"))
            writeExecutable(path, "");
        else if (kind == QLatin1String("elf"))
            writeExecutable(path, fileBytes(QStringLiteral("/bin/true")));

        RecordingDesktop desktop;
        if (desktopRefuses)
            desktop.answer = QStringLiteral("no handler");
        // Capture only what the launch prints, and stop before reading so later output is not
        // included.
        StdoutCapture log;
        PathLauncher::launch(path, desktop);
        log.stop();
        const QStringList logged = log.lines();

        // Comparing whole lists also rules out a second call with the same path.
        QCOMPARE(desktop.opened, toDesktop ? QStringList{path} : QStringList{});
        if (logReason == u"-") {
            QCOMPARE(logged, QStringList());
        } else {
            QCOMPARE(logged.size(), 1);
            // For "desktop refuses" the line reads "Error launching path <dir>/notes.txt: no
            // handler", leaving "no handler" as the reason.
            const QString prefix = QStringLiteral("Error launching path ") + path + QStringLiteral(": ");
            QVERIFY2(logged[0].startsWith(prefix), qPrintable(logged[0]));
            const QString reason = logged[0].mid(prefix.size());
            QVERIFY(!reason.isEmpty());
            if (logReason != u"*")
                QCOMPARE(reason, logReason);
        }
        // QTRY_COMPARE retries until a timeout, so the launch need not wait for the program to
        // finish.
        if (runs) {
            // The program saw its own path as $0 and no arguments at all.
            QTRY_COMPARE(QString::fromUtf8(fileBytes(marker)), path + QStringLiteral("|0"));
            QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pwned"))));
        }
    }

    void lastComponent_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // pathBasename splits on both '/' and '\' and returns the text after the last one. A path
        // ending in a separator gives an empty name.
        QTest::newRow("backslashes") << uR"(C:\Tools\calc.exe)"_s << u"calc.exe"_s;
        QTest::newRow("slashes") << u"/home/me/Music"_s << u"Music"_s;
        QTest::newRow("mixed") << uR"(C:\Users/Me\report.pdf)"_s << u"report.pdf"_s;
        QTest::newRow("root of a disk") << uR"(D:\)"_s << u""_s;
        QTest::newRow("trailing slash") << u"/home/me/"_s << u""_s;
        QTest::newRow("no separator") << u"notes.txt"_s << u"notes.txt"_s;
        QTest::newRow("empty") << u""_s << u""_s;
    }

    void lastComponent()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(pathBasename(path), expected);
    }
};

QTEST_GUILESS_MAIN(TestPathLauncher)
#include "tst_path_launcher.moc"
