#include "fullscreen_rule.h"

#include <QMargins>
#include <limits>

namespace {

// The screen's size comes from Qt in device-independent pixels, which a
// fractional scale rounds: its device-pixel size may be a pixel off.
constexpr int roundingSlack = 2;

qint64 squaredDistance(const QRect &rect, QPoint point)
{
    const qint64 dx = point.x() < rect.left()    ? rect.left() - point.x()
                      : point.x() > rect.right() ? point.x() - rect.right()
                                                 : 0;
    const qint64 dy = point.y() < rect.top()      ? rect.top() - point.y()
                      : point.y() > rect.bottom() ? point.y() - rect.bottom()
                                                  : 0;
    return dx * dx + dy * dy;
}

} // namespace

std::optional<QRect> FullScreenRule::petScreen(const QList<QRect> &screens, QPoint petCentre)
{
    std::optional<QRect> nearest;
    qint64 nearestDistance = std::numeric_limits<qint64>::max();
    for (const QRect &screen : screens) {
        const qint64 distance = squaredDistance(screen, petCentre);
        if (distance < nearestDistance) {
            nearest = screen;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool FullScreenRule::fullScreenOverPet(const Scene &scene)
{
    if (!scene.active || !scene.active->fullScreenState)
        return false;
    // The pet itself full screen (a flow grown over the screen) hides nothing.
    if (scene.petWindow != 0 && scene.active->id == scene.petWindow)
        return false;
    const std::optional<QRect> screen = petScreen(scene.screens, scene.petCentre);
    if (!screen)
        return false;
    // A full-screen window on another screen leaves the pet's screen free; one
    // spanning several screens covers them all.
    const QMargins slack(roundingSlack, roundingSlack, roundingSlack, roundingSlack);
    return scene.active->geometry.contains(screen->marginsRemoved(slack));
}
