#include "avatar_picture.h"

#include "jpeg_header.h"
#include "picture_limits.h"
#include "png_box_reader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace {

int atLeastOne(double length)
{
    return std::max(1, int(std::lround(length)));
}

// A centred rectangle of `size` inside `outer`: a centred cut is the same
// whichever way the picture is later turned or mirrored.
QRect centred(QSize size, QSize outer)
{
    return QRect(QPoint((outer.width() - size.width()) / 2, (outer.height() - size.height()) / 2), size);
}

AvatarPicture failure(const QString &reason)
{
    return {QImage(), reason};
}

AvatarPicture readPng(PngBoxReader &png, QSize box, AvatarFit fit)
{
    if (png.size().isEmpty())
        return failure(png.error());
    const AvatarLayout layout = avatarLayout(png.size(), box, fit);
    // Never more output pixels than source pixels: a small picture is read whole
    // and only then enlarged.
    QImage image = png.read(layout.source, layout.target.boundedTo(layout.source.size()));
    if (image.isNull())
        return failure(png.error());
    if (image.size() != layout.target)
        image = image.scaled(layout.target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return {image, {}};
}

AvatarPicture readOther(const QString &path, QSize box, AvatarFit fit)
{
    // Qt's reader limits only the picture it hands back, which is small here;
    // what the JPEG decoder needs on the way is checked from the header.
    if (const auto jpeg = readJpegHeader(path)) {
        const QString refusal = PictureLimits::refusal(quint64(jpeg->size.width()),
                                                       quint64(jpeg->size.height()), jpeg->decoderBytes());
        if (!refusal.isEmpty())
            return failure(refusal);
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty())
        return failure(reader.errorString());
    // Clip and scale apply to the stored rows; the turn comes after them.
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const AvatarLayout layout = avatarLayout(turned ? stored.transposed() : stored, box, fit);
    const QRect clip = centred(turned ? layout.source.size().transposed() : layout.source.size(), stored);
    if (clip.size() != stored)
        reader.setClipRect(clip);
    reader.setScaledSize(turned ? layout.target.transposed() : layout.target);
    QImage image = reader.read();
    if (image.isNull())
        return failure(reader.errorString());
    if (image.size() != layout.target)
        image = image.scaled(layout.target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return {image.convertToFormat(QImage::Format_ARGB32_Premultiplied), {}};
}

} // namespace

AvatarLayout avatarLayout(QSize picture, QSize box, AvatarFit fit)
{
    if (picture.isEmpty() || box.isEmpty())
        return {};
    const double across = double(box.width()) / picture.width();
    const double down = double(box.height()) / picture.height();
    if (fit == AvatarFit::Contain) {
        const double scale = std::min(across, down);
        return {QRect(QPoint(), picture),
                QSize(atLeastOne(picture.width() * scale), atLeastOne(picture.height() * scale))};
    }
    const double scale = std::max(across, down);
    const QSize shown(std::min(picture.width(), atLeastOne(box.width() / scale)),
                      std::min(picture.height(), atLeastOne(box.height() / scale)));
    return {centred(shown, picture), box};
}

AvatarPicture readAvatarPicture(const QString &path, QSize box, AvatarFit fit)
{
    if (!QFileInfo(path).isFile())
        return failure(QCoreApplication::translate("AvatarPicture", "the file is not there"));
    PngBoxReader png(path);
    if (png.isPng())
        return readPng(png, box, fit);
    return readOther(path, box, fit);
}
