#pragma once

#include <QImage>
#include <QQuickItem>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <vector>

namespace rlottie {
class Animation;
}

// Plays a Lottie animation with rlottie. Each frame is rendered once, at the
// item's size, and kept as a texture: after the first loop the pet costs one
// timer tick and one texture swap a frame, and none at all while not playing.
// Frames identical to the one on screen are skipped without a redraw.
class LottieItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool playing READ playing WRITE setPlaying NOTIFY playingChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY sourceChanged)
    Q_PROPERTY(int frameCount READ frameCount NOTIFY sourceChanged)
    Q_PROPERTY(int currentFrame READ currentFrame NOTIFY currentFrameChanged)
public:
    explicit LottieItem(QQuickItem *parent = nullptr);
    ~LottieItem() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    bool playing() const { return m_playing; }
    void setPlaying(bool playing);
    bool valid() const { return m_animation != nullptr; }
    int frameCount() const { return int(m_frames.size()); }
    int currentFrame() const { return m_current; }

    // The frame as rendered at the item's current size.
    QImage renderFrame(int frame);

signals:
    void sourceChanged();
    void playingChanged();
    void currentFrameChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void releaseResources() override;

private:
    struct Frame
    {
        QImage image;    // dropped once uploaded as a texture
        size_t hash = 0; // to spot a frame identical to the one before it
        bool rendered = false;
    };

    QSize pixelSize() const;
    Frame &ensureRendered(int frame);
    void advance();
    void updateTimer();
    void invalidateFrames();

    QUrl m_source;
    std::unique_ptr<rlottie::Animation> m_animation;
    std::vector<Frame> m_frames;
    QTimer m_timer;
    int m_current = 0;
    bool m_playing = false;
    bool m_texturesStale = true;
};
