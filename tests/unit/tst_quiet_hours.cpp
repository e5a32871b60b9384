// Whether quiet hours hold at a moment, and when they end: ranges within a day
// and past midnight, the empty range, and the nights the clocks change. Moments
// are written with their UTC offset, so each row reads as the wall clock of its
// zone; the zone is handed to the rule, as the worker hands it the system's.
#include "quiet_hours.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QDateTime at(const QString &isoWithOffset)
{
    const QDateTime parsed = QDateTime::fromString(isoWithOffset, Qt::ISODate);
    Q_ASSERT(parsed.isValid());
    return parsed;
}

int minutes(int hour, int minute)
{
    return hour * 60 + minute;
}

} // namespace

class TestQuietHours : public QObject
{
    Q_OBJECT

private slots:
    void quietUntil_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("now");
        // Empty: not quiet.
        QTest::addColumn<QString>("end");

        const QByteArray berlin = "Europe/Berlin";
        const int night = minutes(22, 0), morning = minutes(7, 0);
        auto row = [&](const char *name, int from, int to, const QString &now, const QString &end,
                       const QByteArray &zone = {}) {
            QTest::newRow(name) << (zone.isEmpty() ? berlin : zone) << from << to << now << end;
        };

        // Past midnight, on a plain June night.
        row("night range, the second before", night, morning, u"2024-06-10T21:59:59+02:00"_s, {});
        row("night range, its start", night, morning, u"2024-06-10T22:00:00+02:00"_s,
            u"2024-06-11T07:00:00+02:00"_s);
        row("night range, after midnight", night, morning, u"2024-06-11T03:00:00+02:00"_s,
            u"2024-06-11T07:00:00+02:00"_s);
        row("night range, its last second", night, morning, u"2024-06-11T06:59:59+02:00"_s,
            u"2024-06-11T07:00:00+02:00"_s);
        row("night range, its end", night, morning, u"2024-06-11T07:00:00+02:00"_s, {});
        row("night range, midday", night, morning, u"2024-06-11T12:00:00+02:00"_s, {});
        // Within one day.
        row("day range, inside", minutes(9, 0), minutes(17, 30), u"2024-06-10T12:00:00+02:00"_s,
            u"2024-06-10T17:30:00+02:00"_s);
        row("day range, its end", minutes(9, 0), minutes(17, 30), u"2024-06-10T17:30:00+02:00"_s, {});
        row("day range, the evening", minutes(9, 0), minutes(17, 30), u"2024-06-10T23:00:00+02:00"_s, {});
        row("day range, the minute before", minutes(9, 0), minutes(17, 30), u"2024-06-10T08:59:00+02:00"_s,
            {});
        // Equal ends: no quiet hours at all, not a whole day of them.
        row("empty range, at its ends", morning, morning, u"2024-06-10T07:00:00+02:00"_s, {});
        row("empty range, midday", morning, morning, u"2024-06-10T12:00:00+02:00"_s, {});
        row("all day but a minute, in the gap", morning, minutes(6, 59), u"2024-06-10T06:59:30+02:00"_s, {});
        row("all day but a minute, just after", morning, minutes(6, 59), u"2024-06-10T07:00:30+02:00"_s,
            u"2024-06-11T06:59:00+02:00"_s);

        // Berlin's clocks go from 2:00 to 3:00 on 31 March 2024: the night is an hour shorter.
        row("spring night, in it", night, morning, u"2024-03-31T01:30:00+01:00"_s,
            u"2024-03-31T07:00:00+02:00"_s);
        row("spring night, after the jump", night, morning, u"2024-03-31T03:00:00+02:00"_s,
            u"2024-03-31T07:00:00+02:00"_s);
        // An end the clocks skip comes when they skip it.
        row("spring, an end the clocks skip", night, minutes(2, 30), u"2024-03-31T01:59:59+01:00"_s,
            u"2024-03-31T03:00:00+02:00"_s);
        row("spring, after an end the clocks skip", night, minutes(2, 30), u"2024-03-31T03:00:00+02:00"_s,
            {});
        // So does a start.
        row("spring, before a start the clocks skip", minutes(2, 30), minutes(6, 0),
            u"2024-03-31T01:59:59+01:00"_s, {});
        row("spring, a start the clocks skip", minutes(2, 30), minutes(6, 0), u"2024-03-31T03:00:00+02:00"_s,
            u"2024-03-31T06:00:00+02:00"_s);

        // Berlin's clocks go from 3:00 back to 2:00 on 27 October 2024: 2:00 to 3:00 comes twice.
        row("autumn night, the hour's second pass", night, morning, u"2024-10-27T02:30:00+01:00"_s,
            u"2024-10-27T07:00:00+01:00"_s);
        row("autumn, an end the clocks pass twice, first pass", night, minutes(2, 30),
            u"2024-10-27T02:29:00+02:00"_s, u"2024-10-27T02:30:00+02:00"_s);
        // Quiet hours end once: the second 2:15 is after the end.
        row("autumn, an end the clocks pass twice, second pass", night, minutes(2, 30),
            u"2024-10-27T02:15:00+01:00"_s, {});
        row("autumn, a start the clocks pass twice, first pass", minutes(2, 30), minutes(6, 0),
            u"2024-10-27T02:30:00+02:00"_s, u"2024-10-27T06:00:00+01:00"_s);
        // Started at the first 2:30: still quiet when the clock reads 2:10 again.
        row("autumn, a start the clocks pass twice, second pass", minutes(2, 30), minutes(6, 0),
            u"2024-10-27T02:10:00+01:00"_s, u"2024-10-27T06:00:00+01:00"_s);

        // Santiago skips midnight on 8 September 2024: the day starts at 1:00.
        const QByteArray santiago = "America/Santiago";
        row("a start at a midnight the clocks skip, the evening before", 0, minutes(6, 0),
            u"2024-09-07T23:59:59-04:00"_s, {}, santiago);
        row("a start at a midnight the clocks skip, the first moment", 0, minutes(6, 0),
            u"2024-09-08T01:00:00-03:00"_s, u"2024-09-08T06:00:00-03:00"_s, santiago);
    }

    void quietUntil()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, now);
        QFETCH(QString, end);

        const QTimeZone timeZone(zone);
        QVERIFY(timeZone.isValid());
        const QuietHours quiet{from, to};
        const std::optional<QDateTime> ends = quiet.endIfQuiet(at(now), timeZone);
        QCOMPARE(ends.has_value(), !end.isEmpty());
        if (ends) {
            QCOMPARE(*ends, at(end));
            // The end of quiet hours is never itself quiet.
            QVERIFY(!quiet.endIfQuiet(*ends, timeZone));
        }
        // The same instant given in UTC or another zone's time reads the same.
        QCOMPARE(quiet.endIfQuiet(at(now).toUTC(), timeZone), ends);
    }
};

QTEST_GUILESS_MAIN(TestQuietHours)
#include "tst_quiet_hours.moc"
