#pragma once

#include "lottie_segment.h"

#include <QImage>
#include <QQuickItem>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>
#include <vector>

namespace rlottie {
class Animation;
}

// Plays one segment (a marker) of a Lottie animation with rlottie. Each frame of
// the segment on screen is rendered once, at the item's size, and kept as a
// texture: after the first loop a frame costs one timer tick and one texture
// swap, and nothing at all while not playing. Only the playing segment's frames
// are kept, so an animation of many moods costs the memory of one. Frames
// identical to the one on screen are skipped without a redraw.
class LottieItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool playing READ playing WRITE setPlaying NOTIFY playingChanged)
    // An unknown or empty marker plays the whole animation.
    Q_PROPERTY(LottieSegment segment READ segment WRITE setSegment NOTIFY segmentChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY sourceChanged)
    // The frame on screen, in the whole animation's numbering.
    Q_PROPERTY(int currentFrame READ currentFrame NOTIFY currentFrameChanged)
    // The marker of the segment on screen (which may still be finishing its loop
    // after `segment` changed).
    Q_PROPERTY(QString shownMarker READ shownMarker NOTIFY shownMarkerChanged)
public:
    explicit LottieItem(QQuickItem *parent = nullptr);
    ~LottieItem() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    bool playing() const { return m_playing; }
    void setPlaying(bool playing);
    LottieSegment segment() const { return m_pending.value_or(m_shown); }
    void setSegment(const LottieSegment &segment);
    bool valid() const { return m_animation != nullptr; }
    int currentFrame() const { return m_range.first + m_position; }
    QString shownMarker() const { return m_shown.marker; }

signals:
    void sourceChanged();
    void playingChanged();
    void segmentChanged();
    void currentFrameChanged();
    void shownMarkerChanged();
    // A segment that does not loop reached its last frame.
    void segmentFinished(const QString &marker);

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
    struct Range
    {
        int first = 0;
        int count = 0;
    };

    QSize pixelSize() const;
    // A frame of the whole animation as rendered at the item's current size.
    QImage renderFrame(int frame);
    Range rangeOf(const QString &marker) const;
    Frame &ensureRendered(int position);
    void show(const LottieSegment &segment);
    void advance();
    void updateTimer();
    void invalidateFrames();
    int framesPerTick() const;

    QUrl m_source;
    std::unique_ptr<rlottie::Animation> m_animation;
    LottieSegment m_shown;
    std::optional<LottieSegment> m_pending;
    Range m_range;
    // Frames of the segment on screen only, by position in it.
    std::vector<Frame> m_frames;
    QTimer m_timer;
    int m_position = 0;
    bool m_finished = false;
    bool m_playing = false;
    bool m_texturesStale = true;
};
