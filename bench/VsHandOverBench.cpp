#include "bench/HandOverWriters.h"
#include "canton/vs/VsCantonLayer.h"

namespace {

// The Valais writers on filled pages: the association return and the intercantonal sheet.
const bench_handover::Writer kWriters[] = {{"VJ", "VJS"}, {"SA", "SAA"}};

void Pair_VsHandOverWriters_Ours(benchmark::State& state) {
  bench_handover::writersOurs<canton::vs::VsCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_VsHandOverWriters_Ours)->Unit(benchmark::kMicrosecond);

void Pair_VsHandOverWriters_Baseline(benchmark::State& state) {
  bench_handover::writersBaseline<canton::vs::VsCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_VsHandOverWriters_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
