#pragma once

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <optional>

// Quiet hours: every day from `from` to `to`, wall-clock minutes after local
// midnight; the range runs past midnight when `to` comes first. Equal ends make
// an empty range, that is no quiet hours at all.
struct QuietHours
{
    int from = 0;
    int to = 0;

    bool isEmpty() const { return from == to; }

    // When quiet hours hold at `now` in `zone`, the moment they end; nothing when
    // they do not. On a night the clocks change, an end (or a start) the clocks
    // skip comes when they skip it, and one they pass twice counts the first time,
    // so quiet hours never end twice in one night.
    std::optional<QDateTime> endIfQuiet(const QDateTime &now, const QTimeZone &zone) const;

    // The first moment of `day` in `zone` whose clock reads `minute` (minutes after
    // midnight), or the moment the clocks jump past it on a day they skip it.
    static QDateTime wallClockMoment(const QDate &day, int minute, const QTimeZone &zone);
};
