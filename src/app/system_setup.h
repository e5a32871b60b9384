#pragma once

#include <QCoroTask>
#include <functional>

class QQuickWindow;

// The desktop's services in the start-up order: the startup entry and the
// hotkey before the window, the tray once the window shows.
namespace SystemSetup {

// Brings the startup entry in line with the stored flag, then registers the hotkey.
QCoro::Task<void> prepare();

// The hotkey and the tray act on `window`; `exitCompletely` ends the program.
void attach(QQuickWindow *window, std::function<void()> exitCompletely);

// After the window's first show: the tray icon appears.
void showTray();

} // namespace SystemSetup
