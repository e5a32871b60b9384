#pragma once

#include <QString>

class QKeyEvent;

namespace HotkeyKeys {

// The name (in HotkeyKeys' table) of the key that `event` pressed in one of our
// windows, as the key itself and not what the layout's shift level made of it:
// Shift+1 is "digit1", Shift+K "keyK". Empty when the table has no such key.
QString nameOfPressedKey(const QKeyEvent &event);

// The same from Qt's key code alone, for letters, digits and function keys: what
// is left when the system gave no native codes (synthesised events).
QString nameOfQtKey(int qtKey);

} // namespace HotkeyKeys
