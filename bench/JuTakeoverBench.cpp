// The Jura previous-year takeover of a company's return, every form of the carry-over window
// ticked, beside the same rows written with plain bound SQL.
#include "bench/TakeoverBench.h"
#include "canton/ju/JuCantonLayer.h"

namespace {

const bench::TakeoverCanton& jura() {
  static const bench::TakeoverCanton canton{
      .kanton = QStringLiteral("JU"),
      .kantonId = QStringLiteral("11"),
      .oldTypeId = QStringLiteral("195"),
      .newTypeId = QStringLiteral("187"),
      .bezirkId = QStringLiteral("54"),
      .gmdId = QStringLiteral("3604"),
      .gmdName = QStringLiteral("Vorbourg-les-Prés"),
      .plz = QStringLiteral("2801"),
      .bfsNr = QStringLiteral("6801"),
      .oldReturn = 44,
      .clientNumber = QStringLiteral("1044"),
      .name = QStringLiteral("Sorne Mécanique SA"),
      .firstName = QStringLiteral("Mécanique de précision"),
      .shortName = QStringLiteral("Sorne"),
      .registerForms = bench::registerMenuForms<canton::ju::JuCantonLayer>(canton::ju::juMenuRows),
  };
  return canton;
}

void Pair_JuTakeover_Ours(benchmark::State& state) { bench::TakeoverOurs(state, jura()); }
BENCHMARK(Pair_JuTakeover_Ours)->Unit(benchmark::kMillisecond);

void Pair_JuTakeover_Baseline(benchmark::State& state) { bench::TakeoverBaseline(state, jura()); }
BENCHMARK(Pair_JuTakeover_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
