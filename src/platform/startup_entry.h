#pragma once

#include <QString>
#include <optional>

// The system's per-user list of programs started at log-on: an XDG autostart
// entry on Linux, a value under HKCU\...\Run on Windows. The entry is named
// after the application (its id where the system has one) and starts the
// executable given, with no arguments.
namespace StartupEntry {

// Why the entry could not be written or removed, in words for the user; nothing on success.
using Failure = std::optional<QString>;

// Adds the entry, or rewrites it to start `executable` (an absolute path).
Failure enable(const QString &executable);
// Removes the entry; an entry that is not there is no failure.
Failure disable();

// Where the entry lives: the file (Linux) or the registry value (Windows).
QString location();

} // namespace StartupEntry
