#pragma once

#include <QByteArray>
#include <QString>

// Desktop Entry files (freedesktop.org): the autostart entry is one.
namespace DesktopEntry {

// One argument of an Exec line, quoted so any path survives: inside double
// quotes with ", `, $ and \ escaped, % doubled (it starts field codes), and then
// written as a key-file string value (\ doubled again, newlines as \n).
QString execArgument(const QString &argument);

// The Exec value that starts `executable` with no arguments. GLib refuses an
// entry whose program path holds a % (it looks for the file before undoing
// %%), so such a path is started through /bin/sh instead.
QString execLine(const QString &executable);

// An autostart entry that starts `executable` at log-on.
QByteArray autostartEntry(const QString &name, const QString &executable, const QString &icon);

} // namespace DesktopEntry
