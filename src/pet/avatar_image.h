#pragma once

#include "avatar_picture.h"

#include <QFutureWatcher>
#include <QImage>
#include <QQuickItem>
#include <QUrl>

// A custom avatar on screen: the picture decoded off the UI thread at the
// item's size in device pixels (readAvatarPicture), centred, with optional
// rounded corners cut into the picture itself so every scene-graph backend
// draws them. Decoded again only when the file, the size, the fit or the
// screen's pixel ratio changes, never for a move, turn or scale of the item.
class AvatarImage : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(Fit fit READ fit WRITE setFit NOTIFY fitChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
public:
    enum Fit
    {
        Contain,
        Cover
    };
    Q_ENUM(Fit)
    enum Status
    {
        Null,
        Loading,
        Ready,
        Error
    };
    Q_ENUM(Status)

    explicit AvatarImage(QQuickItem *parent = nullptr);
    ~AvatarImage() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    Fit fit() const { return m_fit; }
    void setFit(Fit fit);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    Status status() const { return m_status; }

    // The picture as it is drawn, in device pixels.
    QImage image() const { return m_image; }

signals:
    void sourceChanged();
    void fitChanged();
    void radiusChanged();
    void statusChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void componentComplete() override;
    void releaseResources() override;

private:
    void scheduleLoad();
    void load();
    void setStatus(Status status);
    qreal pixelRatio() const;

    QUrl m_source;
    Fit m_fit = Contain;
    qreal m_radius = 0;
    Status m_status = Null;
    QImage m_image;
    bool m_textureStale = true;
    bool m_loadPending = false;
    // The decoding under way; a newer request replaces it and its result is dropped.
    QFutureWatcher<AvatarPicture> *m_pending = nullptr;
};
