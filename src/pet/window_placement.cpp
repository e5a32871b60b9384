/*
 * Computes a top-left position for a window rectangle. It is unchanged when no screens are given
 * or some screen wholly contains the rectangle. Otherwise it is clamped into the screen lying
 * closest to the rectangle's centre.
 */
#include "window_placement.h"

#include <algorithm>
#include <limits>

namespace {

// Squared distance from a point to a rectangle (0 inside it).
qint64 distanceSquared(const QPoint &p, const QRect &r)
{
    // Each axis distance is zero between the edges; e.g. x 50 against left 100 and right 199 gives
    // dx 50.
    const qint64 dx = p.x() < r.left() ? r.left() - p.x() : (p.x() > r.right() ? p.x() - r.right() : 0);
    const qint64 dy = p.y() < r.top() ? r.top() - p.y() : (p.y() > r.bottom() ? p.y() - r.bottom() : 0);
    return dx * dx + dy * dy;
}

int clampInto(int start, int length, int areaStart, int areaLength)
{
    // A window larger than the screen keeps its top-left corner on the screen.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

QPoint visiblePosition(const QRect &wanted, const QList<QRect> &screens)
{
    if (screens.isEmpty())
        return wanted.topLeft();
    for (const QRect &screen : screens)
        if (screen.contains(wanted))
            return wanted.topLeft();

    const QRect *nearest = &screens.first();
    qint64 best = std::numeric_limits<qint64>::max();
    for (const QRect &screen : screens) {
        const qint64 d = distanceSquared(wanted.center(), screen);
        // Strict comparison keeps the earliest screen on a tie, such as a centre lying inside two
        // overlapping screens.
        if (d < best) {
            best = d;
            nearest = &screen;
        }
    }
    return QPoint(clampInto(wanted.x(), wanted.width(), nearest->x(), nearest->width()),
                  clampInto(wanted.y(), wanted.height(), nearest->y(), nearest->height()));
}
