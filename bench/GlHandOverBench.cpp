#include "bench/HandOverWriters.h"
#include "canton/gl/GlCantonLayer.h"

namespace {

// The Glarus build hands every form to the federal writers: the participation sheets, a sheet
// of the change in acquisition costs, the list form BL and the securities list.
const bench_handover::Writer kWriters[] = {{"AB", "ABA"}, {"AB", "AB3"}, {"NA", "N00"}, {"BL", "BLA"}, {"WJ", "WJ0"}};

void Pair_GlHandOverWriters_Ours(benchmark::State& state) {
  bench_handover::writersOurs<canton::gl::GlCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_GlHandOverWriters_Ours)->Unit(benchmark::kMicrosecond);

void Pair_GlHandOverWriters_Baseline(benchmark::State& state) {
  bench_handover::writersBaseline<canton::gl::GlCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_GlHandOverWriters_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
