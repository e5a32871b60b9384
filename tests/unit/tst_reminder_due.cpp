// Which reminders a check fires. Instants are written with their UTC offset, so
// each row reads as the local wall-clock time of its zone; the zone itself is
// pinned per row because the yearly rule counts calendar days in local time.
#include "reminder_due.h"

#include <QtTest>
#include <ctime>

// This registers RecurrenceType with Qt's meta-type system so that it can serve as a QTest data
// column.
Q_DECLARE_METATYPE(RecurrenceType)

namespace {

QDateTime at(const QString &isoWithOffset)
{
    // An empty string gives an invalid QDateTime.
    if (isoWithOffset.isEmpty())
        return {};
    // ISODateWithMs keeps both the UTC offset and any milliseconds, which the .999 and .001 rows
    // need.
    const QDateTime parsed = QDateTime::fromString(isoWithOffset, Qt::ISODateWithMs);
    // Q_ASSERT stops a debug build on a malformed row string.
    Q_ASSERT(parsed.isValid());
    return parsed.toUTC(); // records carry UTC instants
}

// A table row's reminder: an empty last firing means none, a null interval none.
Reminder fromRow(RecurrenceType recurrence, const QVariant &intervalHours, const QString &time,
                 const QString &lastTriggeredAt)
{
    Reminder reminder;
    reminder.time = at(time);
    reminder.recurrence = recurrence;
    // A null QVariant leaves intervalHours unset, while any value that is present, even 0, sets
    // it.
    if (!intervalHours.isNull())
        reminder.intervalHours = intervalHours.toLongLong();
    if (!lastTriggeredAt.isEmpty())
        reminder.lastTriggeredAt = at(lastTriggeredAt);
    return reminder;
}

void useZone(const QByteArray &zone)
{
    // After TZ is set and tzset is called, local-time conversions and local dates follow the row's
    // zone.
    qputenv("TZ", zone);
    tzset();
}

} // namespace

class TestReminderDue : public QObject
{
    Q_OBJECT

private slots:
    void due_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<RecurrenceType>("recurrence");
        QTest::addColumn<QVariant>("intervalHours");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("lastTriggeredAt");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QString>("now");
        QTest::addColumn<bool>("due");

        const QByteArray berlin = "Europe/Berlin";
        const QVariant none;
        const QString noon = QStringLiteral("2024-06-10T12:00:00+02:00");
        const QString earlier = QStringLiteral("2024-06-01T08:00:00+02:00");
        // Rows pass only what differs from the defaults: Berlin, a reminder time of 1 June 08:00,
        // and not paused.
        auto row = [&](const char *name, RecurrenceType r, QVariant interval, QString last, QString now,
                       bool due, QString time = {}, bool paused = false, QByteArray zone = {}) {
            QTest::newRow(name) << (zone.isEmpty() ? berlin : zone) << r << interval
                                << (time.isEmpty() ? earlier : time) << last << paused << now << due;
        };
        using R = RecurrenceType;

        // The reminder was never fired and its time is a minute before now, so a Once reminder is
        // due.
        row("once, never fired, a minute late", R::Once, none, {}, noon, true,
            QStringLiteral("2024-06-10T11:59:00+02:00"));
        // A Once reminder that has fired before is never due again, whatever now is.
        row("once, fired before", R::Once, none, QStringLiteral("2024-06-01T08:00:10+02:00"), noon, false);
        // The reminder's own time must be strictly before now; equal is not enough.
        row("time equal to now", R::Daily, none, {}, noon, false, noon);
        row("time in the future", R::Weekly, none, {}, noon, false,
            QStringLiteral("2024-06-10T12:00:01+02:00"));
        row("paused", R::Daily, none, {}, noon, false, {}, true);

        // 09:00 plus 3 h is exactly noon, which is not due, while one second earlier is due, so
        // the interval must be strictly exceeded.
        row("every 3 h, exactly 3 h later", R::EveryNHours, qint64(3),
            QStringLiteral("2024-06-10T09:00:00+02:00"), noon, false);
        row("every 3 h, 3 h and 1 s later", R::EveryNHours, qint64(3),
            QStringLiteral("2024-06-10T08:59:59+02:00"), noon, true);
        // Without an interval, an EveryNHours reminder fires only the first time.
        row("every N h without interval, first time", R::EveryNHours, none, {}, noon, true);
        row("every N h without interval, fired before", R::EveryNHours, none,
            QStringLiteral("2024-01-01T00:00:00+01:00"), noon, false);
        // With an interval of zero hours, any check after the last firing finds the reminder due.
        row("every 0 h, one check later", R::EveryNHours, qint64(0),
            QStringLiteral("2024-06-10T11:59:50+02:00"), noon, true);
        // 2^60 hours lies beyond any date a clock can show; the expected false shows that the sum
        // does not wrap into the past.
        row("every N h, interval beyond any clock", R::EveryNHours, qint64(1) << 60,
            QStringLiteral("2024-06-10T08:00:00+02:00"), noon, false);

        // Daily counts 24 hours from the last firing: 23:59 after it is not due, 24:00:01 after it
        // is.
        row("daily, 23:59 later", R::Daily, none, QStringLiteral("2024-06-09T12:01:00+02:00"), noon, false);
        row("daily, 24:00:01 later", R::Daily, none, QStringLiteral("2024-06-09T11:59:59+02:00"), noon, true);
        // 24 hours, not the calendar day: across the spring clock change the next
        // firing is at 13:00 summer time, not at noon.
        row("daily over a clock change, noon", R::Daily, none, QStringLiteral("2024-03-30T12:00:00+01:00"),
            QStringLiteral("2024-03-31T12:30:00+02:00"), false, QStringLiteral("2024-03-01T12:00:00+01:00"));
        row("daily over a clock change, 13:00:01", R::Daily, none,
            QStringLiteral("2024-03-30T12:00:00+01:00"), QStringLiteral("2024-03-31T13:00:01+02:00"), true,
            QStringLiteral("2024-03-01T12:00:00+01:00"));

        // Weekly counts seven whole days to the second.
        row("weekly, 7 days less 1 s", R::Weekly, none, QStringLiteral("2024-06-03T12:00:01+02:00"), noon,
            false);
        row("weekly, 7 days and 1 s", R::Weekly, none, QStringLiteral("2024-06-03T11:59:59+02:00"), noon,
            true);

        const QString leapDay = QStringLiteral("2024-02-29T09:00:00+01:00");
        const QString bornEarlier = QStringLiteral("2020-02-29T00:00:00+01:00");
        // In 2025, which has no 29 February, the birthday moves to 1 March and is due only
        // strictly after that day's first instant.
        row("29 February, the last moment of 28 February", R::YearlyBirthday, none, leapDay,
            QStringLiteral("2025-02-28T23:59:59.999+01:00"), false, bornEarlier);
        row("29 February, exactly midnight of 1 March", R::YearlyBirthday, none, leapDay,
            QStringLiteral("2025-03-01T00:00:00+01:00"), false, bornEarlier);
        row("29 February, just after midnight of 1 March", R::YearlyBirthday, none, leapDay,
            QStringLiteral("2025-03-01T00:00:00.001+01:00"), true, bornEarlier);
        // Fired at 00:30 local, still the day before in UTC: the year counts from the local date.
        const QString firedAfterMidnight = QStringLiteral("2023-06-11T00:30:00+02:00");
        // The last firing was at 23:30 on 10 June in UTC, but on 11 June locally, so a year from
        // the local date has not yet passed at noon on 10 June.
        row("birthday fired after local midnight, the UTC date", R::YearlyBirthday, none, firedAfterMidnight,
            QStringLiteral("2024-06-10T12:00:00+02:00"), false);
        row("birthday fired after local midnight, the local date", R::YearlyBirthday, none,
            firedAfterMidnight, QStringLiteral("2024-06-11T00:00:01+02:00"), true);
        // Santiago skips midnight on 8 September 2024: the day starts at 01:00.
        const QByteArray santiago = "America/Santiago";
        // The rows show the birthday's day starting at 01:00 local, its first existing moment, and
        // the reminder is due just after that.
        row("birthday on a day without midnight, the evening before", R::YearlyBirthday, none,
            QStringLiteral("2023-09-08T10:00:00-03:00"), QStringLiteral("2024-09-07T23:59:59-04:00"), false,
            QStringLiteral("2023-09-08T00:00:00-03:00"), false, santiago);
        row("birthday on a day without midnight, its first moment", R::YearlyBirthday, none,
            QStringLiteral("2023-09-08T10:00:00-03:00"), QStringLiteral("2024-09-08T01:00:00.001-03:00"),
            true, QStringLiteral("2023-09-08T00:00:00-03:00"), false, santiago);
    }

    void due()
    {
        QFETCH(QByteArray, zone);
        QFETCH(RecurrenceType, recurrence);
        QFETCH(QVariant, intervalHours);
        QFETCH(QString, time);
        QFETCH(QString, lastTriggeredAt);
        QFETCH(bool, paused);
        QFETCH(QString, now);
        QFETCH(bool, due);

        // The zone is switched before the reminder is built, because the yearly rule reads local
        // dates.
        useZone(zone);
        Reminder reminder = fromRow(recurrence, intervalHours, time, lastTriggeredAt);
        reminder.isPaused = paused;
        // The worker's clock gives local time; the instant is what counts.
        QCOMPARE(isReminderDue(reminder, at(now).toLocalTime()), due);
        // The same instant given in UTC must give the same answer as in local time.
        QCOMPARE(isReminderDue(reminder, at(now)), due);
    }

    // Where a firing held back until `now` is recorded: the series' latest
    // moment, so the next one comes when it would have without the hold.
    void lastSeriesMoment_data()
    {
        QTest::addColumn<RecurrenceType>("recurrence");
        QTest::addColumn<QVariant>("intervalHours");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("lastTriggeredAt");
        QTest::addColumn<QString>("moment");

        const QVariant none;
        const QString morning = QStringLiteral("2024-06-11T07:00:00+02:00");
        const QString lateEvening = QStringLiteral("2024-06-10T23:00:00+02:00");
        using R = RecurrenceType;
        // A reminder that never fired takes its own time as the moment.
        QTest::newRow("once, never fired") << R::Once << none << lateEvening << QString() << lateEvening;
        QTest::newRow("daily, never fired") << R::Daily << none << lateEvening << QString() << lateEvening;
        // Counting daily from 23:00, the latest series moment not after now (11 June 07:00) is 10
        // June 23:00.
        QTest::newRow("daily, fired the night before")
            << R::Daily << none << QStringLiteral("2024-06-01T23:00:00+02:00")
            << QStringLiteral("2024-06-09T23:00:00+02:00") << lateEvening;
        // After days of missed firings the moment is still the latest 23:00, not the day after the
        // last firing.
        QTest::newRow("daily, missed for days")
            << R::Daily << none << QStringLiteral("2024-06-01T23:00:00+02:00")
            << QStringLiteral("2024-06-05T23:00:00+02:00") << lateEvening;
        // Stepping 2 h from the 20:00 firing, the last step not after 07:00 is 06:00.
        QTest::newRow("every 2 h through the night")
            << R::EveryNHours << QVariant(qint64(2)) << QStringLiteral("2024-06-10T08:00:00+02:00")
            << QStringLiteral("2024-06-10T20:00:00+02:00") << QStringLiteral("2024-06-11T06:00:00+02:00");
        // 05:00 plus 2 h is exactly now, so the moment is now itself.
        QTest::newRow("every 2 h, the next one exactly now")
            << R::EveryNHours << QVariant(qint64(2)) << QStringLiteral("2024-06-10T08:00:00+02:00")
            << QStringLiteral("2024-06-11T05:00:00+02:00") << morning;
        // A zero interval cannot step forward, so the last firing stays as the moment.
        QTest::newRow("every 0 h stays where it is")
            << R::EveryNHours << QVariant(qint64(0)) << QStringLiteral("2024-06-10T08:00:00+02:00")
            << QStringLiteral("2024-06-10T20:00:00+02:00") << QStringLiteral("2024-06-10T20:00:00+02:00");
        // For a birthday the moment is this year's local midnight of 11 June, not the 00:00:30 of
        // the last firing.
        QTest::newRow("birthday at its local midnight")
            << R::YearlyBirthday << none << QStringLiteral("2020-06-11T00:00:00+02:00")
            << QStringLiteral("2023-06-11T00:00:30+02:00") << QStringLiteral("2024-06-11T00:00:00+02:00");
    }

    void lastSeriesMoment()
    {
        QFETCH(RecurrenceType, recurrence);
        QFETCH(QVariant, intervalHours);
        QFETCH(QString, time);
        QFETCH(QString, lastTriggeredAt);
        QFETCH(QString, moment);

        useZone("Europe/Berlin");
        Reminder reminder = fromRow(recurrence, intervalHours, time, lastTriggeredAt);
        // Now is fixed at 11 June 07:00 Berlin time for every row.
        const QDateTime now = at(QStringLiteral("2024-06-11T07:00:00+02:00"));
        QCOMPARE(::lastSeriesMoment(reminder, now), at(moment));
        // Recorded there, the reminder is not due again at once (an interval of 0 hours always is).
        reminder.lastTriggeredAt = at(moment);
        // Comparing the optional with 0 gives false when no interval is set, so only the zero-hour
        // row expects the reminder to be due.
        QCOMPARE(isReminderDue(reminder, now), reminder.intervalHours == 0);
    }
};

QTEST_GUILESS_MAIN(TestReminderDue)
#include "tst_reminder_due.moc"
