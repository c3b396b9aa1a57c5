#pragma once

#include "canton/common/TakeoverWalk.h"

#include <span>

// The Basel-Stadt previous-year takeover: per form of the window's list, the sheets it
// stores for the new return (all of them, a missing old one empty), the old values it
// carries (the same cell, a moved one or the whole-number part of a sum), the values it sets,
// and the schedules it carries with their column masks and maps, walked by the shared
// takeover walk, which stamps the date at the end.
namespace canton::bs {

// The dispatch table; a group without a row goes to the federal takeover.
std::span<const TakeoverRow> bsTakeoverTable();

}  // namespace canton::bs
