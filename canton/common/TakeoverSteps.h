#pragma once

#include "core/Error.h"
#include "core/ValueArrays.h"

#include <QString>

#include <initializer_list>
#include <utility>

// Steps the previous-year takeovers of the canton layers share: the column masks of the
// carried schedules, value ranges copied from the old pages and the message of a failed
// routine.
namespace canton {

// A "¦"-list with "1" for each of the columns (from 1) and an empty field for the others, up
// to the highest column: {3, 4, 5, 6, 7} gives "¦¦1¦1¦1¦1¦1¦".
QString columnMask(std::initializer_list<int> columns);
// The same for column ranges: {{3, 7}} as above.
QString columnMaskRanges(std::initializer_list<std::pair<int, int>> ranges);

// to(page, i) = from(page, i) for i = first … last.
void copyRange(core::ValueArray& to, const core::ValueArray& from, int page, int first, int last);

// Shows "<description> <number>", a line break and the label of the routine that failed, and
// notes the failure for the return in progress, which is then not reported as carried over.
void reportTakeoverError(const core::Error& error, const QString& label);

}  // namespace canton
