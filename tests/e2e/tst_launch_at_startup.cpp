// Launch at startup in the real program: the settings switch writes and removes
// the XDG autostart entry, a start brings the entry in line with the stored
// flag, and the entry follows the executable to an awkward new place, where
// the desktop's own parser (GLib's) starts it.
#include "desktop_session.h"
#include "keyring.h"
#include "test_paths.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QString entryIn(const QTemporaryDir &config)
{
    return config.filePath(u"autostart/" PAWLET_APP_ID ".desktop"_s);
}

QString execLine(const QString &entry)
{
    QFile file(entry);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u"Exec="_s))
            return line.mid(5);
    }
    return {};
}

void writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

} // namespace

class TestLaunchAtStartup : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        REQUIRE_TEST_SERVICES();
        TestKeyring::preset(QLatin1String(SecureKeyStorage::onboardingEntry), u"true"_s);
    }
    void cleanupTestCase() { TestKeyring::removeAll(); }

    void theSwitchWritesAndRemovesTheEntry()
    {
        QTemporaryDir config;
        const QString entry = entryIn(config);
        // Left over from an earlier run; the stored flag is off.
        writeText(entry, "[Desktop Entry]\nExec=/gone/pawlet\n");
        PawletProcess pawlet;
        pawlet.setEnvironment(u"XDG_CONFIG_HOME"_s, config.path());
        pawlet.setEnvironment(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
        pawlet.start();
        const QString pet = PawletProcess::waitForPetWindow();
        QVERIFY(!QFile::exists(entry));

        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(pet).size(), QSize(150, 150), 10000);
        DesktopSession::openGeneralSettings(PawletProcess::windowGeometry(pet).center());
        AtSpi::click(u"check box"_s, u"Launch on Startup"_s);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(entry), 10000);
        QCOMPARE(execLine(entry), u"\"%1\""_s.arg(QFileInfo(TestPaths::pawletBinary()).canonicalFilePath()));
        QVERIFY(DesktopSession::storedConfig(pawlet).launchOnStartup);

        AtSpi::click(u"check box"_s, u"Launch on Startup"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(entry), 10000);
        QVERIFY(!DesktopSession::storedConfig(pawlet).launchOnStartup);
    }

    void theEntryFollowsAMovedExecutable()
    {
        QTemporaryDir config;
        QTemporaryDir apps;
        const QString entry = entryIn(config);
        // Every character the Exec line must quote or escape.
        const QString folder = apps.filePath(u"My \"odd\" $HOME `apps` 100%u it's\\here"_s);
        const QString moved = folder + u"/pawlet"_s;
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(TestPaths::pawletBinary(), moved));

        PawletProcess pawlet;
        DesktopSession::configure(pawlet, [](PetConfig &c) { c.launchOnStartup = true; });
        writeText(entry, "[Desktop Entry]\nExec=/old/place/pawlet\n");
        pawlet.setEnvironment(u"XDG_CONFIG_HOME"_s, config.path());
        pawlet.process.setProgram(moved);
        pawlet.start();
        PawletProcess::waitForPetWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!execLine(entry).contains(u"/old/place/"_s), 10000);
        pawlet.process.kill();
        QVERIFY(pawlet.process.waitForFinished());

        // What the session would start at the next log-in: the file at that
        // path, and nothing else (a stand-in that leaves a mark).
        const QString mark = apps.filePath(u"started"_s);
        QVERIFY(QFile::remove(moved));
        writeText(moved, "#!/bin/sh\ntouch '" + mark.toUtf8() + "'\n");
        QVERIFY(QFile::setPermissions(moved, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcess launch;
        launch.start(
            u"/usr/bin/python3"_s,
            {u"-c"_s,
             u"import sys; from gi.repository import Gio; "
             u"sys.exit(0 if Gio.DesktopAppInfo.new_from_filename(sys.argv[1]).launch([], None) else 1)"_s,
             entry});
        QVERIFY(launch.waitForFinished(20000));
        QCOMPARE(launch.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(mark), 10000);
    }
};

QTEST_GUILESS_MAIN(TestLaunchAtStartup)
#include "tst_launch_at_startup.moc"
