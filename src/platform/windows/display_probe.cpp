#include "display_probe.h"

// Windows always has its desktop: there is nothing to connect to first.
std::optional<QString> DisplayProbe::x11(const QByteArray &)
{
    return std::nullopt;
}

std::optional<QString> DisplayProbe::wayland(const QByteArray &)
{
    return std::nullopt;
}
