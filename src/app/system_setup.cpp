/*
 * Wires the desktop services together in an order the callers keep: prepare before the window
 * exists, attach once it does, and showTray after its first show. attach gives the hotkey service
 * callbacks that act on the window through WindowService, and routes the tray's show and exit
 * signals to the same actions.
 */
#include "system_setup.h"

#include "app_actions.h"
#include "hotkey_service.h"
#include "launch_at_startup.h"
#include "notification_service.h"
#include "tray_service.h"
#include "window_service.h"

#include <QPointer>
#include <QQuickWindow>

QCoro::Task<void> SystemSetup::prepare(HotkeyService &hotkeys)
{
    LaunchAtStartup::init();
    co_await hotkeys.init();
}

void SystemSetup::attach(QQuickWindow *quickWindow, WindowService &service, HotkeyService &hotkeys,
                         TrayService &tray, AppActions &actions, std::function<void()> exitCompletely)
{
    // The QPointer turns null once the window is destroyed, so the visibility and focus callbacks
    // then answer false.
    const QPointer<QQuickWindow> window(quickWindow);
    hotkeys.setPetWindow({
        .isVisible = [window] { return window && window->isVisible(); },
        .isFocused = [window] { return window && window->isActive(); },
        .hide = [&service] { service.hide(); },
        .showAndFocus = [&service] { service.showAndFocus(); },
        .openChat =
            [&service, &actions] {
                service.showAndFocus();
                emit actions.chatRequested();
            },
    });
    QObject::connect(&tray, &TrayService::showRequested, &service, &WindowService::showAndFocus);
    // The window is the context object, so this connection ends if the window is destroyed first.
    QObject::connect(&tray, &TrayService::exitRequested, quickWindow, std::move(exitCompletely));
}

void SystemSetup::showTray(TrayService &tray, NotificationService &notifications)
{
    tray.init();
    notifications.useTrayIcon(tray.icon());
}
