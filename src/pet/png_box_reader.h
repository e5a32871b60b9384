#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdio>

struct png_struct_def;
struct png_info_def;

// Reads a PNG straight into a smaller picture. Every pixel of the wanted area
// is added, premultiplied, into the output pixel it falls in as the file
// inflates row by row, so memory holds one row of the file and the output,
// however large the picture: an 8000 × 8000 file never exists whole, and no
// size or bit depth runs into the limit above which Qt's own reader gives up.
// Interlaced files are read pass by pass the same way. Every colour type and
// bit depth comes out as 8-bit premultiplied ARGB. Pictures beyond
// PictureLimits are refused from the header.
class PngBoxReader
{
public:
    explicit PngBoxReader(const QString &path);
    ~PngBoxReader();
    PngBoxReader(const PngBoxReader &) = delete;
    PngBoxReader &operator=(const PngBoxReader &) = delete;

    // Whether the file starts like a PNG; when not, nothing else here applies.
    bool isPng() const { return m_isPng; }
    // The picture's size, or an empty size with error() set when the header is broken.
    QSize size() const { return m_size; }
    QString error() const { return m_error; }

    // The pixels of `area` (in the picture) averaged into `out` pixels, at most
    // one per source pixel along each side. Null with error() set on failure.
    // Reads the file once: call it once.
    QImage read(const QRect &area, QSize out);

private:
    bool readHeader();

    FILE *m_file = nullptr;
    png_struct_def *m_png = nullptr;
    png_info_def *m_info = nullptr;
    bool m_isPng = false;
    QSize m_size;
    QString m_error;
};
