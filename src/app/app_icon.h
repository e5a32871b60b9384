#pragma once

#include <QIcon>

// Pawlet's icon as the desktop knows it: the icon theme's entry under the
// application id, else the copy built into the program.
QIcon applicationIcon();
