#include "bench/HandOverWriters.h"
#include "canton/ne/NeCantonLayer.h"

namespace {

// The Neuchâtel writers of their own: the association return and the hidden equity.
const bench_handover::Writer kWriters[] = {{"VJ", "VJS"}, {"CP", "CPA"}};

void Pair_NeHandOverWriters_Ours(benchmark::State& state) {
  bench_handover::writersOurs<canton::ne::NeCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_NeHandOverWriters_Ours);

void Pair_NeHandOverWriters_Baseline(benchmark::State& state) {
  bench_handover::writersBaseline<canton::ne::NeCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_NeHandOverWriters_Baseline);

}  // namespace
