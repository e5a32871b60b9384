/*
 * Writes a date day-first, without padding, and a time with two-digit minutes.
 */
#include "reminder_texts.h"

QString dayText(const QDate &date)
{
    return QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QString clockText(const QTime &time)
{
    return QStringLiteral("%1:%2").arg(time.hour()).arg(time.minute(), 2, 10, QLatin1Char('0'));
}
