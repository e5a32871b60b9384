#include "region_selector.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

// A click without a drag is not a choice: the user keeps selecting.
constexpr int smallestSide = 2;
const QColor dim(0, 0, 0, 110);
const QColor edge(0, 255, 204);

void drawLabel(QPainter &painter, const QString &text, QPoint at, const QRect &bounds)
{
    const QFontMetrics metrics(painter.font());
    QRect box = metrics.boundingRect(text).adjusted(-8, -4, 8, 4);
    box.moveTopLeft(at);
    // Keep the label on the screen whatever corner the selection is in.
    box.moveLeft(std::clamp(box.left(), bounds.left(), bounds.right() - box.width()));
    box.moveTop(std::clamp(box.top(), bounds.top(), bounds.bottom() - box.height()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 190));
    painter.drawRoundedRect(box, 4, 4);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, text);
}

} // namespace

RegionSelector::RegionSelector(const QImage &frozen, QScreen *screen) : m_frozen(frozen)
{
    // Above everything, the always-on-top pet and other programs' popups
    // included, without waiting for the window manager to agree.
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
    setTitle(QCoreApplication::translate("RegionSelector", "Select a screen region"));
    setCursor(Qt::CrossCursor);
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
}

QCoro::Task<std::optional<QRect>> RegionSelector::choose(const QImage &frozen, QScreen *screen)
{
    RegionSelector overlay(frozen, screen);
    overlay.showFullScreen();
    const bool confirmed = co_await qCoro(&overlay, &RegionSelector::finished);
    const QRect chosen = overlay.selectionInImage();
    if (!confirmed || chosen.isEmpty())
        co_return std::nullopt;
    co_return chosen;
}

QRect RegionSelector::selection() const
{
    const QPoint topLeft(std::min(m_anchor.x(), m_current.x()), std::min(m_anchor.y(), m_current.y()));
    const QSize size(std::abs(m_current.x() - m_anchor.x()), std::abs(m_current.y() - m_anchor.y()));
    return QRect(topLeft, size);
}

QRect RegionSelector::selectionInImage() const
{
    const QRect chosen = selection();
    if (chosen.width() < smallestSide || chosen.height() < smallestSide || width() <= 0 || height() <= 0)
        return {};
    // The picture holds device pixels; the window is laid out in logical ones.
    const qreal sx = qreal(m_frozen.width()) / width();
    const qreal sy = qreal(m_frozen.height()) / height();
    const QRect scaled(qRound(chosen.x() * sx), qRound(chosen.y() * sy), qRound(chosen.width() * sx),
                       qRound(chosen.height() * sy));
    return scaled.intersected(m_frozen.rect());
}

void RegionSelector::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area(QPoint(0, 0), size());
    painter.drawImage(area, m_frozen);
    const QRect chosen = selection();
    const bool choosing = chosen.width() > 0 && chosen.height() > 0;
    painter.setClipRegion(choosing ? QRegion(area).subtracted(chosen) : QRegion(area));
    painter.fillRect(area, dim);
    painter.setClipping(false);
    if (!choosing) {
        const QString hint = QCoreApplication::translate(
            "RegionSelector", "Drag to select a region. Enter or releasing the mouse confirms, Esc cancels.");
        const QFontMetrics metrics(painter.font());
        drawLabel(painter, hint, QPoint((width() - metrics.horizontalAdvance(hint)) / 2, 24), area);
        return;
    }
    painter.setPen(QPen(edge, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(chosen.adjusted(0, 0, -1, -1));
    // The size that will be sent: the picture's pixels, not the window's.
    const QRect inImage = selectionInImage();
    const QString dimensions = QStringLiteral("%1 × %2").arg(inImage.width()).arg(inImage.height());
    drawLabel(painter, dimensions, chosen.topLeft() - QPoint(0, 26), area);
}

void RegionSelector::exposeEvent(QExposeEvent *event)
{
    QRasterWindow::exposeEvent(event);
    // A window the window manager does not manage is never given the focus:
    // the grabs bring it Esc, Enter and the drag.
    if (isExposed() && !m_grabbed) {
        m_grabbed = true;
        requestActivate();
        setKeyboardGrabEnabled(true);
        setMouseGrabEnabled(true);
    }
}

void RegionSelector::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        finish(false);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_anchor = m_current = event->position().toPoint();
    m_dragging = true;
    update();
}

void RegionSelector::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    m_current = event->position().toPoint();
    update();
}

void RegionSelector::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    m_current = event->position().toPoint();
    if (!selectionInImage().isEmpty())
        finish(true);
    else
        update();
}

void RegionSelector::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        finish(false);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!selectionInImage().isEmpty())
            finish(true);
        break;
    default:
        QRasterWindow::keyPressEvent(event);
    }
}

bool RegionSelector::event(QEvent *event)
{
    // Closed by the window manager (or anything else): nothing was chosen.
    if (event->type() == QEvent::Close)
        finish(false);
    return QRasterWindow::event(event);
}

void RegionSelector::finish(bool confirmed)
{
    if (m_done)
        return;
    m_done = true;
    setKeyboardGrabEnabled(false);
    setMouseGrabEnabled(false);
    hide();
    emit finished(confirmed);
}
