#pragma once

#include "canton/common/TakeoverWalk.h"

#include <span>

// The Jura previous-year takeover: the table of the shared takeover walk.
namespace canton::ju {

// The routines by the group of the window's form list, in the order they are matched.
std::span<const TakeoverRow> juTakeoverTable();

}  // namespace canton::ju
