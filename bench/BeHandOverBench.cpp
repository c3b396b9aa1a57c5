#include "bench/HandOverWriters.h"
#include "canton/be/BeCantonLayer.h"

namespace {

// The Bern writers on filled sheets: an allocation sheet E2 with its share of the profit, an
// allocation sheet E5 and a participations sheet E3.
const bench_handover::Writer kWriters[] = {{"E2", "E20"}, {"E5", "E50"}, {"E3", "E30"}};

void Pair_BeHandOverWriters_Ours(benchmark::State& state) {
  core::GHVR()(1, 1) = QStringLiteral("100000");
  bench_handover::writersOurs<canton::be::BeCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_BeHandOverWriters_Ours)->Unit(benchmark::kMicrosecond);

void Pair_BeHandOverWriters_Baseline(benchmark::State& state) {
  bench_handover::writersBaseline<canton::be::BeCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_BeHandOverWriters_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
