#include "bench/HandOverWriters.h"
#include "canton/fl/FlCantonLayer.h"

#include <benchmark/benchmark.h>

// The Liechtenstein annex forms' hand-over writers, each run as its form's save runs it.
namespace {

const bench_handover::Writer kWriters[] = {{"DF", "DFL"}, {"HB", "HBL"}, {"HD", "HDL"}, {"HH", "H00"},
                                           {"HI", "I00"}, {"HC", "HCH"}, {"HA", "HAH"}, {"HE", "HEL"},
                                           {"HF", "HFL"}, {"HG", "HGL"}};

void Pair_FlHandOverWriters_Ours(benchmark::State& state) {
  bench_handover::writersOurs<canton::fl::FlCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_FlHandOverWriters_Ours);

void Pair_FlHandOverWriters_Baseline(benchmark::State& state) {
  bench_handover::writersBaseline<canton::fl::FlCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_FlHandOverWriters_Baseline);

}  // namespace
