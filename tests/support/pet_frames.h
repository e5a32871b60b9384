/*
 * Renders every frame of each marker of the default pet's Lottie animation into a premultiplied
 * ARGB32 image of the given side, all at construction, and keeps the images in lists keyed by
 * marker name. closestMarker cuts an area out of a screenshot, lays each stored frame over the
 * given background colour and scores the pair by their mean per-pixel RGB difference; the marker
 * owning the lowest-scoring frame wins.
 */
#pragma once

#include "test_paths.h"

#include <QFile>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <limits>
#include <rlottie.h>

// The default pet's frames as rlottie draws them, by mood (marker), to tell
// which mood the pet on screen is in from its pixels alone.
class PetFrames
{
public:
    explicit PetFrames(int side = 150)
    {
        QFile file(TestPaths::supportFile(QStringLiteral("../../assets/pet/car_pet.json")));
        // If the file or the animation fails to load, no frames are kept, so valid() is false and
        // closestMarker returns an empty string.
        if (!file.open(QIODevice::ReadOnly))
            return;
        m_animation = rlottie::Animation::loadFromData(file.readAll().toStdString(), "pet-frames", "", false);
        if (!m_animation)
            return;
        for (const auto &[name, start, end] : m_animation->markers()) {
            QList<QImage> &frames = m_frames[QString::fromStdString(name)];
            // A marker's end is the frame after its last, so a marker spanning 10 to 20 gives ten
            // images.
            for (int frame = start; frame < end; ++frame) {
                QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                rlottie::Surface surface(reinterpret_cast<uint32_t *>(image.bits()), size_t(side),
                                         size_t(side), size_t(image.bytesPerLine()));
                m_animation->renderSync(size_t(frame), surface);
                frames << image;
            }
        }
    }

    bool valid() const { return !m_frames.isEmpty(); }
    QStringList markers() const { return m_frames.keys(); }

    // The mood whose frame, drawn over `background`, is nearest to `area` of `screen`.
    QString closestMarker(const QImage &screen, const QRect &area, const QColor &background) const
    {
        const QImage seen = screen.copy(area).convertToFormat(QImage::Format_RGB32);
        QString best;
        double bestDistance = std::numeric_limits<double>::max();
        for (auto it = m_frames.cbegin(); it != m_frames.cend(); ++it) {
            for (const QImage &frame : it.value()) {
                const double d = distance(seen, frame, background);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = it.key();
                }
            }
        }
        return best;
    }

private:
    static double distance(const QImage &seen, const QImage &frame, const QColor &background)
    {
        QImage drawn(frame.size(), QImage::Format_RGB32);
        drawn.fill(background);
        QPainter(&drawn).drawImage(0, 0, frame);
        // Only an area of side×side pixels (150×150 by default) can score; any other size leaves
        // every frame at the maximum distance and the result empty.
        if (drawn.size() != seen.size())
            return std::numeric_limits<double>::max();
        qint64 sum = 0;
        for (int y = 0; y < seen.height(); ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(seen.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
            for (int x = 0; x < seen.width(); ++x)
                sum += std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x])) +
                       std::abs(qBlue(a[x]) - qBlue(b[x]));
        }
        // Summed channel differences per pixel, from 0 for identical pixels to 765 for black
        // against white.
        return double(sum) / (seen.width() * seen.height());
    }

    std::unique_ptr<rlottie::Animation> m_animation;
    QMap<QString, QList<QImage>> m_frames;
};
