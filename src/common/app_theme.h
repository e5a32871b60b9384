#pragma once

#include "theme_data.h"

#include <QString>

namespace AppTheme {

// Each call builds a new look with the fonts as loaded at that moment.
ThemeData lightTheme();
ThemeData darkTheme();

// Family names the looks use: read back from the bundled fonts once they are
// loaded, or the system's default family when they could not be.
void setFontFamilies(const QString &heading, const QString &body);

} // namespace AppTheme
