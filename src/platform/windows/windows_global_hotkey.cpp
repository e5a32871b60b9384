#include "windows_global_hotkey.h"

#include "hotkey_keys.h"

#include <QCoreApplication>
#include <windows.h>

namespace {

// Ours alone among the thread's hotkeys (application ids are 0x0000–0xBFFF).
constexpr int hotkeyId = 0x5057;

} // namespace

std::unique_ptr<GlobalHotkey> GlobalHotkey::create()
{
    return std::make_unique<WindowsGlobalHotkey>();
}

WindowsGlobalHotkey::WindowsGlobalHotkey()
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowsGlobalHotkey::~WindowsGlobalHotkey()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    release();
}

QCoro::Task<GlobalHotkey::Result> WindowsGlobalHotkey::registerHotkey(QString keyName,
                                                                      QStringList modifierNames)
{
    release();
    const HotkeyKeys::Key *key = HotkeyKeys::keyNamed(keyName);
    if (!key || key->windowsVirtualKey == 0)
        co_return Result{Outcome::UnsupportedKey,
                         QStringLiteral("Windows has no hotkey for the key \"%1\"").arg(keyName)};
    // Holding the combination down must not repeat the action.
    UINT flags = MOD_NOREPEAT;
    for (const QString &name : std::as_const(modifierNames)) {
        const HotkeyKeys::Modifier *modifier = HotkeyKeys::modifierNamed(name);
        if (!modifier)
            co_return Result{Outcome::UnsupportedKey,
                             QStringLiteral("Windows has no modifier \"%1\"").arg(name)};
        flags |= modifier->windowsFlag;
    }
    if (!RegisterHotKey(nullptr, hotkeyId, flags, key->windowsVirtualKey)) {
        const DWORD error = GetLastError();
        if (error == ERROR_HOTKEY_ALREADY_REGISTERED)
            co_return Result{Outcome::Taken, QStringLiteral("another program holds this combination")};
        co_return Result{Outcome::Unavailable,
                         QStringLiteral("RegisterHotKey failed with error %1").arg(error)};
    }
    m_registered = true;
    co_return Result{};
}

QCoro::Task<void> WindowsGlobalHotkey::unregisterAll()
{
    release();
    co_return;
}

void WindowsGlobalHotkey::release()
{
    if (m_registered)
        UnregisterHotKey(nullptr, hotkeyId);
    m_registered = false;
}

bool WindowsGlobalHotkey::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "windows_generic_MSG")
        return false;
    const auto *msg = static_cast<const MSG *>(message);
    if (msg->message != WM_HOTKEY || msg->wParam != WPARAM(hotkeyId) || !m_registered)
        return false;
    emit pressed();
    return true;
}
