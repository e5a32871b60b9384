#include "fonts.h"

#include "app_theme.h"
#include "debug_log.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace {

// The family name is read back from the font itself rather than assumed.
QString loadFamily(const QStringList &files)
{
    QString family;
    for (const QString &file : files) {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/") + file);
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            PAWLET_WARN(lcCommon) << QStringLiteral(
                                         "Pawlet could not load its font %1; using the system font instead.")
                                         .arg(file);
            continue;
        }
        family = families.first();
    }
    return family.isEmpty() ? QGuiApplication::font().family() : family;
}

} // namespace

void loadBundledFonts()
{
    const QString heading =
        loadFamily({QStringLiteral("Outfit_400Regular.ttf"), QStringLiteral("Outfit_500Medium.ttf"),
                    QStringLiteral("Outfit_600SemiBold.ttf"), QStringLiteral("Outfit_700Bold.ttf")});
    const QString body =
        loadFamily({QStringLiteral("Inter_400Regular.ttf"), QStringLiteral("Inter_500Medium.ttf"),
                    QStringLiteral("Inter_600SemiBold.ttf")});
    AppTheme::setFontFamilies(heading, body);
}
