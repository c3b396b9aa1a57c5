// The Solothurn previous-year takeover of a company's return, every form of the carry-over
// window ticked, beside the same rows written with plain bound SQL.
#include "bench/TakeoverBench.h"
#include "canton/so/SoCantonLayer.h"
#include "core/CantonLayer.h"
#include "shell/MenuModel.h"

#include <memory>

namespace {

// Builds the description once, on the first call, and hands the same object to both benchmarks, so
// they work from the same return, ids and names.
const bench::TakeoverCanton& solothurn() {
  // Designated initialisers must keep the order in which TakeoverCanton declares its members.
  static const bench::TakeoverCanton canton{
      .kanton = QStringLiteral("SO"),
      .kantonId = QStringLiteral("18"),
      .oldTypeId = QStringLiteral("89"),
      .newTypeId = QStringLiteral("91"),
      .bezirkId = QStringLiteral("100"),
      .gmdId = QStringLiteral("3301"),
      .gmdName = QStringLiteral("Aarstetten"),
      .plz = QStringLiteral("4599"),
      .bfsNr = QStringLiteral("2401"),
      .oldReturn = 17,
      .clientNumber = QStringLiteral("1017"),
      .name = QStringLiteral("Dünnernthal Stahlbau AG"),
      .firstName = QStringLiteral("Stahlbau"),
      .shortName = QStringLiteral("Dünnernthal"),
      .registerForms =
          [] {
            // The layer goes in first, because the loop below reaches MakeTaxForms through
            // core::cantonLayer().
            core::setCantonLayer(std::make_unique<canton::so::SoCantonLayer>());
            // Rows of any other kind, and rows with a federal entry, are passed over and get no
            // tax form here.
            for (const canton::so::SoMenuRow& row : canton::so::soMenuRows())
              if (row.federal.isEmpty() && (row.kind == shell::kCommand || row.kind == shell::kSubCommand))
                core::cantonLayer().MakeTaxForms(row.key, row.caption, 0);
          },
  };
  return canton;
}

void Pair_SoTakeover_Ours(benchmark::State& state) { bench::TakeoverOurs(state, solothurn()); }
BENCHMARK(Pair_SoTakeover_Ours)->Unit(benchmark::kMillisecond);

void Pair_SoTakeover_Baseline(benchmark::State& state) { bench::TakeoverBaseline(state, solothurn()); }
BENCHMARK(Pair_SoTakeover_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
