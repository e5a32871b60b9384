/*
 * Supplies the tray's icon. It prefers the application's window icon, and otherwise paints a paw
 * at several sizes so the tray can pick the size that fits.
 */
#include "tray_icon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

namespace {

QPixmap pawPicture(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawing uses a 64-unit square scaled to `side`, so the same coordinates serve every size. At
    // side 16, for example, the scale is 0.25.
    painter.scale(side / 64.0, side / 64.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x7C, 0x4D, 0xFF));
    painter.drawEllipse(QRectF(2, 2, 60, 60));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(20, 30, 24, 20)); // the pad
    for (const QPointF toe : {QPointF(14, 24), QPointF(24, 14), QPointF(40, 14), QPointF(50, 24)})
        painter.drawEllipse(toe, 5.5, 6.5);
    return pixmap;
}

} // namespace

QIcon trayIcon()
{
    const QIcon windowIcon = QGuiApplication::windowIcon();
    if (!windowIcon.isNull())
        return windowIcon;
    QIcon drawn;
    for (const int side : {16, 22, 24, 32, 48, 64})
        drawn.addPixmap(pawPicture(side));
    return drawn;
}
