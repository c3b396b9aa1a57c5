#include "CantonTables.h"

#include "canton/bs/BsCantonLayer.h"

namespace {

// The Basel-Stadt build for a company.
void prepare() {
  canton_bench::prepareBuild("BS", std::make_unique<canton::bs::BsCantonLayer>(), [](core::Projekt& p) {
    p.Kapital = true;
    p.Verein = p.Steuerbefreit = false;
  });
}

void Pair_BsCatalogue_Ours(benchmark::State& state) {
  prepare();
  canton_bench::runCatalogue(state);
}
BENCHMARK(Pair_BsCatalogue_Ours);

void Pair_BsCatalogue_Baseline(benchmark::State& state) {
  prepare();
  canton_bench::runCatalogueBaseline(state);
}
BENCHMARK(Pair_BsCatalogue_Baseline);

// Page B of the main return: its link table, the options of every field, its first and last
// field.
constexpr canton_bench::OpenedPage kGhb{"GHS", "GHB", false, true};

void Pair_BsPageTables_Ours(benchmark::State& state) {
  canton::bs::BsCantonLayer layer;
  canton_bench::runPageTables(state, layer, kGhb);
}
BENCHMARK(Pair_BsPageTables_Ours);

void Pair_BsPageTables_Baseline(benchmark::State& state) {
  canton::bs::BsCantonLayer layer;
  canton_bench::runPageTablesBaseline(state, layer, kGhb);
}
BENCHMARK(Pair_BsPageTables_Baseline);

}  // namespace
