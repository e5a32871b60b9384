// The writers of a reminder row (the worker recording a firing or a snooze that
// fired, the page pausing, resuming or cancelling a snooze, a notification's
// buttons) each change only their own fields, and never a row that is gone.
#include "reminder_store.h"
#include "storage.h"
#include "temp_store.h"

#include <QtTest>

namespace {

// A fixed UTC instant that the firing writes record. The other constants are offsets from it, so
// each expected row shows which write set lastTriggeredAt or snoozedUntil. The row starts with
// firedEarlier and snoozedUntil. snoozedAgain is a different snooze, used by the snooze write and
// by the conditional clear that must not match.
const QDateTime firedAt = QDateTime::fromMSecsSinceEpoch(1'718'013'600'000, Qt::UTC);
const QDateTime firedEarlier = firedAt.addDays(-1);
const QDateTime snoozedUntil = firedAt.addSecs(600);
const QDateTime snoozedAgain = firedAt.addSecs(3600);

// One value per writer call under test. apply() maps each value to its ReminderStore call, so data
// rows can name the write.
enum class Write
{
    Trigger,
    TriggerOnce,
    Pause,
    Resume,
    Snooze,
    CancelSnooze,
    ClearFiredSnooze,
    ClearOtherSnooze,
    Done
};

// Returns the store's result: true when the call changed the row. The rows below expect false when
// a conditional clear finds a different snooze or the row has been deleted.
bool apply(Storage &store, Write write, qint64 id)
{
    switch (write) {
    case Write::Trigger:
        return ReminderStore(store.db()).markTriggered(id, firedAt, false);
    case Write::TriggerOnce:
        return ReminderStore(store.db()).markTriggered(id, firedAt, true);
    case Write::Pause:
        return ReminderStore(store.db()).setPaused(id, true);
    case Write::Resume:
        return ReminderStore(store.db()).setPaused(id, false);
    case Write::Snooze:
        // Writes snoozedAgain rather than the row's current snooze, so the expected snoozeAfter
        // shows that the value really was written.
        return ReminderStore(store.db()).setSnoozedUntil(id, snoozedAgain);
    case Write::CancelSnooze:
        return ReminderStore(store.db()).setSnoozedUntil(id, std::nullopt);
    case Write::ClearFiredSnooze:
        // Passes the snooze the row actually holds, so the clear goes through. ClearOtherSnooze
        // below passes one the row does not hold.
        return ReminderStore(store.db()).clearFiredSnooze(id, snoozedUntil);
    case Write::ClearOtherSnooze:
        return ReminderStore(store.db()).clearFiredSnooze(id, snoozedAgain);
    case Write::Done:
        return ReminderStore(store.db()).markDone(id);
    }
    // Every enumerator returns inside the switch, so this runs only for a value outside the enum.
    return false;
}

} // namespace

// Declared at global scope, after the enum, so that addColumn<Write> and QFETCH(Write, ...) work.
Q_DECLARE_METATYPE(Write)

class TestReminderWrites : public QObject
{
    Q_OBJECT

private slots:
    // Each row: the write, the pause the row starts with, and the pause, last firing, snooze and
    // done flag expected afterwards.
    void eachWriteChangesOnlyItsFields_data()
    {
        QTest::addColumn<Write>("write");
        QTest::addColumn<bool>("pausedBefore");
        QTest::addColumn<bool>("pausedAfter");
        QTest::addColumn<QDateTime>("firedAfter");
        // Invalid: no snooze left.
        QTest::addColumn<QDateTime>("snoozeAfter");
        QTest::addColumn<bool>("doneAfter");

        const QDateTime none;
        // markTriggered without the one-time flag sets only lastTriggeredAt. The pause and the
        // existing snooze are left as they were.
        QTest::newRow("firing keeps a pause")
            << Write::Trigger << true << true << firedAt << snoozedUntil << false;
        QTest::newRow("firing keeps a resume")
            << Write::Trigger << false << false << firedAt << snoozedUntil << false;
        // With the one-time flag, the same write also pauses the row. The snooze is still kept.
        QTest::newRow("one-time firing pauses")
            << Write::TriggerOnce << false << true << firedAt << snoozedUntil << false;
        // A paused reminder stays silent: its snooze goes too.
        QTest::newRow("pause keeps the last firing, drops the snooze")
            << Write::Pause << false << true << firedEarlier << none << false;
        QTest::newRow("resume keeps the last firing")
            << Write::Resume << true << false << firedEarlier << snoozedUntil << false;
        // The row starts paused and stays paused: snoozing does not resume it.
        QTest::newRow("snooze again")
            << Write::Snooze << true << true << firedEarlier << snoozedAgain << false;
        QTest::newRow("cancel the snooze")
            << Write::CancelSnooze << false << false << firedEarlier << none << false;
        QTest::newRow("the snooze that fired goes")
            << Write::ClearFiredSnooze << true << true << firedEarlier << none << false;
        // The user snoozed again after the worker read the row: the new snooze stays.
        QTest::newRow("a snooze set meanwhile stays")
            << Write::ClearOtherSnooze << true << true << firedEarlier << snoozedUntil << false;
        // Done is the only write that sets isDone. It also pauses and drops the snooze, but leaves
        // the last firing alone.
        QTest::newRow("done pauses and drops the snooze")
            << Write::Done << false << true << firedEarlier << none << true;
    }

    void eachWriteChangesOnlyItsFields()
    {
        QFETCH(Write, write);
        QFETCH(bool, pausedBefore);
        QFETCH(bool, pausedAfter);
        QFETCH(QDateTime, firedAfter);
        QFETCH(QDateTime, snoozeAfter);
        QFETCH(bool, doneAfter);

        TempStore temp;
        Storage store(temp.path());
        // Every field starts set: an interval, a birthday flag, a last firing and a snooze. Any
        // write that touched a field it should not shows up in the single whole-row comparison
        // below.
        Reminder r;
        r.title = QStringLiteral("Stretch");
        r.recurrence = RecurrenceType::EveryNHours;
        r.intervalHours = 2;
        r.isBirthday = true;
        r.isPaused = pausedBefore;
        r.lastTriggeredAt = firedEarlier;
        r.snoozedUntil = snoozedUntil;
        ReminderStore(store.db()).put(r);

        // A conditional clear that finds another snooze changes nothing, and says so.
        QCOMPARE(apply(store, write, r.id), write != Write::ClearOtherSnooze);
        // Copied after put(), so the expected row carries the id that put assigned to r.
        Reminder expected = r;
        expected.isPaused = pausedAfter;
        expected.lastTriggeredAt = firedAfter;
        expected.snoozedUntil = snoozeAfter.isValid() ? std::optional(snoozeAfter) : std::nullopt;
        expected.isDone = doneAfter;
        // Compares the whole list, so an extra or missing row fails the test as well as a wrong
        // field.
        QCOMPARE(ReminderStore(store.db()).all(), QList<Reminder>{expected});
    }

    void noWriteBringsBackADeletedReminder()
    {
        TempStore temp;
        Storage store(temp.path());
        // A default reminder is enough, since only its id matters once the row is removed.
        Reminder r;
        ReminderStore(store.db()).put(r);
        ReminderStore(store.db()).remove(r.id);
        // ClearOtherSnooze is left out, as it returns false even on a live row and so would prove
        // nothing here.
        for (Write write : {Write::Trigger, Write::TriggerOnce, Write::Pause, Write::Resume, Write::Snooze,
                            Write::CancelSnooze, Write::ClearFiredSnooze, Write::Done})
            QVERIFY(!apply(store, write, r.id));
        // Besides each write reporting false, none of them inserted the row again.
        QVERIFY(ReminderStore(store.db()).all().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestReminderWrites)
#include "tst_reminder_writes.moc"
