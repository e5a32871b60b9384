#pragma once

#include <QString>
#include <optional>

// What the pet window shows for a stored avatar path.
struct AvatarChoice
{
    enum class Kind
    {
        defaultPet,       // no custom avatar, or its file is gone: the animation, standing still
        image,            // the custom image, moving with the pet's state
        defaultPetMoving, // the file is there but is no image we can read: the animation, moving
    };
    Kind kind = Kind::defaultPet;
    QString imagePath;

    static AvatarChoice forPath(const std::optional<QString> &path);
};
