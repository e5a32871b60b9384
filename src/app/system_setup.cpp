#include "system_setup.h"

#include "hotkey_manager.h"
#include "notification_manager.h"
#include "startup_manager.h"
#include "tray_manager.h"
#include "window_service.h"

#include <QPointer>
#include <QQuickWindow>

QCoro::Task<void> SystemSetup::prepare()
{
    SystemStartupManager::init();
    co_await SystemHotkeyManager::instance().init();
}

void SystemSetup::attach(QQuickWindow *quickWindow, std::function<void()> exitCompletely)
{
    WindowService &service = WindowService::instance();
    const QPointer<QQuickWindow> window(quickWindow);
    SystemHotkeyManager::instance().setPetWindow({
        .isVisible = [window] { return window && window->isVisible(); },
        .isFocused = [window] { return window && window->isActive(); },
        .hide = [&service] { service.hide(); },
        .showAndFocus = [&service] { service.showAndFocus(); },
        .openChat =
            [&service, window] {
                service.showAndFocus();
                // Main.qml opens the chat over the pet, unless another page is open.
                QMetaObject::invokeMethod(window, "openChat");
            },
    });
    SystemTrayManager &tray = SystemTrayManager::instance();
    QObject::connect(&tray, &SystemTrayManager::showRequested, &service, &WindowService::showAndFocus);
    QObject::connect(&tray, &SystemTrayManager::exitRequested, quickWindow, std::move(exitCompletely));
}

void SystemSetup::showTray()
{
    SystemTrayManager::instance().init();
    SystemNotificationManager::instance().useTrayIcon(SystemTrayManager::instance().icon());
}
