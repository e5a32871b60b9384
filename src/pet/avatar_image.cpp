#include "avatar_image.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QScreen>
#include <QtConcurrent>
#include <cmath>

namespace {

// Cuts the corners off in the picture's own pixels (antialiased), so the
// software renderer, which clips only to rectangles, shows them too.
QImage withRoundedCorners(const QImage &image, qreal radius)
{
    if (radius <= 0 || image.isNull())
        return image;
    QImage rounded(image.size(), QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(), image.size()), radius, radius);
    painter.setClipPath(clip);
    painter.drawImage(0, 0, image);
    return rounded;
}

AvatarPicture decode(const QString &path, QSize box, AvatarFit fit, qreal radius)
{
    AvatarPicture picture = readAvatarPicture(path, box, fit);
    picture.image = withRoundedCorners(picture.image, radius);
    return picture;
}

} // namespace

AvatarImage::AvatarImage(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

AvatarImage::~AvatarImage()
{
    if (m_pending)
        m_pending->disconnect(this);
}

void AvatarImage::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    scheduleLoad();
}

void AvatarImage::setFit(Fit fit)
{
    if (fit == m_fit)
        return;
    m_fit = fit;
    emit fitChanged();
    scheduleLoad();
}

void AvatarImage::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    scheduleLoad();
}

void AvatarImage::componentComplete()
{
    QQuickItem::componentComplete();
    scheduleLoad();
}

void AvatarImage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        scheduleLoad();
    else
        update();
}

void AvatarImage::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        scheduleLoad();
}

qreal AvatarImage::pixelRatio() const
{
    if (window())
        return window()->effectiveDevicePixelRatio();
    return QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
}

void AvatarImage::scheduleLoad()
{
    // Several properties usually change together (a new item gets its source,
    // size and fit at once): one decoding for all of them.
    if (m_loadPending || !isComponentComplete())
        return;
    m_loadPending = true;
    QMetaObject::invokeMethod(this, &AvatarImage::load, Qt::QueuedConnection);
}

void AvatarImage::load()
{
    m_loadPending = false;
    if (m_pending) {
        m_pending->disconnect(this);
        m_pending = nullptr;
    }
    const QString path = m_source.isLocalFile() ? m_source.toLocalFile() : QString();
    if (path.isEmpty()) {
        m_image = QImage();
        m_textureStale = true;
        update();
        setStatus(m_source.isEmpty() ? Null : Error);
        return;
    }
    const qreal ratio = pixelRatio();
    const QSize box(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    if (box.isEmpty())
        return; // laid out later; the size change loads it then
    setStatus(Loading);
    auto *watcher = new QFutureWatcher<AvatarPicture>();
    m_pending = watcher;
    connect(watcher, &QFutureWatcherBase::finished, watcher, &QObject::deleteLater);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, ratio] {
        m_pending = nullptr;
        AvatarPicture picture = watcher->result();
        m_image = picture.image;
        m_image.setDevicePixelRatio(ratio);
        m_textureStale = true;
        update();
        setStatus(m_image.isNull() ? Error : Ready);
    });
    const AvatarFit fit = m_fit == Cover ? AvatarFit::Cover : AvatarFit::Contain;
    watcher->setFuture(QtConcurrent::run(decode, path, box, fit, m_radius * ratio));
}

void AvatarImage::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
}

void AvatarImage::releaseResources()
{
    // The window's scene graph went away; the next node needs a new texture.
    m_textureStale = true;
}

QSGNode *AvatarImage::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (m_image.isNull() || !window()) {
        delete oldNode;
        return nullptr;
    }
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (!node || m_textureStale) {
        // A new picture gets a new node: the old one goes with its texture.
        delete oldNode;
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setTexture(window()->createTextureFromImage(m_image));
        m_textureStale = false;
    }
    const QSizeF shown = m_image.deviceIndependentSize();
    // Whole pixels, so a picture drawn at its own size stays sharp.
    const QPointF at(std::round((width() - shown.width()) / 2), std::round((height() - shown.height()) / 2));
    node->setRect(QRectF(at, shown));
    node->setFiltering(QSGTexture::Linear);
    return node;
}
