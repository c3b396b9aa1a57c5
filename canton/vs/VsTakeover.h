#pragma once

#include "canton/common/TakeoverWalk.h"

#include <vector>

// The Valais previous-year takeover: per form, which values of last year's pages become values
// of the new ones.
namespace canton::vs {

// The rows of the takeover walk: the main return, the association return, form A1 and the two
// allocation sheets.
const std::vector<TakeoverRow>& vsTakeoverTable();

}  // namespace canton::vs
