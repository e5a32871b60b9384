#pragma once

#include <QtGlobal>
#include <limits>

// A record carrying this id has not been written yet; the store assigns one on
// the first put.
inline constexpr qint64 autoIncrementId = std::numeric_limits<qint64>::min();
