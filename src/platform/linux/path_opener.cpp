#include "path_opener.h"
#include "path_opener_process.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

class XdgDesktop : public PathOpener::DesktopHandler
{
public:
    PathOpener::Failure open(const QString &path) override
    {
        if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            return std::nullopt;
        return QStringLiteral("the desktop has no program to open it");
    }
};

} // namespace

PathOpener::DesktopHandler &PathOpener::systemDesktop()
{
    static XdgDesktop desktop;
    return desktop;
}

PathOpener::Failure PathOpener::open(const QString &path, DesktopHandler &desktop)
{
    const QFileInfo target(path);
    // Handed to the desktop, a missing path would fail out of sight.
    if (!target.exists())
        return QStringLiteral("no such file or folder");
    // Absolute, so a bare name is never looked up in PATH instead.
    const QString absolute = target.absoluteFilePath();
    if (target.isFile() && target.isExecutable())
        return startDetached(absolute, {});
    return desktop.open(absolute);
}
