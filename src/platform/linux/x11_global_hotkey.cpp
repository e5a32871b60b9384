#include "x11_global_hotkey.h"

#include "hotkey_keys.h"

#include <QCoreApplication>
#include <cstdlib>
#include <memory>
#include <xcb/xcb_keysyms.h>

namespace {

constexpr uint8_t badAccess = 10;              // XCB_ACCESS: another client holds the grab
constexpr xcb_keysym_t numLockKeysym = 0xff7f; // XK_Num_Lock
// The bits of a key event's state that are modifiers (the rest are buttons).
constexpr uint16_t modifierBits = 0xff;

struct KeySymbolsFree
{
    void operator()(xcb_key_symbols_t *symbols) const { xcb_key_symbols_free(symbols); }
};
using KeySymbols = std::unique_ptr<xcb_key_symbols_t, KeySymbolsFree>;

struct MallocFree
{
    void operator()(void *memory) const { std::free(memory); }
};

} // namespace

X11GlobalHotkey::X11GlobalHotkey(xcb_connection_t *connection)
    : m_connection(connection), m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
    // The connection closes with the application object, perhaps before this
    // service goes: let go while it is still open.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &X11GlobalHotkey::ungrab);
}

X11GlobalHotkey::~X11GlobalHotkey()
{
    if (!QCoreApplication::instance())
        return; // The connection is gone, and the server released our grabs with it.
    QCoreApplication::instance()->removeNativeEventFilter(this);
    ungrab();
}

QCoro::Task<GlobalHotkey::Result> X11GlobalHotkey::registerHotkey(QString key, QStringList modifiers)
{
    ungrab();
    co_return grab(key, modifiers);
}

QCoro::Task<void> X11GlobalHotkey::unregisterAll()
{
    ungrab();
    co_return;
}

GlobalHotkey::Result X11GlobalHotkey::grab(const QString &keyName, const QStringList &modifierNames)
{
    const HotkeyKeys::Key *key = HotkeyKeys::keyNamed(keyName);
    if (!key || key->x11Keysym == 0)
        return {Outcome::UnsupportedKey, QStringLiteral("X11 has no key \"%1\"").arg(keyName)};
    uint16_t wanted = 0;
    for (const QString &name : modifierNames) {
        const HotkeyKeys::Modifier *modifier = HotkeyKeys::modifierNamed(name);
        if (!modifier)
            return {Outcome::UnsupportedKey, QStringLiteral("X11 has no modifier \"%1\"").arg(name)};
        wanted |= modifier->x11Mask;
    }

    const KeySymbols symbols(xcb_key_symbols_alloc(m_connection));
    const std::unique_ptr<xcb_keycode_t, MallocFree> keycodes(
        xcb_key_symbols_get_keycode(symbols.get(), key->x11Keysym));
    if (!keycodes || *keycodes == XCB_NO_SYMBOL)
        return {Outcome::UnsupportedKey, QStringLiteral("no key of this keyboard gives \"%1\"").arg(keyName)};
    const xcb_keycode_t keycode = *keycodes;
    // A symbol found only on the shifted level ("+" on most layouts) needs Shift to be typed.
    if (xcb_key_symbols_get_keysym(symbols.get(), keycode, 0) != key->x11Keysym)
        wanted |= XCB_MOD_MASK_SHIFT;

    const uint16_t numLock = numLockMask();
    const uint16_t locks[] = {0, XCB_MOD_MASK_LOCK, numLock, uint16_t(XCB_MOD_MASK_LOCK | numLock)};
    QList<uint16_t> states;
    for (const uint16_t lock : locks) {
        if (!states.contains(wanted | lock))
            states << uint16_t(wanted | lock);
    }
    // owner_events false: the press goes to the root window even when one of
    // our own windows has the focus, so it acts the same everywhere.
    QList<xcb_void_cookie_t> cookies;
    for (const uint16_t state : states)
        cookies << xcb_grab_key_checked(m_connection, 0, m_root, state, keycode, XCB_GRAB_MODE_ASYNC,
                                        XCB_GRAB_MODE_ASYNC);
    m_keycode = keycode;
    m_modifiers = wanted;
    m_grabbedStates = states;

    Result result;
    for (const xcb_void_cookie_t cookie : cookies) {
        const std::unique_ptr<xcb_generic_error_t, MallocFree> error(xcb_request_check(m_connection, cookie));
        if (!error || !result.ok())
            continue;
        if (error->error_code == badAccess)
            result = {Outcome::Taken,
                      QStringLiteral("another program holds this combination (X11 BadAccess)")};
        else
            result = {Outcome::Unavailable,
                      QStringLiteral("the X server refused the grab (X11 error %1)").arg(error->error_code)};
    }
    if (!result.ok())
        ungrab(); // Releases only the states that were ours; the other program keeps its own.
    return result;
}

void X11GlobalHotkey::ungrab()
{
    for (const uint16_t state : std::as_const(m_grabbedStates))
        xcb_ungrab_key(m_connection, m_keycode, m_root, state);
    if (!m_grabbedStates.isEmpty())
        xcb_flush(m_connection);
    m_grabbedStates.clear();
    m_keycode = 0;
    m_held = false;
}

uint16_t X11GlobalHotkey::numLockMask() const
{
    const KeySymbols symbols(xcb_key_symbols_alloc(m_connection));
    const std::unique_ptr<xcb_keycode_t, MallocFree> numLock(
        xcb_key_symbols_get_keycode(symbols.get(), numLockKeysym));
    const std::unique_ptr<xcb_get_modifier_mapping_reply_t, MallocFree> mapping(
        xcb_get_modifier_mapping_reply(m_connection, xcb_get_modifier_mapping(m_connection), nullptr));
    if (!numLock || !mapping)
        return XCB_MOD_MASK_2;
    const xcb_keycode_t *table = xcb_get_modifier_mapping_keycodes(mapping.get());
    const int perModifier = mapping->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int i = 0; i < perModifier; ++i) {
            for (const xcb_keycode_t *code = numLock.get(); *code != XCB_NO_SYMBOL; ++code) {
                if (table[modifier * perModifier + i] == *code)
                    return uint16_t(1 << modifier);
            }
        }
    }
    return XCB_MOD_MASK_2;
}

bool X11GlobalHotkey::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (m_grabbedStates.isEmpty() || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const uint8_t type = event->response_type & ~0x80;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto *key = static_cast<const xcb_key_press_event_t *>(message);
    if (key->event != m_root || key->detail != m_keycode)
        return false;
    if (type == XCB_KEY_RELEASE) {
        m_held = false;
    } else if (m_grabbedStates.contains(uint16_t(key->state & modifierBits)) && !m_held) {
        m_held = true;
        emit pressed();
    }
    // Qt still sees the event: it takes the press's time for the window
    // activation that follows, so the window manager lets the pet have the focus.
    return false;
}
