#pragma once

#include "canton/common/TakeoverWalk.h"

#include <span>

// The Schaffhausen previous-year takeover: the table of the shared takeover walk.
namespace canton::sh {

// The routines by the group of the window's form list, in the order they are matched.
std::span<const TakeoverRow> shTakeoverTable();

}  // namespace canton::sh
