#include "system_setup.h"

#include "hotkey_service.h"
#include "launch_at_startup.h"
#include "notification_service.h"
#include "tray_service.h"
#include "window_service.h"

#include <QPointer>
#include <QQuickWindow>

QCoro::Task<void> SystemSetup::prepare()
{
    LaunchAtStartup::init();
    co_await HotkeyService::instance().init();
}

void SystemSetup::attach(QQuickWindow *quickWindow, std::function<void()> exitCompletely)
{
    WindowService &service = WindowService::instance();
    const QPointer<QQuickWindow> window(quickWindow);
    HotkeyService::instance().setPetWindow({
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
    TrayService &tray = TrayService::instance();
    QObject::connect(&tray, &TrayService::showRequested, &service, &WindowService::showAndFocus);
    QObject::connect(&tray, &TrayService::exitRequested, quickWindow, std::move(exitCompletely));
}

void SystemSetup::showTray()
{
    TrayService::instance().init();
    NotificationService::instance().useTrayIcon(TrayService::instance().icon());
}
