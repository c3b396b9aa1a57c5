#include "bench/MunicipalityCanton.h"
#include "canton/common/frmBerechnung.h"
#include "canton/common/frmBerechnungVerein.h"

#include <QStandardItemModel>

#include <benchmark/benchmark.h>

namespace {

using bench_gemeinden::kGemeinden;

// A test canton of 500 municipalities in five districts, each with multipliers of four types
// for the tax year 2014 and one of 2013, and the cantonal multiplier.
const bench_gemeinden::CantonDb& testCanton() {
  static const bench_gemeinden::CantonDb made(QStringLiteral("5"), QStringLiteral("ZG"), 1000,
                                              {{4, 14, "60"}, {5, 14, "9.5"}, {6, 14, "1.25"}, {8, 14, "12"}, {4, 13, "61"}},
                                              QStringLiteral("82"));
  return made;
}

// A ZG return of 2014 in municipality 1250, the client database open.
struct ReturnScope : bench_gemeinden::ReturnScope {
  explicit ReturnScope(const bench_gemeinden::CantonDb& canton)
      : bench_gemeinden::ReturnScope(canton, QStringLiteral("ZG"), 1250) {}
};

// The Zug loader: the cantonal multiplier, the municipalities with types 4, 5 and 6 in one
// joined query, the columns made and the combo filled and preselected.
void Pair_GemeindenLadenVereinZG_Ours(benchmark::State& state) {
  const ReturnScope scope(testCanton());
  canton::frmBerechnungVerein w;
  for (auto _ : state) {
    w.GemeindenLadenVereinZG();
    if (w.CmboModel->rowCount() != kGemeinden) return state.SkipWithError("municipalities missing");
  }
}
BENCHMARK(Pair_GemeindenLadenVereinZG_Ours)->Unit(benchmark::kMillisecond);

// The same rows with one plain bound join, read into vectors.
void Pair_GemeindenLadenVereinZG_Baseline(benchmark::State& state) {
  bench_gemeinden::plainMunicipalityRows(state, testCanton(), QStringLiteral("ZG"), {4, 5, 6});
}
BENCHMARK(Pair_GemeindenLadenVereinZG_Baseline)->Unit(benchmark::kMillisecond);

// The company window's loader: the municipalities with the cantonal multiplier and types 4
// and 8 in one joined query, the combo filled and preselected.
void Pair_GemeindenLaden_Ours(benchmark::State& state) {
  const ReturnScope scope(testCanton());
  canton::frmBerechnung w;
  for (auto _ : state) {
    w.GemeindenLaden();
    if (w.CmboModel->rowCount() != kGemeinden) return state.SkipWithError("municipalities missing");
  }
}
BENCHMARK(Pair_GemeindenLaden_Ours)->Unit(benchmark::kMillisecond);

// The same rows with one plain bound join, read into vectors.
void Pair_GemeindenLaden_Baseline(benchmark::State& state) {
  bench_gemeinden::plainMunicipalityRows(state, testCanton(), QStringLiteral("ZG"), {4, 8});
}
BENCHMARK(Pair_GemeindenLaden_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
