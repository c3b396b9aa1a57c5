#include "bench/MunicipalityCanton.h"
#include "canton/common/frmBerechnung.h"
#include "canton/so/SoFirmenBerechnung.h"

#include <QStandardItemModel>

#include <benchmark/benchmark.h>

namespace {

using bench_gemeinden::kGemeinden;

// Solothurn with 500 municipalities in five districts, each with its multipliers of types 8
// and 20 for 2014, another type and one of 2013.
const bench_gemeinden::CantonDb& solothurn() {
  static const bench_gemeinden::CantonDb made(QStringLiteral("11"), QStringLiteral("SO"), 2000,
                                              {{8, 14, "118"}, {20, 14, "95"}, {4, 14, "60"}, {8, 13, "120"}});
  return made;
}

// An SO return of 2014 in municipality 2250, the client database open.
struct ReturnScope : bench_gemeinden::ReturnScope {
  ReturnScope() : bench_gemeinden::ReturnScope(solothurn(), QStringLiteral("SO"), 2250) {}
};

// The Solothurn window's loader: the municipalities with types 8 and 20 in one joined query,
// the combo filled and preselected.
void Pair_SoGemeindenLaden_Ours(benchmark::State& state) {
  const ReturnScope scope;
  canton::frmBerechnung w;
  const canton::so::SoFirmenBerechnung berechnung;
  for (auto _ : state) {
    berechnung.GemeindenLaden(w);
    if (w.CmboModel->rowCount() != kGemeinden) return state.SkipWithError("municipalities missing");
  }
}
BENCHMARK(Pair_SoGemeindenLaden_Ours)->Unit(benchmark::kMillisecond);

// The same rows with one plain bound join, read into vectors.
void Pair_SoGemeindenLaden_Baseline(benchmark::State& state) {
  bench_gemeinden::plainMunicipalityRows(state, solothurn(), QStringLiteral("SO"), {8, 20});
}
BENCHMARK(Pair_SoGemeindenLaden_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
