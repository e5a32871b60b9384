#pragma once

#include <QString>
#include <optional>

// What the pet window shows for a stored avatar path.
struct AvatarChoice
{
    enum class Kind
    {
        DefaultPet,       // no custom avatar, or its file is gone: the animation, standing still
        Image,            // the custom Image, moving with the pet's state
        DefaultPetMoving, // the file is there but is no image we can read: the animation, moving
    };
    Kind kind = Kind::DefaultPet;
    QString imagePath;

    static AvatarChoice forPath(const std::optional<QString> &path);
};
