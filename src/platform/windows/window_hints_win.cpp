#include "window_hints.h"

// On Windows, Qt::Tool already keeps the window off the taskbar.
void WindowHints::skipTaskbar(QWindow *) {}
