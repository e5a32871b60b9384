#pragma once

#include <QCoroTask>
#include <QImage>
#include <QPoint>
#include <QRasterWindow>
#include <optional>

// A full-screen window over a frozen picture of the screen, where the user drags
// out the rectangle to send. Mouse release or Enter confirms; Esc, a right click
// or closing the window abandons.
class RegionSelector : public QRasterWindow
{
    Q_OBJECT

public:
    RegionSelector(const QImage &frozen, QScreen *screen);

    // Shows the overlay on `screen` and completes with the chosen rectangle in
    // the picture's own pixels, or nothing when the user abandoned it.
    static QCoro::Task<std::optional<QRect>> choose(const QImage &frozen, QScreen *screen);

    // The selection in the picture's pixels (empty while nothing is chosen).
    QRect selectionInImage() const;

signals:
    void finished(bool confirmed);

protected:
    void paintEvent(QPaintEvent *) override;
    void exposeEvent(QExposeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    QRect selection() const; // in window coordinates
    void finish(bool confirmed);

    QImage m_frozen;
    QPoint m_anchor;
    QPoint m_current;
    bool m_dragging = false;
    bool m_done = false;
    bool m_grabbed = false;
};
