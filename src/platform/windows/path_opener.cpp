#include "path_opener.h"

#include "path_opener_process.h"

#include <QDir>

namespace {

// Explorer opens a folder in a window and a document with its associated program.
class Explorer : public PathOpener::DesktopHandler
{
public:
    PathOpener::Failure open(const QString &path) override
    {
        return PathOpener::startDetached(QStringLiteral("explorer"), {QDir::toNativeSeparators(path)});
    }
};

} // namespace

PathOpener::DesktopHandler &PathOpener::systemDesktop()
{
    static Explorer explorer;
    return explorer;
}

PathOpener::Failure PathOpener::open(const QString &path, DesktopHandler &desktop)
{
    if (path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        return startDetached(path, {});
    return desktop.open(path);
}
