#include "bench/HandOverWriters.h"
#include "canton/ur/UrCantonLayer.h"

namespace {

// The Uri writer on filled participation sheets: the first one and a later one.
const bench_handover::Writer kWriters[] = {{"AB", "ABA"}, {"AB", "AB3"}};

void Pair_UrHandOverWriters_Ours(benchmark::State& state) {
  bench_handover::writersOurs<canton::ur::UrCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_UrHandOverWriters_Ours)->Unit(benchmark::kMicrosecond);

void Pair_UrHandOverWriters_Baseline(benchmark::State& state) {
  bench_handover::writersBaseline<canton::ur::UrCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_UrHandOverWriters_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
