#include "jpeg_header.h"

#include <QFile>

namespace {

bool isStartOfFrame(uchar marker)
{
    // C0–CF are frame headers except C4 (Huffman tables), C8 (reserved) and
    // CC (arithmetic conditioning).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isProgressive(uchar marker)
{
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

int bigEndian16(const QByteArray &bytes, int at)
{
    return (uchar(bytes[at]) << 8) | uchar(bytes[at + 1]);
}

} // namespace

quint64 JpegHeader::decoderBytes() const
{
    const quint64 pixels = quint64(size.width()) * quint64(size.height());
    // A baseline file streams a band of rows at a time; a progressive one keeps
    // one 16-bit coefficient per sample of the whole picture.
    return progressive ? pixels * quint64(components) * 2 : pixels / 8;
}

std::optional<JpegHeader> readJpegHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(2) != QByteArrayLiteral("\xFF\xD8"))
        return std::nullopt;
    // Segments before the frame (EXIF, ICC profiles, thumbnails) are skipped by
    // their stated length; each is at most 64 KiB.
    for (;;) {
        QByteArray marker = file.read(2);
        if (marker.size() != 2 || uchar(marker[0]) != 0xFF)
            return std::nullopt;
        while (uchar(marker[1]) == 0xFF) { // fill bytes
            if (!file.getChar(marker.data() + 1))
                return std::nullopt;
        }
        const uchar type = uchar(marker[1]);
        if (type == 0xD9 || type == 0xDA) // end of image, or picture data without a frame
            return std::nullopt;
        if ((type >= 0xD0 && type <= 0xD7) || type == 0x01) // markers without a length
            continue;
        const QByteArray lengthBytes = file.read(2);
        if (lengthBytes.size() != 2)
            return std::nullopt;
        const int length = bigEndian16(lengthBytes, 0);
        if (length < 2)
            return std::nullopt;
        if (!isStartOfFrame(type)) {
            if (!file.seek(file.pos() + length - 2))
                return std::nullopt;
            continue;
        }
        const QByteArray frame = file.read(6); // precision, height, width, components
        if (frame.size() != 6)
            return std::nullopt;
        JpegHeader header;
        header.size = QSize(bigEndian16(frame, 3), bigEndian16(frame, 1));
        header.components = uchar(frame[5]);
        header.progressive = isProgressive(type);
        return header;
    }
}
