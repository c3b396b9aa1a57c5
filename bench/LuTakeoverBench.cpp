// The Lucerne previous-year takeover of a company's return, every form of the carry-over
// window ticked, beside the same rows written with plain bound SQL.
#include "bench/TakeoverBench.h"
#include "canton/lu/LuCantonLayer.h"
#include "core/CantonLayer.h"
#include "shell/MenuModel.h"

#include <memory>

namespace {

// Built on the first call and kept, so both benchmarks work from one and the same description. The
// designated initialisers have to stand in the order in which TakeoverCanton declares its fields.
const bench::TakeoverCanton& lucerne() {
  static const bench::TakeoverCanton canton{
      .kanton = QStringLiteral("LU"),
      .kantonId = QStringLiteral("12"),
      .oldTypeId = QStringLiteral("99"),
      .newTypeId = QStringLiteral("101"),
      .bezirkId = QStringLiteral("120"),
      .gmdId = QStringLiteral("3401"),
      .gmdName = QStringLiteral("Unterbach"),
      .plz = QStringLiteral("6289"),
      .bfsNr = QStringLiteral("1099"),
      .oldReturn = 19,
      .clientNumber = QStringLiteral("1019"),
      .name = QStringLiteral("Emmenfeld Schreinerei AG"),
      .firstName = QStringLiteral("Schreinerei"),
      .shortName = QStringLiteral("Emmenfeld"),
      // The schedules the Lucerne steps carry for a company (DA-3's under the key of 2014).
      .schedules = {QStringLiteral("GHSGHAVA017"), QStringLiteral("GHSGHBVA005"), QStringLiteral("GHSGHBVA008"),
                    QStringLiteral("GHSGHBVA009"), QStringLiteral("GHSGHBVA010"), QStringLiteral("GHSGHCVA001"),
                    QStringLiteral("GHSGHCVA006"), QStringLiteral("D3LD3BVA050")},
      .scheduleRow = QStringLiteral("Posten %1\tLuzern\t%2\t1000\t30.06.2013\t50\tBemerkung"),
      .registerForms =
          [] {
            // The layer goes in before the loop, because core::cantonLayer() below has to reach
            // this one to register the forms.
            core::setCantonLayer(std::make_unique<canton::lu::LuCantonLayer>());
            // Rows with a federal entry are passed over, as are kinds other than command and
            // subcommand; what is left is registered with its key and caption.
            for (const canton::lu::LuMenuRow& row : canton::lu::luMenuRows())
              if (row.federal.isEmpty() && (row.kind == shell::kCommand || row.kind == shell::kSubCommand))
                core::cantonLayer().MakeTaxForms(row.key, row.caption, 0);
          },
      .carriedKey = [](const QString& key) {
        // One key changes on its way over: D3LD3BVA050 comes back as D3LD3BVN125, while
        // GHSGHAVA017 and the other schedules keep theirs.
        return key == QLatin1String("D3LD3BVA050") ? QStringLiteral("D3LD3BVN125") : key;
      },
  };
  return canton;
}

void Pair_LuTakeover_Ours(benchmark::State& state) { bench::TakeoverOurs(state, lucerne()); }
BENCHMARK(Pair_LuTakeover_Ours)->Unit(benchmark::kMillisecond);

void Pair_LuTakeover_Baseline(benchmark::State& state) { bench::TakeoverBaseline(state, lucerne()); }
BENCHMARK(Pair_LuTakeover_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
