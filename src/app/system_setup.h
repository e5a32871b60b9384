#pragma once

#include <QCoroTask>
#include <functional>

class AppActions;
class HotkeyService;
class NotificationService;
class QQuickWindow;
class TrayService;
class WindowService;

// The desktop's services in the start-up order: the startup entry and the
// hotkey before the window, the tray once the window shows.
namespace SystemSetup {

// Brings the startup entry in line with the stored flag, then registers the hotkey.
QCoro::Task<void> prepare(HotkeyService &hotkeys);

// The hotkey and the tray act on `window` (through `service`); the hotkey's
// "Open AI Chat" is asked of the pages through `actions`; `exitCompletely` ends
// the program.
void attach(QQuickWindow *window, WindowService &service, HotkeyService &hotkeys, TrayService &tray,
            AppActions &actions, std::function<void()> exitCompletely);

// After the window's first show: the tray icon appears, and notifications may use it.
void showTray(TrayService &tray, NotificationService &notifications);

} // namespace SystemSetup
