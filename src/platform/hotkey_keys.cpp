/*
 * Holds one fixed table of hotkey keys and one of modifiers, each entry pairing a stored name with
 * its X11 and Windows codes, and answers lookups by name or by either system's code. Each lookup
 * is a linear scan that returns a pointer into a static table, so the pointer stays valid for the
 * program's life, and the first matching entry wins. A code of zero marks a system that lacks the
 * key, so code lookups refuse zero instead of matching such an entry. nameOfQtKey names letters,
 * digits and function keys from Qt's key code alone.
 */
#include "hotkey_keys.h"

#include "key_event_name.h"

#include <QString>
#include <algorithm>

namespace {

// In the order of the names the stored hotkey has always used; media keys last.
// Codes are written out so the table compiles on every system.
constexpr HotkeyKeys::Key keyTable[] = {
    {"hyper", 0xffed, 0x00},       // Hyper_L
    {"superKey", 0xffeb, 0x5B},    // Super_L, VK_LWIN
    {"fnLock", 0x0, 0x00},         // handled by the keyboard itself
    {"suspend", 0x1008ffa7, 0x00}, // XF86Suspend
    {"resume", 0x0, 0x00},
    {"sleep", 0x1008ff2f, 0x5F},  // XF86Sleep, VK_SLEEP
    {"wakeUp", 0x1008ff2b, 0x00}, // XF86WakeUp
    {"keyA", 0x61, 0x41},
    {"keyB", 0x62, 0x42},
    {"keyC", 0x63, 0x43},
    {"keyD", 0x64, 0x44},
    {"keyE", 0x65, 0x45},
    {"keyF", 0x66, 0x46},
    {"keyG", 0x67, 0x47},
    {"keyH", 0x68, 0x48},
    {"keyI", 0x69, 0x49},
    {"keyJ", 0x6a, 0x4A},
    {"keyK", 0x6b, 0x4B},
    {"keyL", 0x6c, 0x4C},
    {"keyM", 0x6d, 0x4D},
    {"keyN", 0x6e, 0x4E},
    {"keyO", 0x6f, 0x4F},
    {"keyP", 0x70, 0x50},
    {"keyQ", 0x71, 0x51},
    {"keyR", 0x72, 0x52},
    {"keyS", 0x73, 0x53},
    {"keyT", 0x74, 0x54},
    {"keyU", 0x75, 0x55},
    {"keyV", 0x76, 0x56},
    {"keyW", 0x77, 0x57},
    {"keyX", 0x78, 0x58},
    {"keyY", 0x79, 0x59},
    {"keyZ", 0x7a, 0x5A},
    {"digit1", 0x31, 0x31},
    {"digit2", 0x32, 0x32},
    {"digit3", 0x33, 0x33},
    {"digit4", 0x34, 0x34},
    {"digit5", 0x35, 0x35},
    {"digit6", 0x36, 0x36},
    {"digit7", 0x37, 0x37},
    {"digit8", 0x38, 0x38},
    {"digit9", 0x39, 0x39},
    {"digit0", 0x30, 0x30},
    {"enter", 0xff0d, 0x0D}, // Return
    {"escape", 0xff1b, 0x1B},
    {"backspace", 0xff08, 0x08},
    {"tab", 0xff09, 0x09},
    {"space", 0x20, 0x20},
    {"add", 0x2b, 0x00},          // plus; Windows has no key of its own for it
    {"minus", 0x2d, 0xBD},        // VK_OEM_MINUS
    {"numberSign", 0x23, 0x00},   // numbersign; on Windows it shares a key with others
    {"multiply", 0x2a, 0x00},     // asterisk
    {"equal", 0x3d, 0xBB},        // VK_OEM_PLUS, the =+ key
    {"bracketLeft", 0x5b, 0xDB},  // VK_OEM_4
    {"bracketRight", 0x5d, 0xDD}, // VK_OEM_6
    {"backslash", 0x5c, 0xDC},    // VK_OEM_5
    {"semicolon", 0x3b, 0xBA},    // VK_OEM_1
    {"quote", 0x27, 0xDE},        // apostrophe, VK_OEM_7
    {"backquote", 0x60, 0xC0},    // grave, VK_OEM_3
    {"comma", 0x2c, 0xBC},        // VK_OEM_COMMA
    {"period", 0x2e, 0xBE},       // VK_OEM_PERIOD
    {"slash", 0x2f, 0xBF},        // VK_OEM_2
    {"capsLock", 0xffe5, 0x14},
    {"f1", 0xffbe, 0x70},
    {"f2", 0xffbf, 0x71},
    {"f3", 0xffc0, 0x72},
    {"f4", 0xffc1, 0x73},
    {"f5", 0xffc2, 0x74},
    {"f6", 0xffc3, 0x75},
    {"f7", 0xffc4, 0x76},
    {"f8", 0xffc5, 0x77},
    {"f9", 0xffc6, 0x78},
    {"f10", 0xffc7, 0x79},
    {"f11", 0xffc8, 0x7A},
    {"f12", 0xffc9, 0x7B},
    {"printScreen", 0xff61, 0x2C}, // Print, VK_SNAPSHOT
    {"scrollLock", 0xff14, 0x91},
    {"pause", 0xff13, 0x13},
    {"insert", 0xff63, 0x2D},
    {"home", 0xff50, 0x24},
    {"pageUp", 0xff55, 0x21}, // Prior
    {"delete", 0xffff, 0x2E},
    {"end", 0xff57, 0x23},
    {"pageDown", 0xff56, 0x22}, // Next
    {"arrowRight", 0xff53, 0x27},
    {"arrowLeft", 0xff51, 0x25},
    {"arrowDown", 0xff54, 0x28},
    {"arrowUp", 0xff52, 0x26},
    {"numLock", 0xff7f, 0x90},
    {"numpadDivide", 0xffaf, 0x6F},
    {"numpadMultiply", 0xffaa, 0x6A},
    {"numpadSubtract", 0xffad, 0x6D},
    {"numpadAdd", 0xffab, 0x6B},
    {"numpadEnter", 0xff8d, 0x00}, // Windows reports it as Enter
    {"numpad1", 0xffb1, 0x61},
    {"numpad2", 0xffb2, 0x62},
    {"numpad3", 0xffb3, 0x63},
    {"numpad4", 0xffb4, 0x64},
    {"numpad5", 0xffb5, 0x65},
    {"numpad6", 0xffb6, 0x66},
    {"numpad7", 0xffb7, 0x67},
    {"numpad8", 0xffb8, 0x68},
    {"numpad9", 0xffb9, 0x69},
    {"numpad0", 0xffb0, 0x60},
    {"numpadDecimal", 0xffae, 0x6E},
    {"intlBackslash", 0x3c, 0xE2}, // less, the key beside left Shift; VK_OEM_102
    {"contextMenu", 0xff67, 0x5D}, // Menu, VK_APPS
    {"power", 0x1008ff2a, 0x00},   // XF86PowerOff
    {"numpadEqual", 0xffbd, 0x92}, // VK_OEM_NEC_EQUAL
    {"f13", 0xffca, 0x7C},
    {"f14", 0xffcb, 0x7D},
    {"f15", 0xffcc, 0x7E},
    {"f16", 0xffcd, 0x7F},
    {"f17", 0xffce, 0x80},
    {"f18", 0xffcf, 0x81},
    {"f19", 0xffd0, 0x82},
    {"f20", 0xffd1, 0x83},
    {"f21", 0xffd2, 0x84},
    {"f22", 0xffd3, 0x85},
    {"f23", 0xffd4, 0x86},
    {"f24", 0xffd5, 0x87},
    {"open", 0x1008ff6b, 0x00}, // XF86Open
    {"help", 0xff6a, 0x2F},
    {"select", 0xff60, 0x29},
    {"again", 0xff66, 0x00}, // Redo
    {"undo", 0xff65, 0x00},
    {"cut", 0x1008ff58, 0x00},   // XF86Cut
    {"copy", 0x1008ff57, 0x00},  // XF86Copy
    {"paste", 0x1008ff6d, 0x00}, // XF86Paste
    {"find", 0xff68, 0x00},
    {"audioVolumeMute", 0x1008ff12, 0xAD},    // XF86AudioMute
    {"audioVolumeDown", 0x1008ff11, 0xAE},    // XF86AudioLowerVolume
    {"audioVolumeUp", 0x1008ff13, 0xAF},      // XF86AudioRaiseVolume
    {"mediaPlayPause", 0x1008ff14, 0xB3},     // XF86AudioPlay
    {"mediaStop", 0x1008ff15, 0xB2},          // XF86AudioStop
    {"mediaTrackNext", 0x1008ff17, 0xB0},     // XF86AudioNext
    {"mediaTrackPrevious", 0x1008ff16, 0xB1}, // XF86AudioPrev
};

// Looked up only by name here; a zero in a column means that system has no such modifier, so "fn"
// has none on either.
constexpr HotkeyKeys::Modifier modifierTable[] = {
    {"capsLock", 0x0002, 0x0000}, // XCB_MOD_MASK_LOCK; Windows hotkeys ignore Caps Lock
    {"shift", 0x0001, 0x0004},    // XCB_MOD_MASK_SHIFT, MOD_SHIFT
    {"control", 0x0004, 0x0002},  // XCB_MOD_MASK_CONTROL, MOD_CONTROL
    {"alt", 0x0008, 0x0001},      // XCB_MOD_MASK_1, MOD_ALT
    {"meta", 0x0040, 0x0008},     // XCB_MOD_MASK_4 (Super), MOD_WIN
    {"fn", 0x0000, 0x0000},       // never reaches the system
};

// Returns a pointer to the first element that satisfies match, or null; the return type follows
// the table, so one template serves both keys and modifiers.
template<typename Table, typename Match> auto find(const Table &table, Match match) -> decltype(&table[0])
{
    const auto it = std::find_if(std::begin(table), std::end(table), match);
    return it == std::end(table) ? nullptr : &*it;
}

} // namespace

std::span<const HotkeyKeys::Key> HotkeyKeys::keys()
{
    // The span only views the static array: nothing is copied or owned, and it stays valid.
    return keyTable;
}

std::span<const HotkeyKeys::Modifier> HotkeyKeys::modifiers()
{
    return modifierTable;
}

const HotkeyKeys::Key *HotkeyKeys::keyNamed(QStringView name)
{
    // Compared against the Latin-1 names without building a QString; "KeyP" and "keyp" do not
    // match "keyP".
    return find(keyTable, [name](const Key &key) { return name == QLatin1StringView(key.name); });
}

const HotkeyKeys::Key *HotkeyKeys::keyForX11Keysym(quint32 keysym)
{
    // Zero marks keys X11 lacks, such as fnLock and resume; without this check a zero keysym would
    // return fnLock, the first such entry.
    if (keysym == 0)
        return nullptr;
    return find(keyTable, [keysym](const Key &key) { return key.x11Keysym == keysym; });
}

const HotkeyKeys::Key *HotkeyKeys::keyForWindowsVirtualKey(quint16 virtualKey)
{
    // Many entries carry zero for keys Windows cannot register; without this check a zero code
    // would return hyper, the first of them.
    if (virtualKey == 0)
        return nullptr;
    return find(keyTable, [virtualKey](const Key &key) { return key.windowsVirtualKey == virtualKey; });
}

const HotkeyKeys::Modifier *HotkeyKeys::modifierNamed(QStringView name)
{
    return find(modifierTable,
                [name](const Modifier &modifier) { return name == QLatin1StringView(modifier.name); });
}

QString HotkeyKeys::nameOfQtKey(int qtKey)
{
    // Qt's codes for letters and digits equal their upper-case ASCII characters, so Qt::Key_P
    // gives "keyP" and Qt::Key_7 gives "digit7".
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return QStringLiteral("key") + QChar(qtKey);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return QStringLiteral("digit") + QChar(qtKey);
    // Qt numbers F1 to F24 consecutively: Qt::Key_F5 gives 5 - 1 + 1 = 5, so "f5".
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return QStringLiteral("f%1").arg(qtKey - Qt::Key_F1 + 1);
    // Any other key has no name from its Qt code alone, and the empty string says so.
    return {};
}
