// The reminder worker against a real database file, with a clock the test sets:
// what it sends, in which order and on which thread, what it writes back, and
// how it carries on after the store fails.
#include "reminder_scheduler.h"
#include "reminder_store.h"
#include "reminder_worker.h"
#include "stdout_capture.h"
#include "storage.h"
#include "temp_store.h"

#include <QtTest>
#include <ctime>

namespace {

// Local time, so read only once the test has pinned the zone.
QDateTime noon()
{
    return QDateTime(QDate(2024, 6, 10), QTime(12, 0));
}

Reminder reminder(const QString &title, RecurrenceType recurrence, const QDateTime &time,
                  bool birthday = false)
{
    Reminder r;
    r.title = title;
    r.recurrence = recurrence;
    r.time = time;
    r.isBirthday = birthday;
    return r;
}

// "title (birthday)" or "title", one per firing a spy on reminderFired saw.
QStringList texts(const QList<QList<QVariant>> &firings)
{
    QStringList out;
    for (const auto &args : firings) {
        const Reminder fired = args[0].value<Reminder>();
        out << (fired.isBirthday ? fired.title + QStringLiteral(" (birthday)") : fired.title);
    }
    return out;
}

Reminder rowOf(Storage &store, qint64 id)
{
    for (const Reminder &r : ReminderStore(store.db()).all())
        if (r.id == id)
            return r;
    return {};
}

} // namespace

class TestReminderWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    void dueRemindersReachTheUiThreadInOrder()
    {
        TempStore temp;
        Storage page(temp.path());
        Reminder mom =
            reminder(QStringLiteral("Call mom"), RecurrenceType::YearlyBirthday, noon().addDays(-1), true);
        Reminder plants =
            reminder(QStringLiteral("Water||plants"), RecurrenceType::Once, noon().addSecs(-60));
        Reminder later = reminder(QStringLiteral("Later"), RecurrenceType::Once, noon().addSecs(60));
        Reminder paused = reminder(QStringLiteral("Paused"), RecurrenceType::Daily, noon().addDays(-3));
        paused.isPaused = true;
        for (Reminder *r : {&mom, &plants, &later, &paused})
            ReminderStore(page.db()).put(*r);

        QList<QList<QVariant>> received;
        bool allOnUiThread = true;
        bool threeChecks = false;
        {
            StdoutCapture log;
            ReminderScheduler scheduler;
            QSignalSpy checks(&scheduler, &ReminderScheduler::checked);
            connect(&scheduler, &ReminderScheduler::reminderFired, this, [&](const Reminder &fired) {
                allOnUiThread &= QThread::currentThread() == thread();
                received.append({QVariant::fromValue(fired)});
            });
            scheduler.spawn({temp.path(), [] { return noon(); }, std::chrono::milliseconds(1)});
            // Later checks find nothing new: the clock stands still.
            threeChecks = QTest::qWaitFor([&] { return checks.size() >= 3; });
            log.stop();
            QVERIFY(log.contains(QStringLiteral("Reminder scheduler worker started")));
            QVERIFY(log.contains(QStringLiteral("Checking for due reminders")));
        }
        QVERIFY(threeChecks);
        QVERIFY(allOnUiThread);
        QCOMPARE(texts(received),
                 (QStringList{QStringLiteral("Call mom (birthday)"), QStringLiteral("Water||plants")}));

        // Fired reminders roll forward from the check's now; one-time ones stop.
        QCOMPARE(rowOf(page, mom.id).lastTriggeredAt, noon());
        QVERIFY(!rowOf(page, mom.id).isPaused);
        QCOMPARE(rowOf(page, plants.id).lastTriggeredAt, noon());
        QVERIFY(rowOf(page, plants.id).isPaused);
        QCOMPARE(rowOf(page, later.id), later);
        QCOMPARE(rowOf(page, paused.id), paused);
    }

    void writeBackKeepsWhatThePageDidMeanwhile()
    {
        TempStore temp;
        Storage page(temp.path());
        Reminder daily = reminder(QStringLiteral("Stretch"), RecurrenceType::Daily, noon().addDays(-2));
        Reminder deleted = reminder(QStringLiteral("Gone"), RecurrenceType::Once, noon().addSecs(-60));
        ReminderStore(page.db()).put(daily);
        ReminderStore(page.db()).put(deleted);

        ReminderWorker worker({temp.path(), [] { return noon(); }});
        // The user pauses one and deletes the other after the worker read them,
        // before it writes them back.
        connect(&worker, &ReminderWorker::reminderFired, this, [&](const Reminder &fired) {
            if (fired.title == QStringLiteral("Stretch")) {
                ReminderStore(page.db()).setPaused(daily.id, true);
                ReminderStore(page.db()).remove(deleted.id);
            }
        });
        worker.check();

        const QList<Reminder> rows = ReminderStore(page.db()).all();
        QCOMPARE(rows.size(), 1); // not brought back
        QCOMPARE(rows[0].id, daily.id);
        QVERIFY(rows[0].isPaused);
        QCOMPARE(rows[0].lastTriggeredAt, noon());
    }

    void failedWriteIsRetriedWithoutAnnouncingAgain()
    {
        TempStore temp;
        Storage page(temp.path());
        Reminder first = reminder(QStringLiteral("First"), RecurrenceType::Daily, noon().addDays(-1));
        Reminder second = reminder(QStringLiteral("Second"), RecurrenceType::Once, noon().addDays(-1));
        ReminderStore(page.db()).put(first);
        ReminderStore(page.db()).put(second);
        // Every update of a reminder fails until the trigger is dropped.
        page.db().exec(
            "CREATE TRIGGER refuse BEFORE UPDATE ON reminders BEGIN SELECT RAISE(ABORT, 'refused'); END");

        QDateTime now = noon();
        ReminderWorker worker({temp.path(), [&] { return now; }});
        QSignalSpy messages(&worker, &ReminderWorker::reminderFired);
        QSignalSpy failed(&worker, &ReminderWorker::failed);
        QStringList logged;
        {
            StdoutCapture log;
            worker.check(); // announces First, cannot record it, stops
            now = noon().addSecs(10);
            worker.check(); // still cannot record it: reads nothing, announces nothing
            page.db().exec("DROP TRIGGER refuse");
            now = noon().addSecs(20);
            worker.check(); // records First as fired at noon, then fires Second
            logged = log.lines();
        }
        QCOMPARE(failed.size(), 0);
        QCOMPARE(
            logged.filter(QStringLiteral("Reminder check failed, trying again at the next check: ")).size(),
            2);
        QCOMPARE(texts(messages), (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
        QCOMPARE(rowOf(page, first.id).lastTriggeredAt, noon());
        QCOMPARE(rowOf(page, second.id).lastTriggeredAt, noon().addSecs(20));
        QVERIFY(rowOf(page, second.id).isPaused);
    }

    void unreadableFileIsRetriedAtTheNextCheck()
    {
        TempStore temp;
        writeFile(temp.path(), QByteArray("this is not a database").repeated(100));
        ReminderWorker worker({temp.path(), [] { return noon(); }});
        QSignalSpy messages(&worker, &ReminderWorker::reminderFired);
        QSignalSpy failed(&worker, &ReminderWorker::failed);
        QStringList logged;
        {
            StdoutCapture log;
            worker.check();
            logged = log.lines();
        }
        QCOMPARE(logged.size(), 2);
        QVERIFY2(
            logged[1].startsWith(QStringLiteral("Reminder check failed, trying again at the next check: ")),
            qPrintable(logged[1]));

        QVERIFY(QFile::remove(temp.path()));
        {
            Storage repaired(temp.path());
            Reminder r = reminder(QStringLiteral("Back"), RecurrenceType::Once, noon().addSecs(-1));
            ReminderStore(repaired.db()).put(r);
        }
        worker.check();
        QCOMPARE(failed.size(), 0);
        QCOMPARE(texts(messages), QStringList{QStringLiteral("Back")});
    }
};

QTEST_GUILESS_MAIN(TestReminderWorker)
#include "tst_reminder_worker.moc"
