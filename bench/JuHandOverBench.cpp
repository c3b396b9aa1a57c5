#include "bench/HandOverWriters.h"
#include "canton/ju/JuCantonLayer.h"

namespace {

// The Jura writers on filled pages: forms 119, 116, the depreciation table, form 117 and the
// declarations of associations and corporations.
const bench_handover::Writer kWriters[] = {{"AB", "ABA"}, {"F6", "F6A"}, {"AA", "AAA"},
                                           {"CA", "CAA"}, {"GA", "GAS"}, {"GC", "GCS"}};

void Pair_JuHandOverWriters_Ours(benchmark::State& state) {
  bench_handover::writersOurs<canton::ju::JuCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_JuHandOverWriters_Ours)->Unit(benchmark::kMicrosecond);

void Pair_JuHandOverWriters_Baseline(benchmark::State& state) {
  bench_handover::writersBaseline<canton::ju::JuCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_JuHandOverWriters_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
