#pragma once

#include <QString>

// What a custom avatar may cost to decode. Both are read from a file's header,
// so a few hundred bytes claiming a gigantic picture are refused at once
// instead of keeping a thread (and gigabytes) busy for minutes.
namespace PictureLimits {

// About ten seconds of decoding here (an 8000 × 8000 PNG takes about one and a half).
constexpr quint64 maxPixels = 400'000'000;
// What a decoder may hold at once; a progressive JPEG needs its whole picture's
// coefficients, whatever size it is shown at.
constexpr quint64 maxDecoderBytes = quint64(512) << 20;

// Why a picture of this size is refused, in the program's words; empty when it is not.
QString refusal(quint64 width, quint64 height, quint64 decoderBytes = 0);

} // namespace PictureLimits
