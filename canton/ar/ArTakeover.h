#pragma once

#include "canton/common/TakeoverWalk.h"

#include <vector>

// The Appenzell Ausserrhoden previous-year takeover: per form, which values of the old sheets
// become values of the new ones.
namespace canton::ar {

// The rows of the takeover walk: the main return, the benefits sheets and the depreciation
// statement; every other group goes to the federal takeover.
const std::vector<TakeoverRow>& arTakeoverTable();

}  // namespace canton::ar
