#include "bench/MunicipalityCanton.h"
#include "canton/common/frmBerechnung.h"
#include "canton/ur/UrFirmenBerechnung.h"

#include <QStandardItemModel>

#include <benchmark/benchmark.h>

namespace {

using bench_gemeinden::kGemeinden;

// Uri with 500 municipalities in five districts, each with its multipliers of types 10 and 11
// for 2014, another type and one of 2013.
const bench_gemeinden::CantonDb& uri() {
  static const bench_gemeinden::CantonDb made(QStringLiteral("22"), QStringLiteral("UR"), 6000,
                                              {{10, 14, "1.95"}, {11, 14, "0.10"}, {4, 14, "60"}, {10, 13, "2.0"}});
  return made;
}

struct ReturnScope : bench_gemeinden::ReturnScope {
  ReturnScope() : bench_gemeinden::ReturnScope(uri(), QStringLiteral("UR"), 6250) {}
};

// The Uri window's loader: the municipalities with types 10 and 11 in one joined query, the
// combo filled and preselected.
void Pair_UrGemeindenLaden_Ours(benchmark::State& state) {
  const ReturnScope scope;
  canton::frmBerechnung w;
  const canton::ur::UrFirmenBerechnung berechnung;
  for (auto _ : state) {
    berechnung.GemeindenLaden(w);
    if (w.CmboModel->rowCount() != kGemeinden) return state.SkipWithError("municipalities missing");
  }
}
BENCHMARK(Pair_UrGemeindenLaden_Ours)->Unit(benchmark::kMillisecond);

void Pair_UrGemeindenLaden_Baseline(benchmark::State& state) {
  bench_gemeinden::plainMunicipalityRows(state, uri(), QStringLiteral("UR"), {10, 11});
}
BENCHMARK(Pair_UrGemeindenLaden_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
