#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Whether a display answers, asked before Qt connects to it: Qt aborts the
// process when it cannot, which leaves the user a core dump instead of a word.
// Each answer is nothing when the display answers, or why not in the user's
// words, naming the display.
namespace DisplayProbe {

std::optional<QString> x11(const QByteArray &display);
std::optional<QString> wayland(const QByteArray &display);

} // namespace DisplayProbe
