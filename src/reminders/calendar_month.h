#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QtQml/qqmlregistration.h>

// The date picker's month: six weeks of day cells from the locale's first day of
// the week (always some days of the month before, as Qt's month grid shows), which
// of them may be picked, the month on show and the date chosen. Dates stay QDates
// from end to end, so no JavaScript Date (and its time zone shift) is involved.
class CalendarMonth : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    // "March 2026", in the locale's standalone month name.
    Q_PROPERTY(QString title READ title NOTIFY shownMonthChanged)
    Q_PROPERTY(int year READ year NOTIFY shownMonthChanged)
    // Counted from 1.
    Q_PROPERTY(int month READ month NOTIFY shownMonthChanged)
    // Whether the month before or after still holds a date that may be picked.
    Q_PROPERTY(bool canShowPrevious READ canShowPrevious NOTIFY shownMonthChanged)
    Q_PROPERTY(bool canShowNext READ canShowNext NOTIFY shownMonthChanged)

public:
    static constexpr int cellCount = 6 * 7;

    // The names QML reads them by are in roleNames().
    enum Role
    {
        // "day": the day of its month.
        DayRole = Qt::UserRole + 1,
        // "inMonth": the day belongs to the month on show (the others fill the weeks).
        InMonthRole,
        // "selectable": in the month on show and within the range that may be picked.
        SelectableRole,
        // "selected": the date chosen so far.
        SelectedRole,
        // "dateText": "5/3/2026", the cell's accessible name.
        DateTextRole,
    };
    Q_ENUM(Role)

    explicit CalendarMonth(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Shows the month of `selected`, with the dates from `first` to `last` pickable.
    void showFor(const QDate &selected, const QDate &first, const QDate &last);

    QString title() const;
    int year() const { return m_year; }
    int month() const { return m_month; }
    bool canShowPrevious() const;
    bool canShowNext() const;
    QDate selected() const { return m_selected; }
    QDate dateAt(int row) const;
    bool isSelectable(const QDate &date) const;

    // Each only while that month holds a date that may be picked.
    Q_INVOKABLE void showPrevious();
    Q_INVOKABLE void showNext();
    // A click on a cell; one that may not be picked changes nothing.
    Q_INVOKABLE void choose(int row);

signals:
    void shownMonthChanged();
    void selectedChanged();

private:
    void showMonth(int step);
    QDate firstCellDate() const;

    int m_year = 2000;
    int m_month = 1;
    QDate m_selected;
    QDate m_first;
    QDate m_last;
};
