#pragma once

#include <QString>
#include <QStringList>
#include <QtCore/qnamespace.h>
#include <optional>

// One hotkey as the program stores and registers it.
struct Hotkey
{
    enum class Scope
    {
        System,
        InApp
    };

    // A name of HotkeyKeys' table ("keyP").
    QString keyCode;
    // Modifier names ("control", "alt", …) in the order the hotkey lists them.
    QStringList modifiers;
    // Routes presses to their handler; any text, a UUID when we make one.
    QString identifier;
    Scope scope = Scope::System;

    // Ctrl+Alt+P, system-wide, with a fresh identifier at every call. Never stored by itself.
    static Hotkey defaultHotkey();

    // The stored form: compact JSON with the members keyCode, modifiers,
    // identifier, scope, in that order.
    QString toJson() const;
    // Reads the stored form. Nothing when it is not a JSON object, or names a key
    // or a modifier that does not exist (names are case-sensitive); a missing or
    // null identifier gets a fresh UUID, and any scope but "inapp" is "system".
    static std::optional<Hotkey> fromJson(const QString &json);

    bool operator==(const Hotkey &) const = default;
};

// The modifiers Qt reports for a key event, by their stored names, in the order
// the program writes them: control, alt, shift, meta.
QStringList modifierNames(Qt::KeyboardModifiers modifiers);
