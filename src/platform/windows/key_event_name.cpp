#include "key_event_name.h"

#include "hotkey_keys.h"

#include <QKeyEvent>

QString HotkeyKeys::nameOfPressedKey(const QKeyEvent &event)
{
    // The virtual key names the physical key whatever the shift level gave.
    if (const Key *key = keyForWindowsVirtualKey(quint16(event.nativeVirtualKey())))
        return QLatin1StringView(key->name).toString();
    return nameOfQtKey(event.key());
}
