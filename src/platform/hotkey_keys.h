#pragma once

#include <QStringView>
#include <QtGlobal>
#include <span>

// The keys and modifiers a global hotkey can name, under the names the stored
// hotkey uses ("keyP", "control"), with the code each system grabs them by.
// One table for every system, so a stored hotkey means the same key everywhere.
namespace HotkeyKeys {

struct Key
{
    const char *name;
    // X11 keysym (keysymdef.h, XF86keysym.h); 0: X11 has no such key.
    quint32 x11Keysym;
    // Windows virtual-key code (VK_*); 0: Windows cannot register it as a hotkey.
    quint16 windowsVirtualKey;
};

struct Modifier
{
    const char *name;
    // X11 modifier mask (XCB_MOD_MASK_*); 0: X11 has no modifier for it.
    quint16 x11Mask;
    // RegisterHotKey's MOD_* flag; 0: Windows has none.
    quint16 windowsFlag;
};

std::span<const Key> keys();
std::span<const Modifier> modifiers();

// Exact, case-sensitive lookups; null when nothing matches (or the code is 0).
const Key *keyNamed(QStringView name);
const Key *keyForX11Keysym(quint32 keysym);
const Key *keyForWindowsVirtualKey(quint16 virtualKey);
const Modifier *modifierNamed(QStringView name);

} // namespace HotkeyKeys
