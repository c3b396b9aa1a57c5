#include "bench/MunicipalityCanton.h"
#include "canton/common/frmBerechnung.h"
#include "canton/gl/GlFirmenBerechnung.h"

#include <QStandardItemModel>

#include <benchmark/benchmark.h>

namespace {

using bench_gemeinden::kGemeinden;

// Glarus with 500 municipalities in five districts, each with its multipliers of types 8 and 4
// for 2014, another type and one of 2013, and the canton's own multiplier.
const bench_gemeinden::CantonDb& glarus() {
  static const bench_gemeinden::CantonDb made(QStringLiteral("9"), QStringLiteral("GL"), 6000,
                                              {{8, 14, "0.60"}, {4, 14, "52"}, {10, 14, "1.95"}, {8, 13, "0.70"}},
                                              QStringLiteral("54"));
  return made;
}

struct ReturnScope : bench_gemeinden::ReturnScope {
  ReturnScope() : bench_gemeinden::ReturnScope(glarus(), QStringLiteral("GL"), 6250) {}
};

// The Glarus window's loader: the cantonal multiplier, the municipalities with types 8 and 4 in
// one joined query and summed, the combo filled and preselected.
void Pair_GlGemeindenLaden_Ours(benchmark::State& state) {
  const ReturnScope scope;
  canton::frmBerechnung w;
  const canton::gl::GlFirmenBerechnung berechnung;
  for (auto _ : state) {
    berechnung.GemeindenLaden(w);
    if (w.CmboModel->rowCount() != kGemeinden) return state.SkipWithError("municipalities missing");
  }
}
BENCHMARK(Pair_GlGemeindenLaden_Ours)->Unit(benchmark::kMillisecond);

void Pair_GlGemeindenLaden_Baseline(benchmark::State& state) {
  bench_gemeinden::plainMunicipalityRows(state, glarus(), QStringLiteral("GL"), {8, 4});
}
BENCHMARK(Pair_GlGemeindenLaden_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
