#include "key_event_name.h"

#include "hotkey_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <cstdlib>
#include <memory>
#include <xcb/xcb_keysyms.h>

namespace {

QString nameFromKeycode(xcb_connection_t *connection, xcb_keycode_t keycode)
{
    const std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> symbols(
        xcb_key_symbols_alloc(connection), &xcb_key_symbols_free);
    // The unshifted level first ("1", not "!"); the keypad's digits live on the
    // second level, behind Home, End and the arrows.
    for (const int level : {0, 1}) {
        if (const HotkeyKeys::Key *key =
                HotkeyKeys::keyForX11Keysym(xcb_key_symbols_get_keysym(symbols.get(), keycode, level)))
            return QLatin1StringView(key->name).toString();
    }
    return {};
}

} // namespace

QString HotkeyKeys::nameOfPressedKey(const QKeyEvent &event)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (connection && event.nativeScanCode() != 0)
        return nameFromKeycode(connection, xcb_keycode_t(event.nativeScanCode()));
    // Elsewhere (Wayland) the native code is the keysym of the level pressed.
    quint32 keysym = event.nativeVirtualKey();
    if (keysym >= 'A' && keysym <= 'Z')
        keysym += 'a' - 'A';
    if (const Key *key = keyForX11Keysym(keysym))
        return QLatin1StringView(key->name).toString();
    return nameOfQtKey(event.key());
}
