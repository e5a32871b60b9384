// The headers every part of Pawlet includes, precompiled once (cmake/pch.cmake).
// Only Qt's core module and the standard library: see there why nothing more.
#include <QtCore>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
