#pragma once

#include "canton/common/TakeoverWalk.h"

#include <span>

// The Uri previous-year takeover: the table of the shared takeover walk.
namespace canton::ur {

// The routines by the group of the window's form list.
std::span<const TakeoverRow> urTakeoverTable();

}  // namespace canton::ur
