// The Graubünden previous-year takeover of a company's return, every form of the carry-over
// window ticked, beside the same rows written with plain bound SQL.
#include "bench/TakeoverBench.h"
#include "canton/gr/GrCantonLayer.h"
#include "core/CantonLayer.h"
#include "shell/MenuModel.h"

#include <memory>

namespace {

// The static is built on the first call and then shared, so both benchmarks take over exactly the
// same return. The initializers have to follow the order in which TakeoverCanton declares its
// members, as C++ demands of designated initializers.
const bench::TakeoverCanton& grisons() {
  static const bench::TakeoverCanton canton{
      .kanton = QStringLiteral("GR"),
      .kantonId = QStringLiteral("10"),
      .oldTypeId = QStringLiteral("61"),
      .newTypeId = QStringLiteral("71"),
      .bezirkId = QStringLiteral("100"),
      .gmdId = QStringLiteral("3201"),
      .gmdName = QStringLiteral("Tannberg"),
      .plz = QStringLiteral("7099"),
      .bfsNr = QStringLiteral("3901"),
      .oldReturn = 16,
      .clientNumber = QStringLiteral("1016"),
      .name = QStringLiteral("Crestaun Transporte AG"),
      .firstName = QStringLiteral("Transporte"),
      .shortName = QStringLiteral("Crestaun"),
      // The schedules the Graubünden routines carry.
      .schedules = {QStringLiteral("GHSGHCVA007"), QStringLiteral("GHSGHCVA003"), QStringLiteral("GHSGHCVA005"),
                    QStringLiteral("GHSGHDVA014"), QStringLiteral("HJ0HJAVA104"), QStringLiteral("SJVSJAVA000"),
                    QStringLiteral("SJVSJBVA000"), QStringLiteral("D2LD2AVN060"), QStringLiteral("D3LD3AVN084"),
                    QStringLiteral("WJVWJAVN039"), QStringLiteral("AAAAABVA003"), QStringLiteral("AAAAABVA008"),
                    QStringLiteral("AAAAABVA020"), QStringLiteral("GOSGOAVA000")},
      .scheduleRow = QStringLiteral("Posten %1\tChur\t01.01.2013\t%2\t1000\t50\t7\t8\t9\t10"),
      .registerForms =
          [] {
            // The layer has to be installed before the loop, because MakeTaxForms is called on
            // whatever layer is current. Ownership passes to the core.
            core::setCantonLayer(std::make_unique<canton::gr::GrCantonLayer>());
            // Only commands and subcommands with an empty federal entry are registered; rows of
            // another kind, and rows that name a federal form, are passed over.
            for (const canton::gr::GrMenuRow& row : canton::gr::grMenuRows())
              if (row.federal.isEmpty() && (row.kind == shell::kCommand || row.kind == shell::kSubCommand))
                core::cantonLayer().MakeTaxForms(row.key, row.caption, 0);
          },
  };
  return canton;
}

// Ours and the baseline differ only in the harness function they call. Both report milliseconds,
// so their figures can be read side by side.
void Pair_GrTakeover_Ours(benchmark::State& state) { bench::TakeoverOurs(state, grisons()); }
BENCHMARK(Pair_GrTakeover_Ours)->Unit(benchmark::kMillisecond);

void Pair_GrTakeover_Baseline(benchmark::State& state) { bench::TakeoverBaseline(state, grisons()); }
BENCHMARK(Pair_GrTakeover_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
