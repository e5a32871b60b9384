#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A named part of a Lottie animation (one of its markers) and how to play it.
struct LottieSegment
{
    Q_GADGET
    QML_VALUE_TYPE(lottieSegment)
    Q_PROPERTY(QString marker MEMBER marker)
    Q_PROPERTY(bool startsAtOnce MEMBER startsAtOnce)
    Q_PROPERTY(bool loops MEMBER loops)
    Q_PROPERTY(double maxFps MEMBER maxFps)
public:
    QString marker;
    // False: the segment on screen first finishes its loop, so a change of mood never cuts a motion in half.
    bool startsAtOnce = false;
    // False: played once, then its last frame stays until the next segment.
    bool loops = true;
    // At most this many frames a second (the animation's own rate when 0 or higher);
    // a slower rate skips frames rather than slowing the motion down.
    double maxFps = 0;

    bool operator==(const LottieSegment &) const = default;
};
Q_DECLARE_METATYPE(LottieSegment)
