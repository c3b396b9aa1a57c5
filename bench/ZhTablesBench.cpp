#include "CantonTables.h"

#include "canton/zh/ZhCantonLayer.h"

namespace {

// The Zurich build for a capital company: the largest of its menus, with the 36 depreciation
// sheets and the participation sheets.
void prepare() {
  canton_bench::prepareBuild("ZH", std::make_unique<canton::zh::ZhCantonLayer>(), [](core::Projekt& p) {
    p.Kapital = true;
    p.Verein = false;
  });
}

void Pair_ZhCatalogue_Ours(benchmark::State& state) {
  prepare();
  canton_bench::runCatalogue(state);
}
BENCHMARK(Pair_ZhCatalogue_Ours);

void Pair_ZhCatalogue_Baseline(benchmark::State& state) {
  prepare();
  canton_bench::runCatalogueBaseline(state);
}
BENCHMARK(Pair_ZhCatalogue_Baseline);

// A later participation sheet, whose rows and options depend on the sheet: its link table, the
// options of every field, its first and last field.
constexpr canton_bench::OpenedPage kBe4{"BE4", "BEA", false, true};

void Pair_ZhPageTables_Ours(benchmark::State& state) {
  canton::zh::ZhCantonLayer layer;
  canton_bench::runPageTables(state, layer, kBe4);
}
BENCHMARK(Pair_ZhPageTables_Ours);

void Pair_ZhPageTables_Baseline(benchmark::State& state) {
  canton::zh::ZhCantonLayer layer;
  canton_bench::runPageTablesBaseline(state, layer, kBe4);
}
BENCHMARK(Pair_ZhPageTables_Baseline);

}  // namespace
