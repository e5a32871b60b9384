#pragma once

#include <QLoggingCategory>
#include <QString>

// The program's log goes through Qt's logging, one category per feature
// ("pawlet.reminders", …), so QT_LOGGING_RULES can quiet or select any of them.
// Every line passes through `DebugLog::handleMessage`: debug and info lines go to
// standard output, warnings and worse to standard error, one line per message,
// no levels, no timestamps, and every secret registered here blanked out, so a
// message that happens to quote the API key (an error text, a URL) cannot leak it.
namespace DebugLog {

// Makes `handleMessage` the process's message handler; returns the one before.
QtMessageHandler install();
void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Registers a text that must never appear in the log.
void addSecret(const QString &secret);

// The line as it would be written.
QString redacted(const QString &line);

} // namespace DebugLog

// `qCDebug(lcX) << text` quotes a QString; the log writes texts as they are.
#define PAWLET_LOG(category) qCDebug(category).noquote()
#define PAWLET_WARN(category) qCWarning(category).noquote()

Q_DECLARE_LOGGING_CATEGORY(lcCommon)
