#include "hotkey_manager.h"

#include "config_store.h"
#include "store_error.h"
#include "system_log.h"

#include <exception>

SystemHotkeyManager::Action SystemHotkeyManager::actionFor(const QString &mode, bool visible, bool focused)
{
    if (mode == QLatin1StringView("toggle_visibility"))
        return visible && focused ? Action::hide : Action::showAndFocus;
    return Action::openChat;
}

SystemHotkeyManager &SystemHotkeyManager::instance()
{
    static SystemHotkeyManager manager(GlobalHotkeyService::create());
    return manager;
}

SystemHotkeyManager::SystemHotkeyManager(std::unique_ptr<GlobalHotkeyService> service, QObject *parent)
    : QObject(parent), m_service(std::move(service))
{
    connect(m_service.get(), &GlobalHotkeyService::pressed, this, &SystemHotkeyManager::handlePress);
    connect(&m_inApp, &InAppShortcut::pressed, this, &SystemHotkeyManager::handlePress);
}

SystemHotkeyManager::~SystemHotkeyManager() = default;

QCoro::Task<void> SystemHotkeyManager::init()
{
    co_await m_service->unregisterAll();
    m_inApp.set(std::nullopt);

    std::optional<HotKey> stored;
    try {
        if (const std::optional<QString> json = ConfigStore().get().hotkeyJson)
            stored = HotKey::fromJson(*json);
    } catch (const StoreError &error) {
        PAWLET_WARN(lcSystem) << error.message();
    }
    // An unreadable stored hotkey stays in the store until a new one replaces it.
    m_current = stored ? *stored : HotKey::defaultHotKey();

    if (m_current->scope == HotKey::Scope::inApp) {
        m_inApp.set(m_current);
        m_registration = GlobalHotkeyService::Outcome::registered;
    } else {
        const GlobalHotkeyService::Result result =
            co_await m_service->registerHotKey(m_current->keyCode, m_current->modifiers);
        m_registration = result.outcome;
        if (!result.ok())
            PAWLET_LOG(lcSystem) << QStringLiteral("Failed to register hotkey: ") + result.detail;
    }
    emit changed();
}

QCoro::Task<void> SystemHotkeyManager::updateHotKey(HotKey hotKey)
{
    co_await m_service->unregisterAll();
    m_inApp.set(std::nullopt);
    m_current = hotKey;
    std::exception_ptr failure;
    try {
        PetConfig config = ConfigStore().get();
        config.hotkeyJson = hotKey.toJson();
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

void SystemHotkeyManager::handlePress()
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
    case Action::hide:
        m_window.hide();
        break;
    case Action::showAndFocus:
        m_window.showAndFocus();
        break;
    case Action::openChat:
        PAWLET_LOG(lcSystem) << QStringLiteral("Action: Open Chat Box");
        m_window.openChat();
        break;
    }
}
