/*
 * Formats the moment the model is told it is. The C locale keeps the weekday name the same
 * whatever the user's language, offsetText builds the "±HH:MM" suffix, and textFor fills in the
 * clock and the system zone when the options leave them unset.
 */
#include "ai_now.h"

#include <QLocale>

namespace {

// "+01:00", "-03:30", "+00:00".
QString offsetText(int seconds)
{
    const QChar sign = seconds < 0 ? u'-' : u'+';
    // Works from the absolute value in whole minutes: -12600 seconds gives 210 minutes, printed as
    // "-03:30".
    const int minutes = std::abs(seconds) / 60;
    return sign + QStringLiteral("%1:%2")
                      .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                      .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QString AiNow::text(const QDateTime &now, const QTimeZone &zone)
{
    const QDateTime local = now.toTimeZone(zone);
    // The offset is taken at `now` itself, so a zone on summer time shows its summer offset.
    return QStringLiteral("Now: %1, %2 (%3, UTC%4)")
        .arg(local.toString(QStringLiteral("yyyy-MM-ddTHH:mm")),
             QLocale::c().dayName(local.date().dayOfWeek(), QLocale::LongFormat),
             QString::fromUtf8(zone.id()), offsetText(zone.offsetFromUtc(now)));
}

QString AiNow::textFor(const AiStreamOptions &options)
{
    return text(options.now.value_or(QDateTime::currentDateTime()),
                options.zone.value_or(QTimeZone::systemTimeZone()));
}
