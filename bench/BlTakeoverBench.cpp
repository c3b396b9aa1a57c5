// The Basel-Landschaft previous-year takeover of a company's return, every form of the
// carry-over window ticked, beside the same rows written with plain bound SQL.
#include "bench/TakeoverBench.h"
#include "canton/bl/BlCantonLayer.h"

namespace {

const bench::TakeoverCanton& baselLand() {
  static const bench::TakeoverCanton canton{
      .kanton = QStringLiteral("BL"),
      .kantonId = QStringLiteral("5"),
      .oldTypeId = QStringLiteral("163"),
      .newTypeId = QStringLiteral("157"),
      .bezirkId = QStringLiteral("50"),
      .gmdId = QStringLiteral("3561"),
      .gmdName = QStringLiteral("Birsmatt"),
      .plz = QStringLiteral("4416"),
      .bfsNr = QStringLiteral("2761"),
      .oldReturn = 36,
      .clientNumber = QStringLiteral("1036"),
      .name = QStringLiteral("Ergolztal Kunststofftechnik AG"),
      .firstName = QStringLiteral("Kunststoffteile und Formenbau"),
      .shortName = QStringLiteral("Ergolztal"),
      // The provisions' list of EB 02 and the two lists of EB 04, whose amounts the
      // Basel-Landschaft rules empty.
      .schedules = {QStringLiteral("E20E2AVA015"), QStringLiteral("E40E4AVA004"), QStringLiteral("E40E4AVA015")},
      .scheduleRow = QStringLiteral("Posten %1\t%2\t%2\t\t%2\t"),
      .registerForms = bench::registerMenuForms<canton::bl::BlCantonLayer>(canton::bl::blMenuRows),
  };
  return canton;
}

void Pair_BlTakeover_Ours(benchmark::State& state) { bench::TakeoverOurs(state, baselLand()); }
BENCHMARK(Pair_BlTakeover_Ours)->Unit(benchmark::kMillisecond);

void Pair_BlTakeover_Baseline(benchmark::State& state) { bench::TakeoverBaseline(state, baselLand()); }
BENCHMARK(Pair_BlTakeover_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
