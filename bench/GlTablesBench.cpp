#include "CantonTables.h"

#include "canton/gl/GlCantonLayer.h"

namespace {

// Every page of the Glarus menu for a company as it opens: its link table, the options of every
// field and its first and last field; the federal pages get the federal answers.
const canton_bench::OpenedPage kPages[] = {
    {"GHS", "GHA", false, true}, {"GHS", "GHB", false, true}, {"GHS", "GHC", false, true}, {"GHS", "GHD", false, true},
    {"SRA", "SRA", false, true}, {"SRA", "SRB", false, true}, {"N03", "NAA", false, true}, {"ABA", "ABB", false, true},
};

void openSheet(core::CantonLayer& layer, const canton_bench::OpenedPage& page) { canton_bench::openPage(layer, page); }

void Pair_GlPageTables_Ours(benchmark::State& state) {
  canton::gl::GlCantonLayer layer;
  canton_bench::runPageSeries(state, layer, kPages, openSheet);
}
BENCHMARK(Pair_GlPageTables_Ours);

void Pair_GlPageTables_Baseline(benchmark::State& state) {
  canton::gl::GlCantonLayer layer;
  canton_bench::runPageSeriesBaseline(state, layer, kPages, openSheet);
}
BENCHMARK(Pair_GlPageTables_Baseline);

}  // namespace
