#pragma once

#include "canton/common/TakeoverWalk.h"

#include <QString>

#include <vector>

// The Zurich previous-year takeover: per group of the window's list the forms it carries,
// which values of the old sheets become values of the new ones (the same field, a moved one,
// or a date moved a year on), which sheets are read and stored and the schedules carried with
// their column rules, walked by the shared takeover walk, which stamps the date at the end.
namespace canton::zh {

// The dispatch table: the forms carried for each group of the window's list, in order ("DA2"
// also carries EA, "SAA" the six SL sheets); a group without a row goes to the federal
// takeover. The participations sheets after the first are as many as `participationSheets`.
std::vector<TakeoverRow> zhTakeoverTable(int participationSheets);

}  // namespace canton::zh
