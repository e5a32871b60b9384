#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <optional>

// A reminder the model proposed through ReminderTool, read from the arguments
// of its call (kept as the answer's `proposal`). Pawlet never stores one by
// itself: the chat shows it as a card, and the user adds or edits it there.
struct ReminderProposal
{
    // The kinds of repeat, in the order of the reminders' own (RecurrenceType).
    enum class Repeat
    {
        Once,
        EveryNHours,
        Daily,
        Weekly,
        YearlyBirthday,
    };
    // Ready to add; its moment has passed; or the arguments could not be read
    // (not a JSON object, no title, a `when` that is no local date and time, a
    // repeat Pawlet does not have, an interval that is no whole number of hours).
    enum class Status
    {
        Ready,
        Past,
        Unreadable,
    };

    Status status = Status::Unreadable;
    QString title;  // on one line, trimmed
    QDateTime when; // local time, whole minutes
    Repeat repeat = Repeat::Once;
    std::optional<qint64> intervalHours; // with EveryNHours only, 1 or more

    // Reads the model's arguments as of `now`: a `when` strictly before it has passed.
    static ReminderProposal read(const QString &arguments, const QDateTime &now);

    // "Stretch — today 14:20, once"; empty when unreadable.
    QString summary(const QDateTime &now) const;
    // What the pet says once a reminder from the chat is added: "*wags tail* Added: Stretch, today 14:20."
    static QString addedNote(const QString &title, const QDateTime &when, const QDateTime &now);
    // "today 14:20", "tomorrow 9:05", "5/3/2026 9:05", in local time.
    static QString momentText(const QDateTime &when, const QDateTime &now);

    bool operator==(const ReminderProposal &) const = default;

    Q_DECLARE_TR_FUNCTIONS(ReminderProposal)
};
