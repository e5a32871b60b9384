#include "hotkey_service.h"

#include "config_store.h"
#include "store_error.h"
#include "system_log.h"

#include <exception>

HotkeyService::Action HotkeyService::actionFor(const QString &mode, bool visible, bool focused)
{
    if (mode == QLatin1StringView("toggle_visibility"))
        return visible && focused ? Action::Hide : Action::ShowAndFocus;
    return Action::OpenChat;
}

HotkeyService::HotkeyService(std::unique_ptr<GlobalHotkey> service, QObject *parent)
    : QObject(parent), m_service(std::move(service))
{
    connect(m_service.get(), &GlobalHotkey::pressed, this, &HotkeyService::handlePress);
    connect(&m_inApp, &InAppShortcut::pressed, this, &HotkeyService::handlePress);
}

HotkeyService::~HotkeyService() = default;

QCoro::Task<void> HotkeyService::init()
{
    co_await m_service->unregisterAll();
    m_inApp.set(std::nullopt);

    std::optional<Hotkey> stored;
    try {
        if (const std::optional<QString> json = ConfigStore().get().hotkeyJson)
            stored = Hotkey::fromJson(*json);
    } catch (const StoreError &error) {
        PAWLET_WARN(lcSystem) << error.message();
    }
    // An unreadable stored hotkey stays in the store until a new one replaces it.
    m_current = stored ? *stored : Hotkey::defaultHotkey();

    if (m_current->scope == Hotkey::Scope::InApp) {
        m_inApp.set(m_current);
        m_registration = GlobalHotkey::Outcome::Registered;
    } else {
        const GlobalHotkey::Result result =
            co_await m_service->registerHotkey(m_current->keyCode, m_current->modifiers);
        m_registration = result.outcome;
        if (!result.ok())
            PAWLET_LOG(lcSystem) << QStringLiteral("Failed to register hotkey: ") + result.detail;
    }
    emit changed();
}

QCoro::Task<void> HotkeyService::updateHotkey(Hotkey hotkey)
{
    co_await m_service->unregisterAll();
    m_inApp.set(std::nullopt);
    m_current = hotkey;
    std::exception_ptr failure;
    try {
        PetConfig config = ConfigStore().get();
        config.hotkeyJson = hotkey.toJson();
        ConfigStore().put(config);
    } catch (const StoreError &) {
        failure = std::current_exception();
    }
    // Either way the stored hotkey is registered again: a failed write keeps the
    // old combination working instead of leaving none.
    co_await init();
    if (failure)
        std::rethrow_exception(failure);
}

void HotkeyService::handlePress()
{
    if (m_suspended || !m_window.isVisible)
        return;
    // Read at every press, so a mode chosen in the settings acts at the next one.
    QString mode = PetConfig().hotkeyMode;
    try {
        mode = ConfigStore().get().hotkeyMode;
    } catch (const StoreError &error) {
        PAWLET_WARN(lcSystem) << error.message();
    }
    switch (actionFor(mode, m_window.isVisible(), m_window.isFocused())) {
    case Action::Hide:
        m_window.hide();
        break;
    case Action::ShowAndFocus:
        m_window.showAndFocus();
        break;
    case Action::OpenChat:
        PAWLET_LOG(lcSystem) << QStringLiteral("Action: Open Chat Box");
        m_window.openChat();
        break;
    }
}
