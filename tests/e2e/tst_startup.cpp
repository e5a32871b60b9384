// The real program starting up: it creates its database and keeps running, and
// it refuses, loudly and harmlessly, a database it cannot use.
#include "atspi_control.h"
#include "config_store.h"
#include "keyring.h"
#include "pawlet_process.h"
#include "storage.h"
#include "temp_store.h"
#include "test_paths.h"

#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt offers its windows to the accessibility bus only when asked to.
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }
    void init() { REQUIRE_TEST_SERVICES(); }

    // The store appears on disk before it can be read, so the second wait keeps opening it until
    // it holds exactly one settings row; any exception while the program is still writing just
    // counts as not yet.
    void firstStartCreatesTheStoreAndKeepsRunning()
    {
        PawletProcess pawlet;
        pawlet.start();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pawlet.databasePath()), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     try {
                                         Storage store(pawlet.databasePath());
                                         return ConfigStore(store.db()).count() == 1;
                                     } catch (...) {
                                         return false;
                                     }
                                 }()),
                                 20000);
        QCOMPARE(pawlet.process.state(), QProcess::Running);
        // Any line on stderr fails the case and is shown as the failure message.
        QVERIFY2(pawlet.stderrText().isEmpty(), qPrintable(pawlet.stderrText()));
    }

    void withoutAKeyringItStartsWithTheDefaults()
    {
        PawletProcess pawlet;
        // The wrapper starts the program in a setting where the expected log says it falls back to
        // its own store or the defaults, and names the system keyring.
        pawlet.setWrapper(TestPaths::supportFile(QStringLiteral("with-empty-bus.sh")));
        pawlet.start();
        QTRY_VERIFY_WITH_TIMEOUT(
            pawlet.stderrText().contains(QStringLiteral("starting with the settings kept in "
                                                        "Pawlet's own store, or the defaults")),
            20000);
        // Checked once, with no wait, because the longer line above has already arrived.
        QVERIFY(pawlet.stderrText().contains(QStringLiteral("system keyring")));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pawlet.databasePath()), 20000);
        QCOMPARE(pawlet.process.state(), QProcess::Running);
    }

    void unusableStoreStopsWithAMessageAndIsKept_data()
    {
        QTest::addColumn<QString>("folder");
        // An empty folder leaves the home unset, so that row uses the default home (see the check
        // before setHome below).
        QTest::newRow("home folder") << QString();
        // A file name is data: the message shows it as written, not in italics.
        QTest::newRow("folder named like markup") << QStringLiteral("<i>notes");
    }
    void unusableStoreStopsWithAMessageAndIsKept()
    {
        QFETCH(QString, folder);
        QTemporaryDir homes;
        PawletProcess pawlet;
        if (!folder.isEmpty())
            pawlet.setHome(homes.filePath(folder));
        // 26 bytes repeated 100 times gives 2600 bytes of plain text, written where the database
        // belongs before the program starts, so it finds a file that is not its database.
        const QByteArray notes = QByteArray("shopping list: milk, eggs\n").repeated(100);
        writeFile(pawlet.databasePath(), notes);
        pawlet.start();

        QTRY_VERIFY_WITH_TIMEOUT(pawlet.stderrText().contains(pawlet.databasePath()), 20000);
        QVERIFY(pawlet.stderrText().contains(QStringLiteral("not a Pawlet database")));

        // The same words in a window; closing it ends the program with a failure status.
        QString window;
        // The assignment inside the condition keeps the window id once the search finds one.
        QTRY_VERIFY_WITH_TIMEOUT(!(window = PawletProcess::findWindow(QStringLiteral("^Pawlet"))).isEmpty(),
                                 20000);
        // The log line naming the path is the message; the window must show a label with exactly
        // that text.
        const QStringList logged = pawlet.stderrText().split(u'\n');
        const auto message = std::find_if(logged.cbegin(), logged.cend(), [&](const QString &line) {
            return line.contains(pawlet.databasePath());
        });
        QVERIFY(message != logged.cend());
        QVERIFY2(!AtSpi::control(QStringLiteral("label"), *message).isNull(), qPrintable(*message));
        // The window is activated and synced first, so the Return key reaches it and closes it.
        PawletProcess::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
        PawletProcess::xdotool(
            {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("Return")});
        QVERIFY(pawlet.process.waitForFinished(20000));
        QCOMPARE(pawlet.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(pawlet.process.exitCode(), 1);
        // The file still holds the same 2600 bytes: the program refused it without changing it.
        QCOMPARE(fileBytes(pawlet.databasePath()), notes);
    }
};

// The test opens no windows of its own; it only drives the started program.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
