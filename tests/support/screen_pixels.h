#pragma once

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
