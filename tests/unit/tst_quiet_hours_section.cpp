// The settings page's quiet-hours rows against a real store: what they show,
// what each change stores, and the times a day does not have.
#include "config_store.h"
#include "quiet_hours_section_state.h"
#include "temp_store.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestQuietHoursSection : public QObject
{
    Q_OBJECT

private slots:
    void showsTheStoredHours()
    {
        OpenTempStore store;
        QuietHoursSectionState fresh;
        fresh.load();
        // Off, from 22:00 until 7:00, as a store from before quiet hours reads.
        QVERIFY(!fresh.enabled());
        QCOMPARE(fresh.fromText(), u"22:00"_s);
        // Hours are not zero-padded but minutes are, so the until end reads 7:00 here and 6:05
        // below, while 22:00 and 23:30 keep two hour digits.
        QCOMPARE(fresh.toText(), u"7:00"_s);
        QCOMPARE(fresh.toHour(), 7);

        PetConfig config = ConfigStore().get();
        config.quietHoursEnabled = true;
        // The store keeps each end as minutes after midnight: 23 * 60 + 30 = 1410, and 6 * 60 + 5
        // = 365 for the until end.
        config.quietFrom = 23 * 60 + 30;
        config.quietTo = 6 * 60 + 5;
        // Written through a separate ConfigStore and read back by a new state, so what the rows
        // show comes from the store and not from an object that was told the values.
        ConfigStore().put(config);
        QuietHoursSectionState state;
        state.load();
        QVERIFY(state.enabled());
        QCOMPARE(state.fromText(), u"23:30"_s);
        QCOMPARE(state.fromHour(), 23);
        QCOMPARE(state.fromMinute(), 30);
        QCOMPARE(state.toText(), u"6:05"_s);
        // 23:30 to 6:05 runs past midnight but is not empty; the rows call a range empty only when
        // both ends are equal.
        QVERIFY(!state.rangeEmpty());
    }

    void eachChangeIsStored_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<bool>("until");
        QTest::addColumn<int>("storedFrom");
        QTest::addColumn<int>("storedTo");

        // Each row changes one end and leaves the other at its default, so from 21:15 stores 1275
        // and keeps until at 420.
        QTest::newRow("from") << 21 << 15 << false << 21 * 60 + 15 << 7 * 60;
        QTest::newRow("until") << 6 << 45 << true << 22 * 60 << 6 * 60 + 45;
        QTest::newRow("from midnight") << 0 << 0 << false << 0 << 7 * 60;
        QTest::newRow("until the day's last minute") << 23 << 59 << true << 22 * 60 << 23 * 60 + 59;
        // Times the day does not have change nothing.
        QTest::newRow("hour 24") << 24 << 0 << false << 22 * 60 << 7 * 60;
        QTest::newRow("minute 60") << 6 << 60 << true << 22 * 60 << 7 * 60;
        // Together with hour 24 and minute 60, this bounds what is accepted to hours 0 to 23 and
        // minutes 0 to 59; refused rows keep the defaults 1320 and 420.
        QTest::newRow("negative") << -1 << 30 << true << 22 * 60 << 7 * 60;
    }
    void eachChangeIsStored()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(bool, until);
        QFETCH(int, storedFrom);
        QFETCH(int, storedTo);

        OpenTempStore store;
        QuietHoursSectionState state;
        state.load();
        // The switch is stored on its own, so quietHoursEnabled holds even in rows whose time is
        // refused.
        state.setEnabled(true);
        if (until)
            state.setTo(hour, minute);
        else
            state.setFrom(hour, minute);
        const PetConfig stored = ConfigStore().get();
        QVERIFY(stored.quietHoursEnabled);
        QCOMPARE(stored.quietFrom, storedFrom);
        QCOMPARE(stored.quietTo, storedTo);
        // The rows' hour and minute getters must agree with the store after every change, refused
        // ones included.
        QCOMPARE(state.fromHour() * 60 + state.fromMinute(), storedFrom);
        QCOMPARE(state.toHour() * 60 + state.toMinute(), storedTo);
    }

    // Equal ends: the rows say there are no quiet hours.
    void equalEndsReadAsEmpty()
    {
        OpenTempStore store;
        QuietHoursSectionState state;
        state.load();
        // Attached after load, so the spy counts only what setFrom emits.
        QSignalSpy changed(&state, &QuietHoursSectionState::changed);
        // 7:00 equals the default until end, so this one change makes the range empty.
        state.setFrom(7, 0);
        QVERIFY(state.rangeEmpty());
        QCOMPARE(changed.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestQuietHoursSection)
#include "tst_quiet_hours_section.moc"
