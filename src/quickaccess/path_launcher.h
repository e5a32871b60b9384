#pragma once

#include "path_opener.h"

#include <QString>

// Opens a shortcut's target: starts a program, or shows a folder or document
// with the desktop's default handler. A failure is written to the debug log
// and never reaches the caller; an empty path does nothing.
class PathLauncher
{
public:
    static void launch(const QString &path);
    // The same, with the desktop handler given (tests pass their own).
    static void launch(const QString &path, PathOpener::DesktopHandler &desktop);
};

// The last component of a path as the user sees it: what follows the last
// backslash or slash, so a Windows path reads the same on every system. A path
// that ends with a separator (a disk's root) gives the empty text.
QString pathBasename(const QString &path);
