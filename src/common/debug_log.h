#pragma once

#include <QString>

// The program's debug log: single lines on standard output, no levels, no
// timestamps. Every secret registered here is blanked out of every line, so a
// message that happens to quote the API key (an error text, a URL) cannot leak it.
namespace DebugLog {

void write(const QString &line);

// Registers a text that must never appear in the log.
void addSecret(const QString &secret);

// The line as it would be written, for tests.
QString redacted(const QString &line);

} // namespace DebugLog
