#pragma once

class QWindow;

// Keeps the window out of the taskbar and the pager. Qt's Tool flag makes it a
// utility window, which most panels skip, but only the explicit state is a
// promise; it must be set again before every show, as the window manager drops
// it when the window is withdrawn.
namespace WindowHints {

void skipTaskbar(QWindow *window);

} // namespace WindowHints
