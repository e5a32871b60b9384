#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// How the reminders pages write a day and a time of day, one form everywhere:
// "5/3/2026" and "9:05".
QString dayText(const QDate &date);
QString clockText(const QTime &time);
