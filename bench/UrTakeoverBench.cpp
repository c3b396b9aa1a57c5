// The Uri previous-year takeover of a company's return, every form of the carry-over window
// ticked, beside the same rows written with plain bound SQL.
#include "bench/TakeoverBench.h"
#include "canton/ur/UrCantonLayer.h"

namespace {

const bench::TakeoverCanton& uri() {
  static const bench::TakeoverCanton canton{
      .kanton = QStringLiteral("UR"),
      .kantonId = QStringLiteral("22"),
      .oldTypeId = QStringLiteral("205"),
      .newTypeId = QStringLiteral("197"),
      .bezirkId = QStringLiteral("55"),
      .gmdId = QStringLiteral("3612"),
      .gmdName = QStringLiteral("Schächenried"),
      .plz = QStringLiteral("6492"),
      .bfsNr = QStringLiteral("1202"),
      .oldReturn = 46,
      .clientNumber = QStringLiteral("1046"),
      .name = QStringLiteral("Schächenried Holzwerk AG"),
      .firstName = QStringLiteral("Sägerei und Holzhandel"),
      .shortName = QStringLiteral("Schächenried"),
      .registerForms = bench::registerMenuForms<canton::ur::UrCantonLayer>(canton::ur::urMenuRows),
  };
  return canton;
}

void Pair_UrTakeover_Ours(benchmark::State& state) { bench::TakeoverOurs(state, uri()); }
BENCHMARK(Pair_UrTakeover_Ours)->Unit(benchmark::kMillisecond);

void Pair_UrTakeover_Baseline(benchmark::State& state) { bench::TakeoverBaseline(state, uri()); }
BENCHMARK(Pair_UrTakeover_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
