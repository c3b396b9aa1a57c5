// The Valais previous-year takeover of a company's return, every form of the carry-over window
// ticked, beside the same rows written with plain bound SQL.
#include "bench/TakeoverBench.h"
#include "canton/vs/VsCantonLayer.h"

namespace {

const bench::TakeoverCanton& valais() {
  static const bench::TakeoverCanton canton{
      .kanton = QStringLiteral("VS"),
      .kantonId = QStringLiteral("24"),
      .oldTypeId = QStringLiteral("321"),
      .newTypeId = QStringLiteral("315"),
      .bezirkId = QStringLiteral("64"),
      .gmdId = QStringLiteral("3683"),
      .gmdName = QStringLiteral("Vignoble-sur-Rhône"),
      .plz = QStringLiteral("1952"),
      .bfsNr = QStringLiteral("6283"),
      .oldReturn = 74,
      .clientNumber = QStringLiteral("1074"),
      .name = QStringLiteral("Vignoble-sur-Rhône Caves SA"),
      .firstName = QStringLiteral("Encavage et commerce de vins"),
      .shortName = QStringLiteral("Caves Vignoble"),
      .registerForms = bench::registerMenuForms<canton::vs::VsCantonLayer>(canton::vs::vsMenuRows),
  };
  return canton;
}

void Pair_VsTakeover_Ours(benchmark::State& state) { bench::TakeoverOurs(state, valais()); }
BENCHMARK(Pair_VsTakeover_Ours)->Unit(benchmark::kMillisecond);

void Pair_VsTakeover_Baseline(benchmark::State& state) { bench::TakeoverBaseline(state, valais()); }
BENCHMARK(Pair_VsTakeover_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
