/*
 * Turns picture dimensions and decoder memory into a translated refusal when either limit is
 * exceeded, otherwise empty.
 */
#include "picture_limits.h"

#include <QCoreApplication>

QString PictureLimits::refusal(quint64 width, quint64 height, quint64 decoderBytes)
{
    if (width * height > maxPixels || decoderBytes > maxDecoderBytes)
        return QCoreApplication::translate("PictureLimits", "the picture is too large (%1 × %2 pixels)")
            .arg(width)
            .arg(height);
    return {};
}
