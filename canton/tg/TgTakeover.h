#pragma once

#include "canton/common/TakeoverWalk.h"

#include <vector>

// The Thurgau previous-year takeover: per form, which values of the old sheets become values of
// the new ones, which sheets are read and which are stored.
namespace canton::tg {

// The rows of the takeover walk, the participation sheets of the federal form up to the
// highest continuation sheet of this run.
std::vector<TakeoverRow> tgTakeoverTable();

}  // namespace canton::tg
