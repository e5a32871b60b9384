#pragma once

#include "app_actions.h"
#include "app_owned.h"
#include "chat_session.h"
#include "hotkey_service.h"
#include "notification_service.h"
#include "pet_animation.h"
#include "pet_config.h"
#include "pet_presence.h"
#include "theme_provider.h"
#include "tray_service.h"
#include "window_service.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlApplicationEngine>
#include <memory>
#include <optional>

class ReminderAlerts;
class SingleInstance;

// Brings Pawlet up in its fixed order and keeps what start-up learnt.
class Application : public QObject
{
    Q_OBJECT
public:
    // The whole program: returns the process's exit status.
    static int run(int argc, char **argv);

    Application();
    ~Application() override;

private:
    QCoro::Task<void> start();
    // True when this is the only Pawlet on this data; otherwise the running one
    // has been asked to show its pet.
    bool becomeTheOnlyInstance();
    void createWindow();
    void startReminders();
    // The one way the program ends on purpose (tray, menu, `pawlet --quit`):
    // the window goes, the reminder worker finishes its check and stops, and
    // the process ends with status 0.
    void exitCompletely();
    // A failure the program cannot go on with: told on stderr and in a small
    // window, then the process ends with a non-zero status.
    void stopWithError(const QString &message);

    // Held for its whole run: a coroutine whose task is dropped is destroyed mid-way.
    std::optional<QCoro::Task<void>> m_startup;
    PetConfig m_config;
    bool m_onboardingCompleted = false;
    SingleInstance *m_instance = nullptr;

    // The services, in dependency order: each is made after, and goes before,
    // the ones it uses. They live exactly as long as the application object,
    // inside the QApplication's lifetime (the tray's widgets and the hotkey's X
    // connection need it).
    AppActions m_actions{nullptr};
    ThemeProvider m_theme{nullptr};
    PetAnimation m_petAnimation{nullptr};
    WindowService m_window{nullptr};
    PetPresence m_presence;
    NotificationService m_notifications;
    TrayService m_tray;
    HotkeyService m_hotkeys;
    ChatSession m_chat;
    // What QML singletons and the objects QML makes reach (see AppOwned).
    AppOwned<AppActions>::Hold m_actionsHeld{m_actions};
    AppOwned<ThemeProvider>::Hold m_themeHeld{m_theme};
    AppOwned<PetAnimation>::Hold m_petAnimationHeld{m_petAnimation};
    AppOwned<WindowService>::Hold m_windowHeld{m_window};
    AppOwned<PetPresence>::Hold m_presenceHeld{m_presence};
    AppOwned<HotkeyService>::Hold m_hotkeysHeld{m_hotkeys};
    AppOwned<ChatSession>::Hold m_chatHeld{m_chat};

    // Last, so they go first: the worker's alerts use the notifications and the
    // pet, and the QML engine binds to every service above.
    std::unique_ptr<ReminderAlerts> m_alerts;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};
