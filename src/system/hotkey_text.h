#pragma once

#include <QString>
#include <QStringList>

// How the program names a hotkey: "Ctrl + Alt + P". `keyCode` and `modifiers`
// use the stored names ("keyP"; "control", "alt", "shift", "meta", "capsLock",
// "fn"); an empty `keyCode` means no hotkey and reads "Not set". Modifiers
// always appear as Ctrl, Alt, Shift, then the system key, whatever their stored
// order; caps lock and fn add nothing.
QString formatHotkey(const QString &keyCode, const QStringList &modifiers);

// The modifiers alone, as they lead a hotkey's text ("Ctrl + Shift"); empty for none.
QString formatModifiers(const QStringList &modifiers);
