// The Fribourg previous-year takeover of a company's return, every form of the carry-over
// window ticked, beside the same rows written with plain bound SQL.
#include "bench/TakeoverBench.h"
#include "canton/fr/FrCantonLayer.h"

namespace {

const bench::TakeoverCanton& fribourg() {
  static const bench::TakeoverCanton canton{
      .kanton = QStringLiteral("FR"),
      .kantonId = QStringLiteral("7"),
      .oldTypeId = QStringLiteral("215"),
      .newTypeId = QStringLiteral("207"),
      .bezirkId = QStringLiteral("56"),
      .gmdId = QStringLiteral("3622"),
      .gmdName = QStringLiteral("Broyeval"),
      .plz = QStringLiteral("1530"),
      .bfsNr = QStringLiteral("2202"),
      .oldReturn = 50,
      .clientNumber = QStringLiteral("1050"),
      .name = QStringLiteral("Broyeval Mécanique SA"),
      .firstName = QStringLiteral("Mécanique de précision"),
      .shortName = QStringLiteral("Broyeval"),
      // The securities and debts schedules the list carries.
      .schedules = {QStringLiteral("WJAWJAVA005"), QStringLiteral("WJAWJAVA033"), QStringLiteral("WJAWJAVA075"),
                    QStringLiteral("WJAWJAVA107")},
      .scheduleRow = QStringLiteral("Titre %1\t%2\t%2\t%2\tCH%1\tCHF\t"),
      .registerForms = bench::registerMenuForms<canton::fr::FrCantonLayer>(canton::fr::frMenuRows),
  };
  return canton;
}

void Pair_FrTakeover_Ours(benchmark::State& state) { bench::TakeoverOurs(state, fribourg()); }
BENCHMARK(Pair_FrTakeover_Ours)->Unit(benchmark::kMillisecond);

void Pair_FrTakeover_Baseline(benchmark::State& state) { bench::TakeoverBaseline(state, fribourg()); }
BENCHMARK(Pair_FrTakeover_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
