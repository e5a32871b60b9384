#include "fonts.h"

#include "app_theme.h"
#include "debug_log.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QStringList>
#include <utility>

namespace {

// The fonts are stored uncompressed in the program (common/CMakeLists.txt), so
// Qt reads them where they lie: no copy of their megabyte sits on the heap for
// the whole run, and only the parts FreeType reads are ever paged in.
int addFont(const QString &file)
{
    const QResource resource(QStringLiteral(":/assets/fonts/") + file);
    if (!resource.isValid())
        return -1;
    const QByteArray data =
        resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size())
            : resource.uncompressedData();
    return QFontDatabase::addApplicationFontFromData(data);
}

// The family name is read back from the font itself rather than assumed.
QString loadFamily(const QStringList &files)
{
    QString family;
    for (const QString &file : files) {
        const int id = addFont(file);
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

bool loadBundledFonts()
{
    static bool loaded = false;
    if (std::exchange(loaded, true))
        return false;
    const QString heading =
        loadFamily({QStringLiteral("Outfit_400Regular.ttf"), QStringLiteral("Outfit_500Medium.ttf"),
                    QStringLiteral("Outfit_600SemiBold.ttf"), QStringLiteral("Outfit_700Bold.ttf")});
    const QString body =
        loadFamily({QStringLiteral("Inter_400Regular.ttf"), QStringLiteral("Inter_500Medium.ttf"),
                    QStringLiteral("Inter_600SemiBold.ttf")});
    AppTheme::setFontFamilies(heading, body);
    return true;
}
