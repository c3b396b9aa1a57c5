#include "bench/HandOverWriters.h"
#include "canton/zg/ZgCantonLayer.h"

namespace {

// The associations' return and the three participations records on filled pages: a sheet of
// form AB, form BL with page D, and a second sheet.
const bench_handover::Writer kWriters[] = {{"VJ", "VJS"}, {"AB", "AB1"}, {"BL", "BLA"}, {"AB", "AB2"}};

void Pair_ZgHandOverWriters_Ours(benchmark::State& state) {
  bench_handover::writersOurs<canton::zg::ZgCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_ZgHandOverWriters_Ours)->Unit(benchmark::kMicrosecond);

void Pair_ZgHandOverWriters_Baseline(benchmark::State& state) {
  bench_handover::writersBaseline<canton::zg::ZgCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_ZgHandOverWriters_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
