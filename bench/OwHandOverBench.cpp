#include "bench/HandOverWriters.h"
#include "canton/ow/OwCantonLayer.h"

namespace {

// The Obwalden writers on filled pages: a supplementary sheet (its debts and the fifteen sums
// of its depreciation page) and the associations' securities and debts list.
const bench_handover::Writer kWriters[] = {{"BT", "BT0"}, {"WJ", "WJ0"}};

void Pair_OwHandOverWriters_Ours(benchmark::State& state) {
  bench_handover::writersOurs<canton::ow::OwCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_OwHandOverWriters_Ours)->Unit(benchmark::kMicrosecond);

void Pair_OwHandOverWriters_Baseline(benchmark::State& state) {
  bench_handover::writersBaseline<canton::ow::OwCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_OwHandOverWriters_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
