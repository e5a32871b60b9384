#include "avatar_choice.h"

#include <QFileInfo>
#include <QImageReader>

AvatarChoice AvatarChoice::forPath(const std::optional<QString> &path)
{
    if (!path || !QFileInfo(*path).isFile())
        return {};
    // Reads the header only: cheap enough for every rebuild. A file whose body is
    // broken is caught when the image fails to load, with the same outcome.
    QImageReader reader(*path);
    if (!reader.canRead())
        return {Kind::Unreadable, *path};
    return {Kind::Image, *path};
}
