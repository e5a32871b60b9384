/*
 * Serves the date picker's 42 day cells to QML as a list model, each row's date worked out on
 * demand from the first cell, so no cell is stored. showFor sets the selection, the pickable range
 * and the month on show. showPrevious and showNext move the shown month by resetting the model,
 * while choose signals only the selected role. isSelectable ties a cell to both the shown month
 * and the range m_first..m_last, and canShowPrevious and canShowNext compare those ends by running
 * month number.
 */
#include "calendar_month.h"

#include "reminder_texts.h"

#include <QLocale>

namespace {

// Months as one running count, so stepping across a new year is plain arithmetic.
int monthNumber(int year, int month)
{
    // March 2026 gives 2026 * 12 + 3 - 1 = 24314, and showMonth turns it back with 24314 / 12 =
    // 2026 and 24314 % 12 + 1 = 3.
    return year * 12 + month - 1;
}

int monthNumber(const QDate &date)
{
    return monthNumber(date.year(), date.month());
}

} // namespace

CalendarMonth::CalendarMonth(QObject *parent) : QAbstractListModel(parent) {}

int CalendarMonth::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : cellCount;
}

QVariant CalendarMonth::data(const QModelIndex &index, int role) const
{
    // A row outside 0..41, or an index of another model, gives an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QDate date = dateAt(index.row());
    switch (role) {
    case DayRole:
        return date.day();
    case InMonthRole:
        return date.month() == m_month;
    case SelectableRole:
        return isSelectable(date);
    case SelectedRole:
        return date == m_selected;
    case DateTextRole:
        return dayText(date);
    default:
        return {};
    }
}

QHash<int, QByteArray> CalendarMonth::roleNames() const
{
    return {{DayRole, "day"},
            {InMonthRole, "inMonth"},
            {SelectableRole, "selectable"},
            {SelectedRole, "selected"},
            {DateTextRole, "dateText"}};
}

void CalendarMonth::showFor(const QDate &selected, const QDate &first, const QDate &last)
{
    // A reset, not dataChanged, because the month, range and selection can all move and every
    // cell's date with them.
    beginResetModel();
    m_selected = selected;
    m_first = first;
    m_last = last;
    m_year = selected.year();
    m_month = selected.month();
    endResetModel();
    emit shownMonthChanged();
    emit selectedChanged();
}

QString CalendarMonth::title() const
{
    return QLocale().standaloneMonthName(m_month) + QLatin1Char(' ') + QString::number(m_year);
}

bool CalendarMonth::canShowPrevious() const
{
    return monthNumber(m_year, m_month) > monthNumber(m_first);
}

bool CalendarMonth::canShowNext() const
{
    return monthNumber(m_year, m_month) < monthNumber(m_last);
}

QDate CalendarMonth::firstCellDate() const
{
    const QDate firstOfMonth(m_year, m_month, 1);
    // The weeks begin before the 1st even when it falls on the week's first day.
    const int before = (firstOfMonth.dayOfWeek() - QLocale().firstDayOfWeek() + 7) % 7;
    // With Monday (1) as the locale's first day, a 1st on Wednesday (3) gives (3 - 1 + 7) % 7 = 2,
    // so the grid starts two days before the 1st. A 1st on Monday gives 0, and the grid starts 7
    // days before it, a whole week of the previous month.
    return firstOfMonth.addDays(-(before == 0 ? 7 : before));
}

QDate CalendarMonth::dateAt(int row) const
{
    return firstCellDate().addDays(row);
}

bool CalendarMonth::isSelectable(const QDate &date) const
{
    // Cells of the neighbouring months are never pickable, even when their dates lie within the
    // range.
    return date.year() == m_year && date.month() == m_month && date >= m_first && date <= m_last;
}

void CalendarMonth::choose(int row)
{
    if (row < 0 || row >= cellCount)
        return;
    const QDate date = dateAt(row);
    // Choosing the date already selected emits nothing.
    if (!isSelectable(date) || date == m_selected)
        return;
    m_selected = date;
    // The whole list is signalled because both the old and the new selected cell change, but only
    // for the selected role.
    emit dataChanged(index(0), index(cellCount - 1), {SelectedRole});
    emit selectedChanged();
}

void CalendarMonth::showPrevious()
{
    if (canShowPrevious())
        showMonth(-1);
}

void CalendarMonth::showNext()
{
    if (canShowNext())
        showMonth(1);
}

void CalendarMonth::showMonth(int step)
{
    const int shown = monthNumber(m_year, m_month) + step;
    beginResetModel();
    m_year = shown / 12;
    // Stepping back from January 2026 (24312) gives 24311, which is 2025 with 24311 % 12 + 1 = 12,
    // December.
    m_month = shown % 12 + 1;
    endResetModel();
    emit shownMonthChanged();
}
