#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Where to put a window so that all of it can be seen: the stored place when it
// lies fully inside one screen, else the nearest place that does (a monitor was
// unplugged, the resolution shrank), so the pet is never out of reach.
QPoint visiblePosition(const QRect &wanted, const QList<QRect> &screens);
