#pragma once

#include "canton/common/SheetValues.h"

// The loss offset of a row of seven (or any number of) business years (oldest first) of a main return's loss table:
// the losses of the row, the profits that offset the loss still open when they come (a later
// loss is never offset by an earlier profit) and the loss left after the offset.
namespace canton {

// The years are N(first) to N(first + 6) of `page`; the offset goes to N(first + 7) while the
// link D(link) holds "1", else the typed offset stays; the losses go to R(result) and the loss
// left, never above 0, to R(result + 1).
void offsetSevenYearLosses(SheetValues& s, int page, int first, int link, int result);

// The same over a row of `years` business years: N(first) to N(first + years - 1), the offset
// at N(first + years).
void offsetLosses(SheetValues& s, int page, int first, int years, int link, int result);

}  // namespace canton
