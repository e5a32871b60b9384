/*
 * Reads the arguments of a propose_reminder call into a ReminderProposal and renders proposals as
 * short text. read keeps whatever title and interval it parsed, but only leaves Unreadable once
 * the title, moment, repeat and, for EveryNHours, the interval are all valid. momentText, which
 * summary and addedNote share, phrases a moment relative to the local date of now.
 */
#include "reminder_proposal.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <cmath>

namespace {

using Repeat = ReminderProposal::Repeat;

// The names the tool declares, at their kind's value.
constexpr std::array<const char *, 5> repeatNames{"once", "every_n_hours", "daily", "weekly",
                                                  "yearly_birthday"};

std::optional<Repeat> repeatOf(const QJsonValue &value)
{
    // The index into repeatNames is the enum value, so "daily" at index 2 gives Repeat::Daily; a
    // value that is not a string becomes empty and matches nothing.
    for (std::size_t kind = 0; kind < repeatNames.size(); ++kind) {
        if (value.toString() == QLatin1String(repeatNames[kind]))
            return Repeat(kind);
    }
    return std::nullopt;
}

// A local date and time to the minute. A date alone is refused rather than
// read as midnight; an offset the model added anyway is honoured.
std::optional<QDateTime> momentOf(const QJsonValue &value)
{
    const QString text = value.toString().trimmed();
    // YYYY-MM-DD fills indices 0 to 9, so a T or a space at index 10 means a time follows; a bare
    // ten-character date is refused.
    const bool hasTime = text.size() > 10 && (text[10] == u'T' || text[10] == u' ');
    QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!hasTime || !moment.isValid())
        return std::nullopt;
    moment = moment.toLocalTime();
    // Seconds and milliseconds are dropped, so 14:20:45 becomes 14:20 in local time.
    return QDateTime(moment.date(), QTime(moment.time().hour(), moment.time().minute()));
}

// A whole number of hours, 1 or more; small local models sometimes write it as a string.
std::optional<qint64> hoursOf(const QJsonValue &value)
{
    // A value that is not a number gives -1, which the range check refuses; a string is instead
    // parsed as a whole number, so "6" passes and "6.5" fails.
    double hours = value.toDouble(-1);
    if (value.isString()) {
        bool ok = false;
        hours = double(value.toString().trimmed().toLongLong(&ok));
        if (!ok)
            return std::nullopt;
    }
    // A double such as 2.5 fails the floor test, and the upper bound keeps the conversion to
    // qint64 in range.
    if (hours < 1 || hours > 1e6 || hours != std::floor(hours))
        return std::nullopt;
    return qint64(hours);
}

QString repeatText(Repeat repeat, std::optional<qint64> hours)
{
    switch (repeat) {
    case Repeat::Once:
        return ReminderProposal::tr("once");
    case Repeat::EveryNHours:
        return ReminderProposal::tr("every %1 hour(s)").arg(hours.value_or(0));
    case Repeat::Daily:
        return ReminderProposal::tr("daily");
    case Repeat::Weekly:
        return ReminderProposal::tr("weekly");
    case Repeat::YearlyBirthday:
        return ReminderProposal::tr("yearly (birthday)");
    }
    Q_UNREACHABLE();
}

} // namespace

ReminderProposal ReminderProposal::read(const QString &arguments, const QDateTime &now)
{
    ReminderProposal proposal;
    const QJsonObject args = QJsonDocument::fromJson(arguments.toUtf8()).object();
    proposal.title = args.value(QLatin1String("title")).toString().simplified();
    const std::optional<QDateTime> when = momentOf(args.value(QLatin1String("when")));
    const QJsonValue repeatValue = args.value(QLatin1String("repeat"));
    // A model that leaves the repeat out means a single reminder.
    const std::optional<Repeat> repeat = repeatValue.isUndefined() ? Repeat::Once : repeatOf(repeatValue);
    if (repeat == Repeat::EveryNHours)
        proposal.intervalHours = hoursOf(args.value(QLatin1String("interval_hours")));
    // An unreadable proposal still carries the title and interval found, with when and repeat left
    // at their defaults.
    if (proposal.title.isEmpty() || !when || !repeat ||
        (repeat == Repeat::EveryNHours && !proposal.intervalHours))
        return proposal;
    proposal.when = *when;
    proposal.repeat = *repeat;
    // A moment equal to now is Ready; only one strictly earlier is Past.
    proposal.status = *when < now ? Status::Past : Status::Ready;
    return proposal;
}

QString ReminderProposal::momentText(const QDateTime &when, const QDateTime &now)
{
    const QDateTime local = when.toLocalTime();
    const QString clock =
        QStringLiteral("%1:%2").arg(local.time().hour()).arg(local.time().minute(), 2, 10, QLatin1Char('0'));
    // Days are counted between local calendar dates, not 24-hour spans: from 23:50 to 00:10 is one
    // day, giving "tomorrow 0:10".
    const qint64 days = now.toLocalTime().date().daysTo(local.date());
    if (days == 0)
        return tr("today %1").arg(clock);
    if (days == 1)
        return tr("tomorrow %1").arg(clock);
    const QDate date = local.date();
    // Any other day, earlier ones included, is written day/month/year with an unpadded hour.
    return QStringLiteral("%1/%2/%3 %4").arg(date.day()).arg(date.month()).arg(date.year()).arg(clock);
}

QString ReminderProposal::summary(const QDateTime &now) const
{
    if (status == Status::Unreadable)
        return {};
    return QStringLiteral("%1 — %2, %3").arg(title, momentText(when, now), repeatText(repeat, intervalHours));
}

QString ReminderProposal::addedNote(const QString &title, const QDateTime &when, const QDateTime &now)
{
    return tr("*wags tail* Added: %1, %2.").arg(title, momentText(when, now));
}
