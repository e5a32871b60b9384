#pragma once

#include <QFile>
#include <QRgb>
#include <QString>
#include <cstdio>
#include <functional>
#include <png.h>
#include <vector>

// Writes a PNG of any size row by row, so pictures far larger than Qt would
// hold in memory can be made for a test or a benchmark. `pixel` gives each
// pixel's colour; with `sixteenBits` every channel is stored as 16 bits.
// Returns false when the file cannot be written.
inline bool writeLargePng(const QString &path, int width, int height, bool sixteenBits, bool interlaced,
                          const std::function<QRgb(int x, int y)> &pixel)
{
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const int channelBytes = sixteenBits ? 2 : 1;
    std::vector<png_byte> row(size_t(width) * 4 * size_t(channelBytes));
    volatile bool written = false;
    if (info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, file);
        png_set_compression_level(png, 1);
        png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), sixteenBits ? 16 : 8,
                     PNG_COLOR_TYPE_RGB_ALPHA, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        const int passes = png_set_interlace_handling(png);
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < height; ++y) {
                png_byte *out = row.data();
                for (int x = 0; x < width; ++x) {
                    const QRgb rgba = pixel(x, y);
                    for (const int channel : {qRed(rgba), qGreen(rgba), qBlue(rgba), qAlpha(rgba)}) {
                        *out++ = png_byte(channel);
                        if (sixteenBits)
                            *out++ = png_byte(channel); // 0xAB → 0xABAB: the same colour at 16 bits
                    }
                }
                png_write_row(png, row.data());
            }
        }
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return std::fclose(file) == 0 && written;
}
