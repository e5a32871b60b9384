// The two writers of a reminder row (the worker recording a firing, the page
// pausing or resuming) each change only their own fields, and never a row that
// is gone.
#include "reminder_store.h"
#include "storage.h"
#include "temp_store.h"

#include <QtTest>

namespace {

const QDateTime firedAt = QDateTime::fromMSecsSinceEpoch(1'718'013'600'000, Qt::UTC);
const QDateTime firedEarlier = firedAt.addDays(-1);

enum class Write
{
    Trigger,
    TriggerOnce,
    Pause,
    Resume
};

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
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Write)

class TestReminderWrites : public QObject
{
    Q_OBJECT

private slots:
    void eachWriteChangesOnlyItsFields_data()
    {
        QTest::addColumn<Write>("write");
        QTest::addColumn<bool>("pausedBefore");
        QTest::addColumn<bool>("pausedAfter");
        QTest::addColumn<QDateTime>("firedAfter");

        QTest::newRow("firing keeps a pause") << Write::Trigger << true << true << firedAt;
        QTest::newRow("firing keeps a resume") << Write::Trigger << false << false << firedAt;
        QTest::newRow("one-time firing pauses") << Write::TriggerOnce << false << true << firedAt;
        QTest::newRow("pause keeps the last firing") << Write::Pause << false << true << firedEarlier;
        QTest::newRow("resume keeps the last firing") << Write::Resume << true << false << firedEarlier;
    }

    void eachWriteChangesOnlyItsFields()
    {
        QFETCH(Write, write);
        QFETCH(bool, pausedBefore);
        QFETCH(bool, pausedAfter);
        QFETCH(QDateTime, firedAfter);

        TempStore temp;
        Storage store(temp.path());
        Reminder r;
        r.title = QStringLiteral("Stretch");
        r.recurrence = RecurrenceType::EveryNHours;
        r.intervalHours = 2;
        r.isBirthday = true;
        r.isPaused = pausedBefore;
        r.lastTriggeredAt = firedEarlier;
        ReminderStore(store.db()).put(r);

        QVERIFY(apply(store, write, r.id));
        Reminder expected = r;
        expected.isPaused = pausedAfter;
        expected.lastTriggeredAt = firedAfter;
        QCOMPARE(ReminderStore(store.db()).all(), QList<Reminder>{expected});
    }

    void noWriteBringsBackADeletedReminder()
    {
        TempStore temp;
        Storage store(temp.path());
        Reminder r;
        ReminderStore(store.db()).put(r);
        ReminderStore(store.db()).remove(r.id);
        for (Write write : {Write::Trigger, Write::TriggerOnce, Write::Pause, Write::Resume})
            QVERIFY(!apply(store, write, r.id));
        QVERIFY(ReminderStore(store.db()).all().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestReminderWrites)
#include "tst_reminder_writes.moc"
