#include "bench/HandOverWriters.h"
#include "canton/nw/NwCantonLayer.h"

namespace {

// The Nidwalden writers on filled pages: form 6K, the association and the corporation return.
const bench_handover::Writer kWriters[] = {{"WJ", "WJV"}, {"VJ", "VJS"}, {"KJ", "KJS"}};

void Pair_NwHandOverWriters_Ours(benchmark::State& state) {
  bench_handover::writersOurs<canton::nw::NwCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_NwHandOverWriters_Ours)->Unit(benchmark::kMicrosecond);

void Pair_NwHandOverWriters_Baseline(benchmark::State& state) {
  bench_handover::writersBaseline<canton::nw::NwCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_NwHandOverWriters_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
