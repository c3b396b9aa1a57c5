#include "bench/HandOverWriters.h"
#include "canton/fr/FrCantonLayer.h"

namespace {

// The Fribourg writers on filled pages: a depreciation sheet, the allocation's first sheet,
// the associations' return and the participations.
const bench_handover::Writer kWriters[] = {{"AA", "AA0"}, {"IJ", "IJA"}, {"VE", "VEA"}, {"AB", "ABA"}};

void Pair_FrHandOverWriters_Ours(benchmark::State& state) {
  bench_handover::writersOurs<canton::fr::FrCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_FrHandOverWriters_Ours)->Unit(benchmark::kMicrosecond);

void Pair_FrHandOverWriters_Baseline(benchmark::State& state) {
  bench_handover::writersBaseline<canton::fr::FrCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_FrHandOverWriters_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
