#include "CantonTables.h"

#include "canton/so/SoCantonLayer.h"

namespace {

// The Solothurn build for a capital company.
void prepare() {
  canton_bench::prepareBuild("SO", std::make_unique<canton::so::SoCantonLayer>(), [](core::Projekt& p) {
    p.Kapital = true;
    p.Verein = p.Kollektiv = false;
  });
}

void Pair_SoCatalogue_Ours(benchmark::State& state) {
  prepare();
  canton_bench::runCatalogue(state);
}
BENCHMARK(Pair_SoCatalogue_Ours);

void Pair_SoCatalogue_Baseline(benchmark::State& state) {
  prepare();
  canton_bench::runCatalogueBaseline(state);
}
BENCHMARK(Pair_SoCatalogue_Baseline);

// SAB of the second EB-16 sheet: its link table, the options of every field and the length of
// every text field.
constexpr canton_bench::OpenedPage kSab{"S01", "SAB", true, false};

void Pair_SoPageTables_Ours(benchmark::State& state) {
  canton::so::SoCantonLayer layer;
  canton_bench::runPageTables(state, layer, kSab);
}
BENCHMARK(Pair_SoPageTables_Ours);

void Pair_SoPageTables_Baseline(benchmark::State& state) {
  canton::so::SoCantonLayer layer;
  canton_bench::runPageTablesBaseline(state, layer, kSab);
}
BENCHMARK(Pair_SoPageTables_Baseline);

}  // namespace
