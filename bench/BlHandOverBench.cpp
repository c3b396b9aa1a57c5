#include "bench/HandOverWriters.h"
#include "canton/bl/BlCantonLayer.h"

namespace {

// Every Basel-Landschaft writer on filled pages: the depreciation, provisions and accruals
// sheets, hidden equity, securities, the associations' return, a tax allocation sheet, a
// participation sheet and the segment accounts.
const bench_handover::Writer kWriters[] = {{"E1", "E10"}, {"E2", "E20"}, {"E4", "E40"}, {"E6", "E6A"}, {"WJ", "WJ0"},
                                           {"VJ", "VJA"}, {"SA", "SA0"}, {"BE", "BE1"}, {"SR", "SRA"}};

void Pair_BlHandOverWriters_Ours(benchmark::State& state) {
  bench_handover::writersOurs<canton::bl::BlCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_BlHandOverWriters_Ours)->Unit(benchmark::kMicrosecond);

void Pair_BlHandOverWriters_Baseline(benchmark::State& state) {
  bench_handover::writersBaseline<canton::bl::BlCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_BlHandOverWriters_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
