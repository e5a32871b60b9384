// The date picker's month: its weeks of day cells in the locale's order, month
// lengths and leap years, which days may be picked, stepping across a new year,
// and how far the month buttons go at either end of the range.
#include "calendar_month.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Reads one role of one cell. The model is a flat list with one row per day cell, so a row number
// alone addresses it.
QVariant cell(const CalendarMonth &month, int row, CalendarMonth::Role role)
{
    return month.data(month.index(row), role);
}

// Day numbers of the selectable cells, in row order.
QList<int> selectableDays(const CalendarMonth &month)
{
    QList<int> days;
    for (int row = 0; row < month.rowCount(); ++row) {
        if (cell(month, row, CalendarMonth::SelectableRole).toBool())
            days.append(cell(month, row, CalendarMonth::DayRole).toInt());
    }
    return days;
}

// Inclusive on both ends. Gives an empty list when from > to.
QList<int> range(int from, int to)
{
    QList<int> days;
    for (int day = from; day <= to; ++day)
        days.append(day);
    return days;
}

} // namespace

class TestCalendarMonth : public QObject
{
    Q_OBJECT

private slots:
    // Puts the default locale back to C, since several cases change it and it sets the week start
    // and titles of every month built later.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Columns: locale, any date of the month to show, the expected date in the first cell, the
    // month's length and the title in that locale.
    void laysOutTheWeeksOfAMonth_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QDate>("firstCell");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("title");

        // 1 March 2026 is a Sunday: the American week starts with it, so a whole
        // week of February comes first, as Qt's month grid shows it.
        QTest::newRow("starts the week")
            << u"en_US"_s << QDate(2026, 3, 10) << QDate(2026, 2, 22) << 31 << u"March 2026"_s;
        // German weeks start on Monday, so the grid opens on Monday 23 February rather than Sunday
        // 22.
        QTest::newRow("Monday weeks")
            << u"de_DE"_s << QDate(2026, 3, 10) << QDate(2026, 2, 23) << 31 << u"März 2026"_s;
        QTest::newRow("thirty days") << u"en_US"_s << QDate(2026, 4, 30) << QDate(2026, 3, 29) << 30
                                     << u"April 2026"_s;
        // The shown date is the leap day itself, so it must exist in the grid.
        QTest::newRow("leap February")
            << u"en_US"_s << QDate(2028, 2, 29) << QDate(2028, 1, 30) << 29 << u"February 2028"_s;
        QTest::newRow("common February")
            << u"en_US"_s << QDate(2027, 2, 1) << QDate(2027, 1, 31) << 28 << u"February 2027"_s;
        // 2100 is divisible by 100 but not 400, so February has 28 days.
        QTest::newRow("century, no leap day")
            << u"en_US"_s << QDate(2100, 2, 1) << QDate(2100, 1, 31) << 28 << u"February 2100"_s;
        // 2000 is divisible by 400, so February keeps its 29th.
        QTest::newRow("fourth century, leap day")
            << u"en_US"_s << QDate(2000, 2, 1) << QDate(2000, 1, 30) << 29 << u"February 2000"_s;
        QTest::newRow("December") << u"de_DE"_s << QDate(2026, 12, 31) << QDate(2026, 11, 30) << 31
                                  << u"Dezember 2026"_s;
    }
    // The range of 1900 to 2200 covers every tested month, so every day in the month must be
    // selectable.
    void laysOutTheWeeksOfAMonth()
    {
        QFETCH(QString, locale);
        QFETCH(QDate, shown);
        QFETCH(QDate, firstCell);
        QFETCH(int, length);
        QFETCH(QString, title);
        QLocale::setDefault(QLocale(locale));

        CalendarMonth month;
        month.showFor(shown, QDate(1900, 1, 1), QDate(2200, 1, 1));
        // Always six weeks of seven cells, whatever the month's length or first weekday.
        QCOMPARE(month.rowCount(), 42);
        QCOMPARE(month.title(), title);
        QCOMPARE(month.dateAt(0), firstCell);
        // The first cell falls on the locale's first day of the week.
        QCOMPARE(firstCell.dayOfWeek(), int(QLocale().firstDayOfWeek()));
        QList<int> inMonth;
        for (int row = 0; row < month.rowCount(); ++row) {
            // Cells run over consecutive days with no gaps.
            QCOMPARE(month.dateAt(row), firstCell.addDays(row));
            QCOMPARE(cell(month, row, CalendarMonth::DayRole).toInt(), month.dateAt(row).day());
            if (cell(month, row, CalendarMonth::InMonthRole).toBool())
                inMonth.append(cell(month, row, CalendarMonth::DayRole).toInt());
        }
        // InMonthRole marks exactly days 1 to length, in order, and nothing from the weeks around
        // the month.
        QCOMPARE(inMonth, range(1, length));
        QCOMPARE(selectableDays(month), range(1, length));
    }

    // Only days of the month on show within the range; the days from the weeks
    // around it never, even inside the range.
    void picksOnlyDaysOfTheMonthInRange_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QList<int>>("days");

        // The range runs from today to the day before five years on.
        const QDate today(2026, 3, 10), fiveYears(2031, 3, 9);
        QTest::newRow("first month from today") << today << fiveYears << today << range(10, 31);
        QTest::newRow("a month inside") << today << fiveYears << QDate(2027, 2, 1) << range(1, 28);
        QTest::newRow("last month up to its last day") << today << fiveYears << fiveYears << range(1, 9);
        QTest::newRow("range of one day") << today << today << today << QList<int>{10};
        // Both ends are inclusive: a last day on the 1st leaves that single day pickable.
        QTest::newRow("range ends on the 1st")
            << today << QDate(2026, 4, 1) << QDate(2026, 4, 1) << QList<int>{1};
        QTest::newRow("range ends on the 31st")
            << today << QDate(2026, 12, 31) << QDate(2026, 12, 1) << range(1, 31);
        // February 2026 has 28 days, so a range starting on the 28th leaves one pickable day.
        QTest::newRow("range starts on the last day")
            << QDate(2026, 2, 28) << fiveYears << QDate(2026, 2, 1) << QList<int>{28};
    }
    // A fixed locale gives the same grid whatever locale the previous case left.
    void picksOnlyDaysOfTheMonthInRange()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QDate, shown);
        QFETCH(QList<int>, days);
        QLocale::setDefault(QLocale(u"en_US"_s));

        CalendarMonth month;
        month.showFor(shown, first, last);
        QCOMPARE(selectableDays(month), days);
    }

    // The month buttons go as far as a month with a pickable day, across new years.
    void stepsMonthsWithinTheRange_data()
    {
        // Columns: the range, the date opened on (and selected), button presses (negative for
        // previous), the month expected on show, and the expected state of both buttons.
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<bool>("canPrevious");
        QTest::addColumn<bool>("canNext");

        const QDate today(2026, 3, 10), fiveYears(2031, 3, 9);
        // The first month holds the first pickable day, so previous is off from the start.
        QTest::newRow("opens on the first month")
            << today << fiveYears << today << 0 << QDate(2026, 3, 1) << false << true;
        QTest::newRow("first month from its 1st")
            << QDate(2026, 3, 1) << fiveYears << QDate(2026, 3, 1) << 0 << QDate(2026, 3, 1) << false << true;
        // Pressing previous on the first month leaves it on show.
        QTest::newRow("no step before the first month")
            << today << fiveYears << today << -1 << QDate(2026, 3, 1) << false << true;
        QTest::newRow("one on") << today << fiveYears << today << 1 << QDate(2026, 4, 1) << true << true;
        QTest::newRow("into a new year")
            << today << fiveYears << QDate(2026, 12, 5) << 1 << QDate(2027, 1, 1) << true << true;
        QTest::newRow("back into the old year")
            << today << fiveYears << QDate(2027, 1, 5) << -1 << QDate(2026, 12, 1) << true << true;
        QTest::newRow("to the last month")
            << today << fiveYears << QDate(2031, 1, 20) << 2 << QDate(2031, 3, 1) << true << false;
        QTest::newRow("no step after the last month")
            << today << fiveYears << QDate(2031, 3, 1) << 1 << QDate(2031, 3, 1) << true << false;
        QTest::newRow("last month ends on the 31st") << today << QDate(2026, 12, 31) << QDate(2026, 12, 31)
                                                     << 0 << QDate(2026, 12, 1) << true << false;
        // 1 January 2027 is pickable, so January is one more month to step to.
        QTest::newRow("a last day on the 1st is a month more")
            << today << QDate(2027, 1, 1) << QDate(2026, 12, 31) << 0 << QDate(2026, 12, 1) << true << true;
        // A range inside one month disables both buttons.
        QTest::newRow("one-month range")
            << today << QDate(2026, 3, 31) << today << 0 << QDate(2026, 3, 1) << false << false;
    }
    void stepsMonthsWithinTheRange()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QDate, start);
        QFETCH(int, steps);
        QFETCH(QDate, shown);
        QFETCH(bool, canPrevious);
        QFETCH(bool, canNext);

        CalendarMonth month;
        month.showFor(start, first, last);
        // The spy is made after showFor, so it counts only the button presses.
        QSignalSpy shownChanges(&month, &CalendarMonth::shownMonthChanged);
        for (int i = 0; i < qAbs(steps); ++i)
            steps > 0 ? month.showNext() : month.showPrevious();
        QCOMPARE(QDate(month.year(), month.month(), 1), shown);
        // A refused press leaves the start month on show and must emit nothing; otherwise each
        // press emits once.
        QCOMPARE(shownChanges.size(), shown.month() == start.month() ? 0 : qAbs(steps));
        QCOMPARE(month.canShowPrevious(), canPrevious);
        QCOMPARE(month.canShowNext(), canNext);
        // The choice stays where it was while other months are on show.
        QCOMPARE(month.selected(), start);
    }

    // A click picks a day of the month in range; the rest change nothing.
    void choosesOnlyAPickableDay_data()
    {
        QTest::addColumn<QDate>("clicked");
        QTest::addColumn<QDate>("selected");

        // Opened on 20 March, with the range starting on the 10th.
        const QDate opened(2026, 3, 20);
        QTest::newRow("a later day") << QDate(2026, 3, 31) << QDate(2026, 3, 31);
        QTest::newRow("the first pickable day") << QDate(2026, 3, 10) << QDate(2026, 3, 10);
        // The 9th is shown in March but lies before the range, so the selection stays on the 20th.
        QTest::newRow("before the range") << QDate(2026, 3, 9) << opened;
        // The grid shows 1 April and 28 February in the weeks around March, but they are never
        // pickable.
        QTest::newRow("a day of the next month") << QDate(2026, 4, 1) << opened;
        QTest::newRow("a day of the month before") << QDate(2026, 2, 28) << opened;
    }
    void choosesOnlyAPickableDay()
    {
        QFETCH(QDate, clicked);
        QFETCH(QDate, selected);
        // en_US weeks start on Sunday, so March 2026's grid runs from 22 February and holds both
        // neighbouring days the data clicks.
        QLocale::setDefault(QLocale(u"en_US"_s));

        const QDate opened(2026, 3, 20);
        CalendarMonth month;
        month.showFor(opened, QDate(2026, 3, 10), QDate(2031, 3, 9));
        // Linear search for the clicked date's row. The check below confirms the date was found in
        // the grid.
        int row = 0;
        while (month.dateAt(row) != clicked)
            ++row;
        QVERIFY(row < month.rowCount());
        // Made after showFor, so only the click's change is counted.
        QSignalSpy selections(&month, &CalendarMonth::selectedChanged);
        month.choose(row);
        QCOMPARE(month.selected(), selected);
        // A click that leaves the selection unchanged emits nothing.
        QCOMPARE(selections.size(), selected == opened ? 0 : 1);
        // Exactly the selected date's cell carries SelectedRole, and no other.
        for (int r = 0; r < month.rowCount(); ++r)
            QCOMPARE(cell(month, r, CalendarMonth::SelectedRole).toBool(), month.dateAt(r) == selected);
        // The cell's accessible name is the date as the dialog writes it.
        QCOMPARE(cell(month, row, CalendarMonth::DateTextRole).toString(),
                 u"%1/%2/%3"_s.arg(clicked.day()).arg(clicked.month()).arg(clicked.year()));
    }
};

// A full application object with the default locale, which the title and week-start checks read.
QTEST_MAIN(TestCalendarMonth)
#include "tst_calendar_month.moc"
