#pragma once

#include <QString>
#include <optional>

// What the pet window shows for a stored avatar path.
struct AvatarChoice
{
    enum class Kind
    {
        DefaultPet, // no custom avatar, or its file is gone: the animation, standing still
        Image,      // the custom image, moving with the pet's mood
        Unreadable, // the file is there but is no image we can read: the animation, standing still
    };
    Kind kind = Kind::DefaultPet;
    QString imagePath;

    static AvatarChoice forPath(const std::optional<QString> &path);
};
