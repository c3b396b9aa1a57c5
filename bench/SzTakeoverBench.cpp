// The Schwyz previous-year takeover of a company's return, every form of the carry-over window
// ticked, the sheets of the securities and debt lists among them, beside the same rows written
// with plain bound SQL.
#include "bench/TakeoverBench.h"
#include "canton/sz/SzCantonLayer.h"

namespace {

// The forms of the menu, and the sheets of the securities and debt lists, which the federal
// groups of the menu register.
void registerSchwyzForms() {
  bench::registerMenuForms<canton::sz::SzCantonLayer>(canton::sz::szMenuRows)();
  for (const char* list : {"WJ", "SJ"})
    for (int sheet = 0; sheet <= 3; ++sheet)
      core::cantonLayer().MakeTaxForms(QStringLiteral("%1%2 %1A").arg(QLatin1String(list)).arg(sheet), QString(), 0);
}

const bench::TakeoverCanton& schwyz() {
  static const bench::TakeoverCanton canton{
      .kanton = QStringLiteral("SZ"),
      .kantonId = QStringLiteral("19"),
      .oldTypeId = QStringLiteral("281"),
      .newTypeId = QStringLiteral("275"),
      .bezirkId = QStringLiteral("61"),
      .gmdId = QStringLiteral("3653"),
      .gmdName = QStringLiteral("Freienbach"),
      .plz = QStringLiteral("8807"),
      .bfsNr = QStringLiteral("1322"),
      .oldReturn = 65,
      .clientNumber = QStringLiteral("1065"),
      .name = QStringLiteral("Sihlsee Bootsbau AG"),
      .firstName = QStringLiteral("Bootswerft und Vermietung"),
      .shortName = QStringLiteral("Sihlsee"),
      .registerForms = registerSchwyzForms,
  };
  return canton;
}

void Pair_SzTakeover_Ours(benchmark::State& state) { bench::TakeoverOurs(state, schwyz()); }
BENCHMARK(Pair_SzTakeover_Ours)->Unit(benchmark::kMillisecond);

void Pair_SzTakeover_Baseline(benchmark::State& state) { bench::TakeoverBaseline(state, schwyz()); }
BENCHMARK(Pair_SzTakeover_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
