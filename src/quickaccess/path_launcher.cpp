#include "path_launcher.h"

#include "quickaccess_log.h"

#include <QRegularExpression>

void PathLauncher::launch(const QString &path)
{
    launch(path, PathOpener::systemDesktop());
}

void PathLauncher::launch(const QString &path, PathOpener::DesktopHandler &desktop)
{
    if (path.isEmpty())
        return;
    if (const PathOpener::Failure failure = PathOpener::open(path, desktop))
        PAWLET_LOG(lcQuickAccess) << QStringLiteral("Error launching path ") + path + QStringLiteral(": ") +
                                         *failure;
}

QString pathBasename(const QString &path)
{
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    return path.split(separators).constLast();
}
