#include "bench/CantonTables.h"
#include "canton/ne/NeCantonLayer.h"

#include <benchmark/benchmark.h>

namespace {

// The Neuchâtel build for a capital company: its forms menu with the catalogue of every page,
// against the same records and entries put into plain containers.
void prepare() {
  canton_bench::prepareBuild("NE", std::make_unique<canton::ne::NeCantonLayer>(), [](core::Projekt& p) { p.Kapital = true; });
}

void Pair_NeCatalogue_Ours(benchmark::State& state) {
  prepare();
  canton_bench::runCatalogue(state);
  if (!core::gTaxForms().Item(QStringLiteral("ARS ARD")) || !core::gTaxForms().Item(QStringLiteral("CPA CPA")))
    state.SkipWithError("the catalogue lacks the Neuchâtel pages");
}
BENCHMARK(Pair_NeCatalogue_Ours)->Unit(benchmark::kMicrosecond);

void Pair_NeCatalogue_Baseline(benchmark::State& state) {
  prepare();
  canton_bench::runCatalogueBaseline(state);
}
BENCHMARK(Pair_NeCatalogue_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
