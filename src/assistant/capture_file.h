#pragma once

#include <QImage>
#include <QString>

// Where a screenshot for the chat is kept: "<temporary folder>/capture_<ms>.png",
// readable by this user alone (a screenshot shows whatever was on screen, and the
// temporary folder is shared by every local user). Files are never deleted: chat
// messages refer to them by path.
namespace CaptureFile {

// The name for a capture taken at `ms` (milliseconds since the epoch); the
// separator is a forward slash on every system.
QString pathFor(const QString &folder, qint64 ms);

struct Written
{
    QString path;  // empty on failure
    QString error; // in the program's words, on failure
};

// Qt's PNG writer takes the zlib level as a "quality" from 0 to 100 (its
// compression setting is ignored); this is the quality that gives `level`.
int pngQualityFor(int zlibLevel);

// Writes `image` as a PNG to a new file named from `ms`. A name that already
// exists (a file, a folder, a link someone placed) is never reused or followed:
// the next millisecond's name is taken instead.
Written writePng(const QImage &image, const QString &folder, qint64 ms);

} // namespace CaptureFile
