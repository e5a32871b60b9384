#include "app_icon.h"

#include <QDir>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace {

// The sizes rendered into the resources (cmake/icons.cmake), each read from its
// PNG only when a window or the tray asks for it, and not kept: the desktop
// takes its own copy, and a decoded set would sit on the heap all day.
class BundledIconEngine final : public QIconEngine
{
public:
    BundledIconEngine()
    {
        for (const QString &file : QDir(folder()).entryList(QDir::Files))
            if (const int side = QFileInfo(file).baseName().toInt(); side > 0)
                m_sides.append(side);
        std::sort(m_sides.begin(), m_sides.end());
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : m_sides)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min({rendering(size), size.width(), size.height()});
        return m_sides.isEmpty() ? QSize() : QSize(side, side);
    }

    // The smallest rendering that covers the request, scaled down when it is
    // not exact; never scaled up beyond the largest.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize fits = actualSize(size, mode, state);
        if (fits.isEmpty())
            return {};
        QImage image(QStringLiteral("%1/%2.png").arg(folder()).arg(rendering(size)), "png");
        if (image.size() != fits)
            image = image.scaled(fits, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QIconEngine *clone() const override { return new BundledIconEngine(*this); }
    QString key() const override { return QStringLiteral("PawletBundledIcon"); }
    bool isNull() override { return m_sides.isEmpty(); }

private:
    static QString folder() { return QStringLiteral(":/app_icon"); }

    int rendering(const QSize &size) const
    {
        const int wanted = std::max(size.width(), size.height());
        const auto covering = std::lower_bound(m_sides.cbegin(), m_sides.cend(), wanted);
        return covering != m_sides.cend() ? *covering : m_sides.value(m_sides.size() - 1);
    }

    QList<int> m_sides;
};

} // namespace

QIcon applicationIcon()
{
    // The installed icon is found by name, so a theme that restyles it is
    // followed; a run from the build folder, or a desktop whose theme lacks it,
    // gets the same picture from the resources, in every rendered size.
    return QIcon::fromTheme(QStringLiteral(PAWLET_APP_ID), QIcon(new BundledIconEngine));
}
