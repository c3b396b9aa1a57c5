#include "CantonTables.h"

#include "canton/ur/UrCantonLayer.h"

namespace {

// The Uri build for a capital company.
void prepare() {
  canton_bench::prepareBuild("UR", std::make_unique<canton::ur::UrCantonLayer>(), [](core::Projekt& p) {
    p.Kapital = true;
    p.Verein = p.Kollektiv = false;
  });
}

void Pair_UrCatalogue_Ours(benchmark::State& state) {
  prepare();
  canton_bench::runCatalogue(state);
}
BENCHMARK(Pair_UrCatalogue_Ours);

void Pair_UrCatalogue_Baseline(benchmark::State& state) {
  prepare();
  canton_bench::runCatalogueBaseline(state);
}
BENCHMARK(Pair_UrCatalogue_Baseline);

// Every Uri page as it opens (the participation page on its first and on a later sheet): its
// link table, the options of every field and its first and last field.
const canton_bench::OpenedPage kPages[] = {
    {"GHS", "GHA", false, true}, {"GHS", "GHB", false, true}, {"GHS", "GHC", false, true}, {"GHS", "GHD", false, true},
    {"EGA", "EGA", false, true}, {"EVA", "EVA", false, true}, {"BJS", "BJA", false, true}, {"BJS", "BJB", false, true},
    {"AA1", "AAA", false, true}, {"AS1", "ASA", false, true}, {"ABA", "ABA", false, true}, {"AB3", "ABA", false, true},
    {"N04", "NGA", false, true}, {"SRA", "SRA", false, true}, {"SRA", "SRB", false, true},
};

// Opens the page as the page window does: its group is the loaded sheet's too.
void openSheet(core::CantonLayer& layer, const canton_bench::OpenedPage& page) {
  canton_bench::openPage(layer, page);
  core::gTaxForm().curDBField = QLatin1String(page.group);
}

void Pair_UrPageTables_Ours(benchmark::State& state) {
  canton::ur::UrCantonLayer layer;
  canton_bench::runPageSeries(state, layer, kPages, openSheet);
}
BENCHMARK(Pair_UrPageTables_Ours);

void Pair_UrPageTables_Baseline(benchmark::State& state) {
  canton::ur::UrCantonLayer layer;
  canton_bench::runPageSeriesBaseline(state, layer, kPages, openSheet);
}
BENCHMARK(Pair_UrPageTables_Baseline);

}  // namespace
