#pragma once

#include "canton/common/TakeoverWalk.h"

#include <span>

// The Ticino previous-year takeover: the table of the shared takeover walk.
namespace canton::ti {

// The routines by the group of the window's form list, in the order they are matched.
std::span<const TakeoverRow> tiTakeoverTable();

}  // namespace canton::ti
