// The New Reminder dialog's draft: where it starts, the past-moment warning, the
// pickers, the hours text, the reminder it makes and the date picker it opens.
#include "calendar_month.h"
#include "reminder_draft.h"

#include <QtTest>
#include <ctime>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Local time of the pinned zone, which changes clocks on 29 March and 25 October 2026.
QDateTime local(int y, int mo, int d, int h, int mi, int s = 0)
{
    // A QDateTime with no time spec is local time, so its instant depends on the TZ value set in
    // initTestCase.
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

} // namespace

class TestReminderDraft : public QObject
{
    Q_OBJECT

    QDateTime fixedNow;
    std::unique_ptr<ReminderDraft> draft;

    // The clock is set before reset, so the starting moment is taken from fixedNow; each call
    // replaces the previous draft.
    ReminderDraft *newDraft()
    {
        draft = std::make_unique<ReminderDraft>();
        // The lambda reads fixedNow each time it is called, so a test that changes fixedNow
        // changes what the draft sees as now.
        draft->setClock([this] { return fixedNow; });
        draft->reset();
        return draft.get();
    }

private slots:
    void initTestCase()
    {
        // Setting TZ and calling tzset switches the process's local zone before any test runs, so
        // local() means Berlin time.
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }
    // Noon on 10 March 2026 is the default now, and the past-warning and pickable-range checks are
    // measured against it.
    void init() { fixedNow = local(2026, 3, 10, 12, 0); }

    void dialogStartsAtTheNextWholeHour_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("moment");

        QTest::newRow("mid-hour") << local(2026, 3, 10, 10, 20, 30) << local(2026, 3, 10, 11, 0);
        // A time exactly on the hour still moves one hour ahead, so the draft never starts at now
        // itself.
        QTest::newRow("on the hour") << local(2026, 3, 10, 10, 0) << local(2026, 3, 10, 11, 0);
        // At 23:30 the next whole hour rolls the date over to midnight of 11 March.
        QTest::newRow("before midnight") << local(2026, 3, 10, 23, 30) << local(2026, 3, 11, 0, 0);
        // At 01:30 on 29 March the next whole hour would be 02:00, which does not exist in Berlin
        // that day, so the draft starts at 03:00.
        QTest::newRow("into the skipped hour") << local(2026, 3, 29, 1, 30) << local(2026, 3, 29, 3, 0);
    }
    void dialogStartsAtTheNextWholeHour()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, moment);
        // The extra 500 ms checks that milliseconds are dropped from the starting moment.
        fixedNow = now.addMSecs(500);
        ReminderDraft *state = newDraft();
        QCOMPARE(state->chosen(), moment);
        QCOMPARE(state->chosen().time().msec(), 0);
        // A fresh draft's hours text is "2", the same value that blank text reads as.
        QCOMPARE(state->hoursText(), u"2"_s);
        QCOMPARE(state->recurrenceIndex(), int(RecurrenceType::Once));
        QVERIFY(!state->birthday());
        QVERIFY(state->title().isEmpty());
        QVERIFY(!state->chosenInPast());
    }

    void warnsOnlyForAMomentBeforeNow_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("past");

        QTest::newRow("a minute ago") << QDate(2026, 3, 10) << QTime(11, 59) << true;
        // A moment equal to now is not in the past; the warning needs a moment strictly earlier.
        QTest::newRow("exactly now") << QDate(2026, 3, 10) << QTime(12, 0) << false;
        QTest::newRow("a minute ahead") << QDate(2026, 3, 10) << QTime(12, 1) << false;
        QTest::newRow("yesterday, later hour") << QDate(2026, 3, 9) << QTime(18, 0) << true;
        QTest::newRow("tomorrow, earlier hour") << QDate(2026, 3, 11) << QTime(6, 0) << false;
    }
    void warnsOnlyForAMomentBeforeNow()
    {
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(bool, past);
        ReminderDraft *state = newDraft();
        state->pickTime(time.hour(), time.minute());
        state->pickDate(date);
        QCOMPARE(state->chosen(), QDateTime(date, time));
        QCOMPARE(state->chosenInPast(), past);
        // The date text is day/month/year with no zero padding, for example 10/3/2026.
        QCOMPARE(state->chosenDateText(), u"%1/%2/%3"_s.arg(date.day()).arg(date.month()).arg(date.year()));
    }

    void pickersChangeOnlyTheirPart()
    {
        ReminderDraft *state = newDraft();
        state->pickTime(9, 5);
        state->pickDate(QDate(2026, 3, 5));
        QCOMPARE(state->chosen(), local(2026, 3, 5, 9, 5));
        QCOMPARE(state->chosenDateText(), u"5/3/2026"_s);
        // The minutes are padded to two digits but the hour is not: 9:05.
        QCOMPARE(state->chosenTimeText(), u"9:05"_s);
        // A cancelled picker hands back nothing valid.
        state->pickDate(QDate());
        // Hour 24 is out of range, so neither this call nor the invalid date changes the chosen
        // moment.
        state->pickTime(24, 0);
        QCOMPARE(state->chosen(), local(2026, 3, 5, 9, 5));
        // The range runs from the clock's today to the day before the same date five years later:
        // 10 March 2026 to 9 March 2031.
        QCOMPARE(state->firstPickableDate(), QDate(2026, 3, 10));
        QCOMPARE(state->lastPickableDate(), QDate(2031, 3, 9));
    }

    void readsTheHoursText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint64>>("hours");

        // An empty optional stands for text the draft refuses.
        const auto refused = std::optional<qint64>();
        QTest::newRow("blank") << u""_s << std::optional<qint64>(2);
        QTest::newRow("spaces") << u"  "_s << std::optional<qint64>(2);
        QTest::newRow("one") << u"1"_s << std::optional<qint64>(1);
        QTest::newRow("padded") << u" 5 "_s << std::optional<qint64>(5);
        QTest::newRow("leading zero") << u"05"_s << std::optional<qint64>(5);
        // 876000 hours, about a century, is still accepted.
        QTest::newRow("a century") << u"876000"_s << std::optional<qint64>(876000);
        QTest::newRow("zero") << u"0"_s << refused;
        QTest::newRow("zeros") << u"000"_s << refused;
        QTest::newRow("negative") << u"-3"_s << refused;
        QTest::newRow("fraction") << u"1.5"_s << refused;
        QTest::newRow("words") << u"two"_s << refused;
        // Twenty digits do not fit in a qint64, so the text is refused rather than wrapped around.
        QTest::newRow("too many digits") << u"99999999999999999999"_s << refused;
    }
    void readsTheHoursText()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, hours);
        QCOMPARE(ReminderDraft::intervalFromText(text), hours);
    }

    // Only a whole draft becomes a reminder; the moment goes to the store as UTC.
    void convertsOnlyAWholeDraft_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("recurrence");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<bool>("birthday");
        QTest::addColumn<bool>("converted");

        // These are the recurrence indices that setRecurrenceIndex takes.
        const int hourly = int(RecurrenceType::EveryNHours), daily = int(RecurrenceType::Daily);
        QTest::newRow("blank title") << u""_s << daily << u"2"_s << false << false;
        QTest::newRow("title of spaces") << u" \t\n"_s << daily << u"2"_s << false << false;
        QTest::newRow("hourly, zero") << u"Stretch"_s << hourly << u"0"_s << false << false;
        QTest::newRow("hourly, words") << u"Stretch"_s << hourly << u"two"_s << false << false;
        // The hours text is checked only for EveryNHours, so a daily draft converts even with "0".
        QTest::newRow("daily, zero hours unused") << u"Walk"_s << daily << u"0"_s << false << true;
        // A birthday overrides the hourly choice and becomes YearlyBirthday, so its invalid hours
        // text is never checked.
        QTest::newRow("birthday over hourly, zero hours unused")
            << u"Mom"_s << hourly << u"0"_s << true << true;
    }
    void convertsOnlyAWholeDraft()
    {
        QFETCH(QString, title);
        QFETCH(int, recurrence);
        QFETCH(QString, hours);
        QFETCH(bool, birthday);
        QFETCH(bool, converted);

        ReminderDraft *state = newDraft();
        state->setTitle(title);
        state->setRecurrenceIndex(recurrence);
        state->setHoursText(hours);
        state->setBirthday(birthday);
        // The summer-time side of the clock change: 9:05 in Berlin is 7:05 UTC.
        state->pickDate(QDate(2026, 4, 2));
        state->pickTime(9, 5);
        const std::optional<Reminder> reminder = state->toReminder();
        QCOMPARE(reminder.has_value(), converted);
        if (!converted)
            return;
        // The stored title is the trimmed text.
        QCOMPARE(reminder->title, title.trimmed());
        QCOMPARE(reminder->time.timeSpec(), Qt::UTC);
        QCOMPARE(reminder->time, QDateTime(QDate(2026, 4, 2), QTime(7, 5), Qt::UTC));
        // None of the rows that convert keep an interval: daily and birthday reminders carry no
        // hours.
        QVERIFY(!reminder->intervalHours);
        QCOMPARE(reminder->isBirthday, birthday);
        // With birthday set, the recurrence index the user picked is replaced by YearlyBirthday.
        QCOMPARE(int(reminder->recurrence), birthday ? int(RecurrenceType::YearlyBirthday) : recurrence);
    }

    // The date picker opens on the chosen date's month with the pickable range, and
    // its choice replaces the date only, the time kept.
    void pickerOpensOnTheChosenDateAndHandsBackADay()
    {
        ReminderDraft *state = newDraft();
        state->pickDate(QDate(2026, 12, 24));
        state->pickTime(18, 45);
        CalendarMonth month;
        // showDateIn loads the chosen date, its month and the pickable range into the calendar.
        state->showDateIn(&month);
        QCOMPARE(month.year(), 2026);
        QCOMPARE(month.month(), 12);
        QCOMPARE(month.selected(), QDate(2026, 12, 24));
        // December 2026 comes after the first pickable month, so the calendar may go back.
        QVERIFY(month.canShowPrevious());

        month.showNext();
        QCOMPARE(month.year(), 2027);
        QCOMPARE(month.month(), 1);
        int row = 0;
        // dateAt gives the day shown in a grid cell; the scan stops at the cell for 31 January
        // 2027.
        while (month.dateAt(row) != QDate(2027, 1, 31))
            ++row;
        month.choose(row);
        // Only the date is taken from the calendar's selection, so the earlier 18:45 time stays.
        state->pickDateFrom(&month);
        QCOMPARE(state->chosen(), local(2027, 1, 31, 18, 45));

        // Today is the first pickable day, yesterday is not.
        state->pickDate(QDate(2026, 3, 10));
        state->showDateIn(&month);
        // March 2026 holds the first pickable day, so the calendar cannot go back a month.
        QVERIFY(!month.canShowPrevious());
        QVERIFY(month.isSelectable(QDate(2026, 3, 10)));
        QVERIFY(!month.isSelectable(QDate(2026, 3, 9)));
    }
};

QTEST_MAIN(TestReminderDraft)
#include "tst_reminder_draft.moc"
