// A process killed in the middle of writing leaves a database that opens, is
// intact, and keeps every transaction that was reported committed.
#include "chat_store.h"
#include "config_store.h"
#include "reminder_store.h"
#include "sqlite_database.h"
#include "storage.h"
#include "temp_store.h"
#include "test_paths.h"

#include <QProcess>
#include <QtTest>
#include <csignal>

class TestStoreCrash : public QObject
{
    Q_OBJECT

private slots:
    void killedWriterLeavesAnIntactDatabase()
    {
        TempStore temp;
        QProcess writer;
        writer.setProgram(TestPaths::builtHelper(QStringLiteral("store_writer")));
        writer.setArguments({temp.path()});
        writer.start();
        QVERIFY(writer.waitForStarted());

        // Let it get well into its stream of commits, then kill it without warning.
        qint64 reported = 0;
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     while (writer.canReadLine())
                                         reported = writer.readLine().trimmed().toLongLong();
                                     return reported >= 150;
                                 }()),
                                 60000);
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        Storage store(temp.path());
        QCOMPARE(store.db().queryText("PRAGMA integrity_check"), QStringLiteral("ok"));
        QVERIFY(ChatStore(store.db()).all().size() >= reported);
        QVERIFY(ReminderStore(store.db()).all().size() >= reported);
        QVERIFY(ConfigStore(store.db()).first()->positionX >= double(reported));
        QCOMPARE(ConfigStore(store.db()).count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestStoreCrash)
#include "tst_store_crash.moc"
