#pragma once

#include "canton/common/Sheet.h"
#include "core/NumericValue.h"
#include "core/ValueStore.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

// The pair of a build's sheet routines: each routine run on a copy of its filled sheet, beside
// the plain code of the same sums on the sheet itself after the amounts are checked.
namespace bench {

// The amounts are checked before anything is written, as the routines must (an amount too
// large names its field and changes nothing).
inline void checkAmounts(const core::ValueArrays& f) {
  for (const core::ValueArray* kind : {&f.VN, &f.VR})
    for (int page = 0; page < core::kPageRows; ++page)
      for (const QString& text : kind->row(page))
        if (!text.isEmpty()) benchmark::DoNotOptimize(core::amountOf(text));
}

// `filled[i]` holds the arrays and inputs of `sheets[i]`, whose `routine` is ours.
template <class Filled, class Sheets>
void sheetRoutinesOurs(benchmark::State& state, std::vector<Filled> filled, const Sheets& sheets) {
  for (auto _ : state)
    for (std::size_t i = 0; i < filled.size(); ++i) {
      canton::runOnCopy(filled[i].arrays, filled[i].in, sheets[i].routine);
      benchmark::DoNotOptimize(filled[i].arrays.VR(0, 0));
    }
}

// The same with `sheets[i].plain`, the baseline.
template <class Filled, class Sheets>
void sheetRoutinesBaseline(benchmark::State& state, std::vector<Filled> filled, const Sheets& sheets) {
  for (auto _ : state)
    for (std::size_t i = 0; i < filled.size(); ++i) {
      checkAmounts(filled[i].arrays);
      sheets[i].plain(filled[i].arrays, filled[i].in);
      benchmark::DoNotOptimize(filled[i].arrays.VR(0, 0));
    }
}

}  // namespace bench
