// The two writers of a reminder row (the worker recording a firing, the page
// pausing or resuming) each change only their own fields, and never a row that
// is gone.
#include "store.h"
#include "temp_store.h"
#include "reminder_store.h"

#include <QtTest>

namespace {

const QDateTime firedAt = QDateTime::fromMSecsSinceEpoch(1'718'013'600'000, Qt::UTC);
const QDateTime firedEarlier = firedAt.addDays(-1);

enum class Write
{
    trigger,
    triggerOnce,
    pause,
    resume
};

bool apply(Store &store, Write write, qint64 id)
{
    switch (write) {
    case Write::trigger:
        return ReminderStore(store.db()).markTriggered(id, firedAt, false);
    case Write::triggerOnce:
        return ReminderStore(store.db()).markTriggered(id, firedAt, true);
    case Write::pause:
        return ReminderStore(store.db()).setPaused(id, true);
    case Write::resume:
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

        QTest::newRow("firing keeps a pause") << Write::trigger << true << true << firedAt;
        QTest::newRow("firing keeps a resume") << Write::trigger << false << false << firedAt;
        QTest::newRow("one-time firing pauses") << Write::triggerOnce << false << true << firedAt;
        QTest::newRow("pause keeps the last firing") << Write::pause << false << true << firedEarlier;
        QTest::newRow("resume keeps the last firing") << Write::resume << true << false << firedEarlier;
    }

    void eachWriteChangesOnlyItsFields()
    {
        QFETCH(Write, write);
        QFETCH(bool, pausedBefore);
        QFETCH(bool, pausedAfter);
        QFETCH(QDateTime, firedAfter);

        TempStore temp;
        Store store(temp.path());
        Reminder r;
        r.title = QStringLiteral("Stretch");
        r.recurrence = RecurrenceType::everyNHours;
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
        Store store(temp.path());
        Reminder r;
        ReminderStore(store.db()).put(r);
        ReminderStore(store.db()).remove(r.id);
        for (Write write : {Write::trigger, Write::triggerOnce, Write::pause, Write::resume})
            QVERIFY(!apply(store, write, r.id));
        QVERIFY(ReminderStore(store.db()).all().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestReminderWrites)
#include "tst_reminder_writes.moc"
