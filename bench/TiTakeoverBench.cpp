// The Ticino previous-year takeover of a company's return, every form of the carry-over window
// ticked, beside the same rows written with plain bound SQL.
#include "bench/TakeoverBench.h"
#include "canton/ti/TiCantonLayer.h"

namespace {

const bench::TakeoverCanton& ticino() {
  static const bench::TakeoverCanton canton{
      .kanton = QStringLiteral("TI"),
      .kantonId = QStringLiteral("21"),
      .oldTypeId = QStringLiteral("173"),
      .newTypeId = QStringLiteral("165"),
      .bezirkId = QStringLiteral("51"),
      .gmdId = QStringLiteral("3571"),
      .gmdName = QStringLiteral("Castagnola Alta"),
      .plz = QStringLiteral("6936"),
      .bfsNr = QStringLiteral("5901"),
      .oldReturn = 38,
      .clientNumber = QStringLiteral("1038"),
      .name = QStringLiteral("Pontevecchio Logistica SA"),
      .firstName = QStringLiteral("Trasporti e magazzini"),
      .shortName = QStringLiteral("Pontevecchio"),
      // The securities and debts lists of Allegati 1 and 2 and the real estate of Allegato 7,
      // whose amounts the Ticino rules empty.
      .schedules = {QStringLiteral("WJVWJAVA001"), QStringLiteral("WJVWJBVA002"), QStringLiteral("B00B2BVA006")},
      .scheduleRow = QStringLiteral("Posizione %1\t%2\t%2\t%2\t%2\t"),
      .registerForms = bench::registerMenuForms<canton::ti::TiCantonLayer>(canton::ti::tiMenuRows),
  };
  return canton;
}

void Pair_TiTakeover_Ours(benchmark::State& state) { bench::TakeoverOurs(state, ticino()); }
BENCHMARK(Pair_TiTakeover_Ours)->Unit(benchmark::kMillisecond);

void Pair_TiTakeover_Baseline(benchmark::State& state) { bench::TakeoverBaseline(state, ticino()); }
BENCHMARK(Pair_TiTakeover_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
