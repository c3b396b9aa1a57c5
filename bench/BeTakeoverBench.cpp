// The Bern previous-year takeover of a company's return, every form of the carry-over window
// ticked, beside the same rows written with plain bound SQL.
#include "bench/TakeoverBench.h"
#include "canton/be/BeCantonLayer.h"

namespace {

const bench::TakeoverCanton& bern() {
  static const bench::TakeoverCanton canton{
      .kanton = QStringLiteral("BE"),
      .kantonId = QStringLiteral("4"),
      .oldTypeId = QStringLiteral("179"),
      .newTypeId = QStringLiteral("175"),
      .bezirkId = QStringLiteral("52"),
      .gmdId = QStringLiteral("3582"),
      .gmdName = QStringLiteral("Gürbenau"),
      .plz = QStringLiteral("3392"),
      .bfsNr = QStringLiteral("392"),
      .oldReturn = 40,
      .clientNumber = QStringLiteral("1040"),
      .name = QStringLiteral("Gürbenau Metallbau AG"),
      .firstName = QStringLiteral("Stahl- und Metallbau"),
      .shortName = QStringLiteral("Gürbenau"),
      .registerForms = bench::registerMenuForms<canton::be::BeCantonLayer>(canton::be::beMenuRows),
  };
  return canton;
}

void Pair_BeTakeover_Ours(benchmark::State& state) { bench::TakeoverOurs(state, bern()); }
BENCHMARK(Pair_BeTakeover_Ours)->Unit(benchmark::kMillisecond);

void Pair_BeTakeover_Baseline(benchmark::State& state) { bench::TakeoverBaseline(state, bern()); }
BENCHMARK(Pair_BeTakeover_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
