#include "core/BitteWartenModel.h"

#include <benchmark/benchmark.h>

// A job of 10 000 steps, a second passing every 500 steps, as a long export advances the
// progress window once per record.
static void BitteWartenJob(benchmark::State& state) {
  constexpr qint32 kSteps = 10'000;
  core::BitteWartenModel model(QStringLiteral("Verbleibende Zeit"));
  for (auto _ : state) {
    model.Start_Parameters({kSteps, QStringLiteral("Bitte warten"), QStringLiteral("Export"), QString(), 0}, 0);
    int repaints = 0;
    for (qint32 step = 0; step < kSteps; ++step)
      repaints += model.Next_Position(QString(), step / 500, false).texts ? 1 : 0;
    benchmark::DoNotOptimize(repaints);
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BitteWartenJob);
