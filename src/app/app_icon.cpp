#include "app_icon.h"

#include <QDir>

QIcon applicationIcon()
{
    // The installed icon is found by name, so a theme that restyles it is
    // followed; a run from the build folder, or a desktop whose theme lacks it,
    // gets the same picture from the resources, in every rendered size.
    QIcon bundled;
    const QDir sizes(QStringLiteral(":/app_icon"));
    for (const QString &file : sizes.entryList({QStringLiteral("*.png")}, QDir::Files))
        bundled.addFile(sizes.filePath(file));
    return QIcon::fromTheme(QStringLiteral(PAWLET_APP_ID), bundled);
}
