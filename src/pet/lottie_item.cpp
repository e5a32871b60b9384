#include "lottie_item.h"

#include <QFile>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <algorithm>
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
    QFile file(localPath(source));
    if (file.open(QIODevice::ReadOnly)) {
        // The cache key must be unique per document; rlottie keeps a global cache.
        m_animation = rlottie::Animation::loadFromData(file.readAll().toStdString(),
                                                       source.toString().toStdString(), "", false);
    }
    show(segment());
    emit sourceChanged();
}

void LottieItem::setPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    // Nobody sees the loop end while nothing plays: the wanted segment takes over now.
    if (!playing && m_pending)
        show(*m_pending);
    updateTimer();
    emit playingChanged();
}

void LottieItem::setSegment(const LottieSegment &segment)
{
    if (segment == this->segment())
        return;
    if (segment == m_shown && !m_finished)
        m_pending.reset(); // wanted again before its loop ended: it just goes on
    else if (segment.startsAtOnce || !m_timer.isActive() || m_finished)
        show(segment);
    else
        m_pending = segment;
    emit segmentChanged();
}

LottieItem::Range LottieItem::rangeOf(const QString &marker) const
{
    if (!m_animation)
        return {};
    const int total = int(m_animation->totalFrame());
    if (!marker.isEmpty()) {
        const std::string name = marker.toStdString();
        for (const auto &[markerName, start, end] : m_animation->markers()) {
            // rlottie gives a marker's end as its start plus its duration: the
            // frame after its last, which a loop shows as its first again.
            if (markerName == name && start >= 0 && start < end && end <= total)
                return {start, end - start};
        }
    }
    return {0, total};
}

void LottieItem::show(const LottieSegment &segment)
{
    const bool markerChanged = segment.marker != m_shown.marker;
    m_shown = segment;
    m_pending.reset();
    m_range = rangeOf(segment.marker);
    m_position = 0;
    m_finished = false;
    invalidateFrames();
    updateTimer();
    emit currentFrameChanged();
    if (markerChanged)
        emit shownMarkerChanged();
}

int LottieItem::framesPerTick() const
{
    const double fps = m_animation && m_animation->frameRate() > 0 ? m_animation->frameRate() : 30;
    if (m_shown.maxFps <= 0 || m_shown.maxFps >= fps)
        return 1;
    return std::max(1, int(std::lround(fps / m_shown.maxFps)));
}

void LottieItem::updateTimer()
{
    if (m_playing && m_animation && m_range.count > 1 && !m_finished) {
        const double fps = m_animation->frameRate() > 0 ? m_animation->frameRate() : 30;
        m_timer.start(int(std::lround(1000.0 * framesPerTick() / fps)));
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

LottieItem::Frame &LottieItem::ensureRendered(int position)
{
    Frame &f = m_frames[size_t(position)];
    if (f.rendered)
        return f;
    f.image = renderFrame(m_range.first + position);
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
    int next = m_position + framesPerTick();
    if (next >= m_range.count) {
        // The end of a loop: the moment a waiting segment takes over.
        if (m_pending) {
            show(*m_pending);
            return;
        }
        if (!m_shown.loops) {
            if (m_position < m_range.count - 1) {
                next = m_range.count - 1; // a segment played once ends on its own last frame
            } else {
                m_finished = true;
                m_timer.stop();
                emit segmentFinished(m_shown.marker);
                return;
            }
        } else {
            next -= m_range.count;
        }
    }
    const size_t shownHash = ensureRendered(m_position).hash;
    const Frame &upcoming = ensureRendered(next);
    m_position = next;
    emit currentFrameChanged();
    // A still stretch of the loop costs nothing on screen.
    if (upcoming.hash != shownHash)
        update();
}

void LottieItem::invalidateFrames()
{
    // Assigned anew rather than cleared, so the memory of a longer segment goes too.
    std::vector<Frame>(size_t(m_range.count)).swap(m_frames);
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
    auto &texture = node->textures[size_t(m_position)];
    if (!texture) {
        Frame &frame = ensureRendered(m_position);
        if (frame.image.isNull()) // uploaded before, and the texture was lost since
            frame.image = renderFrame(m_range.first + m_position);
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
