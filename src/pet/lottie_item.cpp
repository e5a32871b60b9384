#include "lottie_item.h"

#include <QFile>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <cmath>
#include <rlottie.h>

namespace {

// Owns the textures of every frame; deleted by the scene graph on its own
// thread, which is where textures must be destroyed.
class FramesNode : public QSGSimpleTextureNode
{
public:
    std::vector<std::unique_ptr<QSGTexture>> textures;
};

QString localPath(const QUrl &url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

} // namespace

LottieItem::LottieItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LottieItem::advance);
}

LottieItem::~LottieItem() = default;

void LottieItem::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    m_animation.reset();
    m_frames.clear();
    QFile file(localPath(source));
    if (file.open(QIODevice::ReadOnly)) {
        // The cache key must be unique per document; rlottie keeps a global cache.
        m_animation = rlottie::Animation::loadFromData(file.readAll().toStdString(),
                                                       source.toString().toStdString(), "", false);
    }
    if (m_animation)
        m_frames.resize(m_animation->totalFrame());
    m_current = 0;
    invalidateFrames();
    updateTimer();
    emit sourceChanged();
}

void LottieItem::setPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    updateTimer();
    emit playingChanged();
}

void LottieItem::updateTimer()
{
    if (m_playing && m_animation && m_frames.size() > 1) {
        const double fps = m_animation->frameRate() > 0 ? m_animation->frameRate() : 30;
        m_timer.start(int(std::lround(1000.0 / fps)));
    } else {
        m_timer.stop();
    }
}

QSize LottieItem::pixelSize() const
{
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const int side = int(std::ceil(std::min(width(), height()) * dpr));
    return QSize(side, side);
}

LottieItem::Frame &LottieItem::ensureRendered(int frame)
{
    Frame &f = m_frames[size_t(frame)];
    if (f.rendered)
        return f;
    f.image = renderFrame(frame);
    f.hash = qHash(QByteArrayView(f.image.constBits(), f.image.sizeInBytes()));
    f.rendered = true;
    return f;
}

QImage LottieItem::renderFrame(int frame)
{
    const QSize size = pixelSize();
    if (!m_animation || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    rlottie::Surface surface(reinterpret_cast<uint32_t *>(image.bits()), size_t(size.width()),
                             size_t(size.height()), size_t(image.bytesPerLine()));
    m_animation->renderSync(size_t(frame), surface);
    return image;
}

void LottieItem::advance()
{
    const int next = (m_current + 1) % int(m_frames.size());
    const Frame &shown = ensureRendered(m_current);
    const size_t shownHash = shown.hash;
    const Frame &upcoming = ensureRendered(next);
    m_current = next;
    emit currentFrameChanged();
    // A still stretch of the loop costs nothing on screen.
    if (upcoming.hash != shownHash)
        update();
}

void LottieItem::invalidateFrames()
{
    for (Frame &f : m_frames)
        f = Frame{};
    m_texturesStale = true;
    update();
}

void LottieItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        invalidateFrames();
}

void LottieItem::releaseResources()
{
    // The scene graph is going away; textures go with the node, frames re-render on demand.
    for (Frame &f : m_frames)
        f = Frame{};
    m_texturesStale = true;
}

QSGNode *LottieItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<FramesNode *>(oldNode);
    if (!m_animation || m_frames.empty() || pixelSize().isEmpty()) {
        delete node;
        return nullptr;
    }
    if (node && m_texturesStale) {
        // New frames: the node and every texture it holds go together.
        delete node;
        node = nullptr;
    }
    if (!node) {
        node = new FramesNode;
        node->setOwnsTexture(false);
        node->setFiltering(QSGTexture::Linear);
        m_texturesStale = true;
    }
    if (m_texturesStale) {
        node->textures.resize(m_frames.size());
        m_texturesStale = false;
    }
    auto &texture = node->textures[size_t(m_current)];
    if (!texture) {
        Frame &frame = ensureRendered(m_current);
        if (frame.image.isNull()) // uploaded before, and the texture was lost since
            frame.image = renderFrame(m_current);
        texture.reset(window()->createTextureFromImage(frame.image));
        frame.image = QImage(); // the texture holds the pixels now
    }
    node->setTexture(texture.get());
    const QSize px = pixelSize();
    const qreal dpr = window()->effectiveDevicePixelRatio();
    const QSizeF logical(px.width() / dpr, px.height() / dpr);
    node->setRect(
        QRectF(QPointF((width() - logical.width()) / 2, (height() - logical.height()) / 2), logical));
    return node;
}
