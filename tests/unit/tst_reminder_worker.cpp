// The reminder worker against a real database file, with a clock the test sets:
// what it sends, in which order and on which thread, what it writes back, how
// it carries on after the store fails, snoozes, and what quiet hours and the
// desktop's Do Not Disturb hold back.
#include "config_store.h"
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

// Berlin's wall clock on a June day, once the test has pinned the zone.
QDateTime june(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2024, 6, day), QTime(hour, minute, second));
}

void setQuietHours(Storage &store, int from, int to)
{
    PetConfig config;
    config.quietHoursEnabled = true;
    config.quietFrom = from;
    config.quietTo = to;
    ConfigStore(store.db()).put(config);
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

    // A snooze fires once at its moment, whatever the series does, and leaves the
    // series where it was; when both come due together, one firing serves both.
    void snoozeFiresOnceAndLeavesTheSeries_data()
    {
        QTest::addColumn<RecurrenceType>("recurrence");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QDateTime>("lastTriggeredAt");
        QTest::addColumn<QDateTime>("snoozedUntil");
        QTest::addColumn<int>("firings");
        QTest::addColumn<QDateTime>("lastTriggeredAfter");
        QTest::addColumn<bool>("snoozeKept");

        const QDateTime firedEarlier = noon().addSecs(-3600);
        const QDateTime dayBefore = noon().addSecs(-25 * 3600);
        QTest::newRow("one-time, paused since it fired") << RecurrenceType::Once << true << firedEarlier
                                                         << noon().addSecs(-1) << 1 << firedEarlier << false;
        QTest::newRow("daily, its series not due") << RecurrenceType::Daily << false << firedEarlier
                                                   << noon().addSecs(-1) << 1 << firedEarlier << false;
        QTest::newRow("daily, its series due in the same check")
            << RecurrenceType::Daily << false << dayBefore << noon().addSecs(-1) << 1 << noon() << false;
        QTest::newRow("snoozed until a moment to come") << RecurrenceType::Once << true << firedEarlier
                                                        << noon().addSecs(11) << 0 << firedEarlier << true;
    }

    void snoozeFiresOnceAndLeavesTheSeries()
    {
        QFETCH(RecurrenceType, recurrence);
        QFETCH(bool, paused);
        QFETCH(QDateTime, lastTriggeredAt);
        QFETCH(QDateTime, snoozedUntil);
        QFETCH(int, firings);
        QFETCH(QDateTime, lastTriggeredAfter);
        QFETCH(bool, snoozeKept);

        TempStore temp;
        Storage page(temp.path());
        Reminder r = reminder(QStringLiteral("Stretch"), recurrence, noon().addDays(-3));
        r.isPaused = paused;
        r.lastTriggeredAt = lastTriggeredAt;
        r.snoozedUntil = snoozedUntil;
        ReminderStore(page.db()).put(r);

        QDateTime now = noon();
        ReminderWorker worker({temp.path(), [&] { return now; }});
        QSignalSpy fired(&worker, &ReminderWorker::reminderFired);
        worker.check();
        now = noon().addSecs(10);
        worker.check();

        QCOMPARE(fired.size(), firings);
        const Reminder after = rowOf(page, r.id);
        QCOMPARE(after.lastTriggeredAt, lastTriggeredAfter);
        QCOMPARE(after.isPaused, paused);
        QCOMPARE(after.snoozedUntil, snoozeKept ? std::optional(snoozedUntil) : std::nullopt);
    }

    // From 22:00 to 7:00 nothing fires; at 7:00 each held reminder fires once,
    // also after a restart in between, and its series stays where it was.
    void quietHoursHoldDueRemindersUntilTheyEnd()
    {
        TempStore temp;
        Storage page(temp.path());
        setQuietHours(page, 22 * 60, 7 * 60);
        Reminder daily = reminder(QStringLiteral("Pills"), RecurrenceType::Daily, june(9, 23, 0));
        daily.lastTriggeredAt = june(9, 23, 0);
        Reminder once = reminder(QStringLiteral("Bins out"), RecurrenceType::Once, june(10, 23, 30));
        Reminder snoozed = reminder(QStringLiteral("Call back"), RecurrenceType::Once, june(10, 21, 0));
        snoozed.isPaused = true;
        snoozed.lastTriggeredAt = june(10, 21, 0);
        snoozed.snoozedUntil = june(10, 22, 30);
        for (Reminder *r : {&daily, &once, &snoozed})
            ReminderStore(page.db()).put(*r);

        QDateTime now;
        QStringList fired;
        const auto checkAt = [&](const QDateTime &moment) {
            // A fresh worker each time, as after a restart: what is held is in the store.
            now = moment;
            ReminderWorker worker({temp.path(), [&] { return now; }});
            connect(&worker, &ReminderWorker::reminderFired, this,
                    [&](const Reminder &r) { fired << r.title; });
            worker.check();
        };
        for (const QDateTime &quiet : {june(10, 22, 0), june(10, 23, 45), june(11, 6, 59, 59)})
            checkAt(quiet);
        QCOMPARE(fired, QStringList());
        checkAt(june(11, 7, 0));
        checkAt(june(11, 7, 0, 10));
        QCOMPARE(fired, (QStringList{QStringLiteral("Pills"), QStringLiteral("Bins out"),
                                     QStringLiteral("Call back")}));

        // Recorded at the moments they were due, not at 7:00.
        QCOMPARE(rowOf(page, daily.id).lastTriggeredAt, june(10, 23, 0));
        QCOMPARE(rowOf(page, once.id).lastTriggeredAt, june(10, 23, 30));
        QVERIFY(rowOf(page, once.id).isPaused);
        QCOMPARE(rowOf(page, snoozed.id).lastTriggeredAt, june(10, 21, 0));
        QVERIFY(!rowOf(page, snoozed.id).snoozedUntil);
        // So the daily one comes due again at 23:00, is held, and fires at 7:00 next morning.
        fired.clear();
        checkAt(june(11, 22, 59));
        checkAt(june(12, 6, 0));
        QCOMPARE(fired, QStringList());
        checkAt(june(12, 7, 0, 5));
        QCOMPARE(fired, QStringList{QStringLiteral("Pills")});
        QCOMPARE(rowOf(page, daily.id).lastTriggeredAt, june(11, 23, 0));
    }

    // While the desktop's Do Not Disturb is on nothing fires; when it goes off,
    // what it held fires at once, recorded when it came due.
    void desktopDoNotDisturbHoldsUntilItEnds()
    {
        TempStore temp;
        Storage page(temp.path());
        Reminder daily = reminder(QStringLiteral("Stretch"), RecurrenceType::Daily, noon().addSecs(300));
        ReminderStore(page.db()).put(daily);

        QDateTime now = noon();
        ReminderWorker worker({temp.path(), [&] { return now; }, std::chrono::hours(1), true});
        QSignalSpy fired(&worker, &ReminderWorker::reminderFired);
        worker.start();
        now = noon().addSecs(3600);
        worker.check();
        QCOMPARE(fired.size(), 0);
        // No waiting for the next check.
        worker.setDesktopQuiet(false);
        QCOMPARE(fired.size(), 1);
        QCOMPARE(rowOf(page, daily.id).lastTriggeredAt, noon().addSecs(300));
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
