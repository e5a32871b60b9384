#pragma once

#include <QHash>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

// The whole X screen as it is drawn now (ImageMagick's `import`), to check
// what the user sees rather than what the program believes it shows.
inline QImage screenCapture()
{
    QTemporaryDir dir;
    const QString shot = dir.filePath(QStringLiteral("screen.png"));
    QProcess capture;
    capture.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shot});
    if (!capture.waitForFinished(20000) || capture.exitCode() != 0)
        return {};
    return QImage(shot);
}

// Whether every pixel of `area` on screen is within `tolerance` of `colour` in each channel.
inline bool screenAreaIs(const QRect &area, const QColor &colour, int tolerance = 8)
{
    const QImage screen = screenCapture();
    if (screen.isNull())
        return false;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor seen = screen.pixelColor(x, y);
            if (std::abs(seen.red() - colour.red()) > tolerance ||
                std::abs(seen.green() - colour.green()) > tolerance ||
                std::abs(seen.blue() - colour.blue()) > tolerance)
                return false;
        }
    return true;
}

// How many pixels of `area` clearly differ from the colour most of it has: the
// ink of what is written or drawn there on a plain background.
inline int inkIn(const QImage &screen, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[screen.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    int ink = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QRgb c = it.key();
        if (std::abs(qRed(c) - qRed(background)) + std::abs(qGreen(c) - qGreen(background)) +
                std::abs(qBlue(c) - qBlue(background)) >
            96)
            ink += it.value();
    }
    return ink;
}
