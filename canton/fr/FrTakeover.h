#pragma once

#include "canton/common/TakeoverWalk.h"

#include <span>

// The Fribourg previous-year takeover: the table of the shared takeover walk.
namespace canton::fr {

// The routines by the group of the window's form list, in the order they are matched.
std::span<const TakeoverRow> frTakeoverTable();

}  // namespace canton::fr
