// Launch at startup against a real store and a throwaway config folder: the
// autostart entry follows the stored flag at start and when the switch moves,
// and each failure is told without losing the user's choice.
#include "config_store.h"
#include "launch_at_startup.h"
#include "launch_section_state.h"
#include "startup_entry.h"
#include "storage.h"
#include "temp_store.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Reads the whole configuration and changes only the flag before writing it back, so every other
// stored field keeps its value.
void storeFlag(bool enabled)
{
    PetConfig config = ConfigStore().get();
    config.launchOnStartup = enabled;
    ConfigStore().put(config);
}

// Returns what follows "Exec=" (5 characters) on the first line that starts with it, or a null
// string if no line does.
QString execLine(const QString &entry)
{
    const QStringList lines = QString::fromUtf8(fileBytes(entry)).split(u'\n');
    const auto exec =
        std::find_if(lines.begin(), lines.end(), [](const QString &l) { return l.startsWith(u"Exec="); });
    return exec == lines.end() ? QString() : exec->mid(5);
}

} // namespace

class TestStartupManager : public QObject
{
    Q_OBJECT

    QTemporaryDir m_config;
    // Recreated in each `init()`, so every test starts from an empty store file.
    std::unique_ptr<TempStore> m_temp;

    // The entry's expected path under the temporary config folder. `initTestCase` checks that
    // `StartupEntry::location()` agrees.
    QString entry() const { return m_config.filePath(u"autostart/test.pawlet.App.desktop"_s); }
    // The Exec value expected for this test binary: its path wrapped in double quotes.
    QString quotedSelf() const { return u'"' + QCoreApplication::applicationFilePath() + u'"'; }

private slots:
    // XDG_CONFIG_HOME must point at the throwaway folder before the location is computed. The
    // desktop file name sets both the entry's file name and its Icon= line, and the display name
    // sets its Name= line.
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        QGuiApplication::setDesktopFileName(u"test.pawlet.App"_s);
        QGuiApplication::setApplicationDisplayName(u"Pawlet AI"_s);
        QCOMPARE(StartupEntry::location(), entry());
    }
    // A fresh store with its default row, whose flag is off, as the switch test checks. Any entry
    // is deleted, and APPIMAGE is cleared because the AppImage test sets it.
    void init()
    {
        m_temp = std::make_unique<TempStore>();
        Storage::initAt(m_temp->path());
        ConfigStore().ensureRow();
        QFile::remove(entry());
        qunsetenv("APPIMAGE");
    }
    // Closes this thread's connection before the store's files are deleted.
    void cleanup()
    {
        Storage::closeForThread();
        m_temp.reset();
    }

    void startBringsTheEntryInLineWithTheFlag()
    {
        // Off: an entry left from an earlier run goes.
        writeFile(entry(), "[Desktop Entry]\nExec=/old/place/pawlet\n");
        // With the flag off, the stale entry is removed. A second `init()` with no entry present
        // must also leave none.
        LaunchAtStartup::init();
        QVERIFY(!QFile::exists(entry()));
        LaunchAtStartup::init();
        QVERIFY(!QFile::exists(entry()));

        // On: the entry starts this executable, wherever it now is.
        storeFlag(true);
        writeFile(entry(), "[Desktop Entry]\nExec=/old/place/pawlet\n");
        // With the flag on, the stale Exec line is rewritten to point at this executable.
        LaunchAtStartup::init();
        QCOMPARE(execLine(entry()), quotedSelf());
        QVERIFY(fileBytes(entry()).contains("\nName=Pawlet AI\n"));
        QVERIFY(fileBytes(entry()).contains("\nIcon=test.pawlet.App\n"));
    }

    void anAppImageStartsItselfNotItsMount()
    {
        storeFlag(true);
        // The AppImage's own path, space included, becomes the quoted Exec value.
        qputenv("APPIMAGE", "/home/u/Apps/Pawlet 1.0.AppImage");
        LaunchAtStartup::init();
        QCOMPARE(execLine(entry()), u"\"/home/u/Apps/Pawlet 1.0.AppImage\""_s);
    }

    void theSwitchStoresTheFlagThenWritesOrRemovesTheEntry()
    {
        LaunchSectionState state;
        state.load();
        QVERIFY(!state.launchOnStartup());
        QSignalSpy errors(&state, &LaunchSectionState::errorOccurred);

        state.setLaunchOnStartup(true);
        QVERIFY(state.launchOnStartup());
        QVERIFY(ConfigStore().get().launchOnStartup);
        QCOMPARE(execLine(entry()), quotedSelf());

        // A new state object loading from the store shows the flag was stored, not only held in
        // `state`.
        LaunchSectionState reopened;
        reopened.load();
        QVERIFY(reopened.launchOnStartup());

        state.setLaunchOnStartup(false);
        QVERIFY(!ConfigStore().get().launchOnStartup);
        QVERIFY(!QFile::exists(entry()));
        QCOMPARE(errors.size(), 0);
    }

    // The folder cannot hold the entry: the choice is kept (the next start tries
    // again) and the user hears why.
    void anEntryThatCannotBeWrittenIsReportedAndTheFlagKept()
    {
        // A plain file named `autostart` stands where the folder must be created, so writing the
        // entry fails. The file is removed after the switch so the later `init()` can create the
        // folder.
        const QString folder = m_config.filePath(u"autostart"_s);
        QDir(folder).removeRecursively();
        writeFile(folder, "not a folder");
        LaunchSectionState state;
        QSignalSpy errors(&state, &LaunchSectionState::errorOccurred);
        state.setLaunchOnStartup(true);
        QFile::remove(folder);

        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0][0].toString().startsWith(
                     u"Pawlet could not add itself to the programs started at log-in: "_s),
                 qPrintable(errors[0][0].toString()));
        QVERIFY(state.launchOnStartup());
        QVERIFY(ConfigStore().get().launchOnStartup);

        // Because the flag was kept, the next start retries and writes the entry.
        LaunchAtStartup::init();
        QCOMPARE(execLine(entry()), quotedSelf());
    }

    void aFlagThatCannotBeStoredGoesBackAndLeavesTheEntry()
    {
        {
            // A second connection on the same file, closed at the end of this block. Its triggers
            // abort every INSERT and UPDATE on petConfigs, so storing the flag fails.
            Storage other(m_temp->path());
            for (const char *when : {"INSERT", "UPDATE"})
                other.db().exec(QByteArray("CREATE TRIGGER refuse_") + when + " BEFORE " + when +
                                " ON petConfigs BEGIN SELECT RAISE(ABORT, 'refused'); END");
        }
        LaunchSectionState state;
        QSignalSpy errors(&state, &LaunchSectionState::errorOccurred);
        QSignalSpy shown(&state, &LaunchSectionState::launchOnStartupChanged);
        state.setLaunchOnStartup(true);
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors[0][0].toString().startsWith(u"Pawlet could not save this setting: "_s));
        QVERIFY(!state.launchOnStartup());
        QCOMPARE(shown.size(), 2); // on at once, then back
        // Storing failed first, so the entry was never written.
        QVERIFY(!QFile::exists(entry()));
    }
};

QTEST_MAIN(TestStartupManager)
#include "tst_startup_manager.moc"
