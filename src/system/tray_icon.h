#pragma once

#include <QIcon>

// The picture in the tray: the program's own icon (the window icon) once it has
// one, else a paw drawn here.
QIcon trayIcon();
