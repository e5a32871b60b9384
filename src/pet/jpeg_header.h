#pragma once

#include <QSize>
#include <QString>
#include <optional>

// What a JPEG's frame header says, read without decoding anything: enough to
// refuse a file before the decoder commits memory and time to it.
struct JpegHeader
{
    QSize size;
    int components = 0;
    // Progressive files are decoded through coefficient buffers as large as the
    // whole picture, however small the output asked for.
    bool progressive = false;

    // Bytes the decoder holds at once for this picture, at worst.
    quint64 decoderBytes() const;
};

// The frame header of the JPEG at `path`; nothing when the file is not a JPEG
// or its header cannot be found before the picture data begins.
std::optional<JpegHeader> readJpegHeader(const QString &path);
