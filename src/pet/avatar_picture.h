#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// How a picture takes its box.
enum class AvatarFit
{
    Contain, // all of it, as large as the box allows, its shape kept (the pet)
    Cover,   // the whole box, its shape kept, the overflow cut off evenly on both sides (the preview)
};

// Which part of a picture is shown, and at what size in device pixels.
struct AvatarLayout
{
    QRect source;
    QSize target;

    bool operator==(const AvatarLayout &) const = default;
};

AvatarLayout avatarLayout(QSize picture, QSize box, AvatarFit fit);

struct AvatarPicture
{
    QImage image;  // premultiplied ARGB at exactly the size shown; null on failure
    QString error; // why there is none, in the program's words
};

// The one place an avatar is decoded, for the pet and for the preview alike:
// at the size shown (a picture far larger than its box never exists whole in
// memory), upright as the camera meant it (EXIF orientation), every PNG colour
// type, bit depth and interlacing as an image viewer shows it. PNGs go through
// PngBoxReader; anything else (JPEG) through QImageReader at the scaled size.
AvatarPicture readAvatarPicture(const QString &path, QSize box, AvatarFit fit);
