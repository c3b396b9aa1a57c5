#pragma once

#include "canton/common/TakeoverWalk.h"

#include <vector>

// The Neuchâtel previous-year takeover: per form, which values of the old return become values
// of the new one.
namespace canton::ne {

// The rows of the takeover walk: the main return, the association return and the supplementary
// information.
std::vector<TakeoverRow> neTakeoverTable();

}  // namespace canton::ne
