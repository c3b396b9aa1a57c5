/*
 * Times joining a full page of values into one stored string and splitting it back into the
 * arrays. Both benches work on row 0 of the global value store, which they reset and fill before
 * the timed loop.
 */
#include "core/ValueStore.h"
#include "core/ValueString.h"

#include <benchmark/benchmark.h>

namespace {

// A full page: every index of every kind of the page arrays holds a value.
const core::ValueCounts kFullPage{650, 350, 90, 550, 59};

void fillPage(int row) {
  core::ValueArrays& arrays = core::valueStore().pages;
  // The inclusive loop bounds are the last indices in kFullPage, so the two must change together.
  for (int i = 0; i <= 650; ++i) arrays.VA(row, i) = QStringLiteral("Text %1  ").arg(i);
  for (int i = 0; i <= 350; ++i) arrays.VN(row, i) = QStringLiteral("%1.50").arg(i * 1234);
  for (int i = 0; i <= 90; ++i) arrays.VR(row, i) = QStringLiteral("%1").arg(i * 98765);
  for (int i = 0; i <= 550; ++i) arrays.VD(row, i) = QStringLiteral("1");
  for (int i = 0; i <= 59; ++i) arrays.FPF(row, i) = QStringLiteral("Bemerkung %1").arg(i);
}

void MakeMemoPage(benchmark::State& state) {
  core::resetValueStore();
  fillPage(0);
  const QString sep = core::valueStore().gFieldSep;
  for (auto _ : state) benchmark::DoNotOptimize(core::MakeMemo(sep, false, 0, kFullPage));
}
BENCHMARK(MakeMemoPage);

void ParsePage(benchmark::State& state) {
  core::resetValueStore();
  fillPage(0);
  const QString sep = core::valueStore().gFieldSep;
  const QString stored = core::MakeMemo(sep, false, 0, kFullPage);
  for (auto _ : state) {
    core::Parse(stored, sep, 2, {}, core::valueStore().pages);
    // Parse writes to global arrays; this makes the compiler treat those writes as observed.
    benchmark::ClobberMemory();
  }
  // A QString holds two bytes per UTF-16 unit.
  state.SetBytesProcessed(state.iterations() * stored.size() * 2);
}
BENCHMARK(ParsePage);

}  // namespace
