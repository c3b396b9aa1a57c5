#pragma once

#include "core/ValueArrays.h"

#include <utility>
#include <vector>

// The raw baselines of the calculation benches: the fields a routine writes on its fixture,
// found by running it once, and the plain work done for each of them.
namespace bench_fields {

// A value array of the form and the page and index of one field in it.
using Field = std::pair<core::ValueArray core::ValueArrays::*, std::pair<int, int>>;

// The fields that differ between `before` and `after` on the first `pages` page rows.
std::vector<Field> writtenFields(const core::ValueArrays& before, const core::ValueArrays& after,
                                 int pages = core::kPageRows);

// For every field: two field reads, a sum and a write, with QString::toDouble and
// QString::number.
void touch(core::ValueArrays& work, const std::vector<Field>& fields);

}  // namespace bench_fields
