// The Glarus previous-year takeover of a company's return, every form of the carry-over window
// ticked, beside the same rows written with plain bound SQL.
#include "bench/TakeoverBench.h"
#include "canton/gl/GlCantonLayer.h"

namespace {

const bench::TakeoverCanton& glarus() {
  static const bench::TakeoverCanton canton{
      .kanton = QStringLiteral("GL"),
      .kantonId = QStringLiteral("9"),
      .oldTypeId = QStringLiteral("245"),
      .newTypeId = QStringLiteral("237"),
      .bezirkId = QStringLiteral("57"),
      .gmdId = QStringLiteral("3633"),
      .gmdName = QStringLiteral("Schwandenberg"),
      .plz = QStringLiteral("8766"),
      .bfsNr = QStringLiteral("1633"),
      .oldReturn = 56,
      .clientNumber = QStringLiteral("1056"),
      .name = QStringLiteral("Kärpfblick Holzbau AG"),
      .firstName = QStringLiteral("Zimmerei und Holzbau"),
      .shortName = QStringLiteral("Kärpfblick"),
      .registerForms = bench::registerMenuForms<canton::gl::GlCantonLayer>(canton::gl::glMenuRows),
  };
  return canton;
}

void Pair_GlTakeover_Ours(benchmark::State& state) { bench::TakeoverOurs(state, glarus()); }
BENCHMARK(Pair_GlTakeover_Ours)->Unit(benchmark::kMillisecond);

void Pair_GlTakeover_Baseline(benchmark::State& state) { bench::TakeoverBaseline(state, glarus()); }
BENCHMARK(Pair_GlTakeover_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
