#pragma once

#include "canton/common/TakeoverWalk.h"

#include <span>

// The Nidwalden previous-year takeover: per form, which values of the old return become values
// of the new one and which columns of form 6K's schedules start empty.
namespace canton::nw {

// The rows of the takeover walk: the main return, form 6K, the association and the
// corporation return.
std::span<const TakeoverRow> nwTakeoverTable();

}  // namespace canton::nw
