// The Schaffhausen previous-year takeover of a company's return, every form of the carry-over
// window ticked, beside the same rows written with plain bound SQL.
#include "bench/TakeoverBench.h"
#include "canton/sh/ShCantonLayer.h"
#include "core/CantonLayer.h"
#include "shell/MenuModel.h"

#include <memory>

namespace {

const bench::TakeoverCanton& schaffhausen() {
  static const bench::TakeoverCanton canton{
      .kanton = QStringLiteral("SH"),
      .kantonId = QStringLiteral("16"),
      .oldTypeId = QStringLiteral("153"),
      .newTypeId = QStringLiteral("141"),
      .bezirkId = QStringLiteral("160"),
      .gmdId = QStringLiteral("3801"),
      .gmdName = QStringLiteral("Rheinau am Randen"),
      .plz = QStringLiteral("8228"),
      .bfsNr = QStringLiteral("291"),
      .oldReturn = 31,
      .clientNumber = QStringLiteral("1031"),
      .name = QStringLiteral("Rheinhalde Präzisionstechnik AG"),
      .firstName = QStringLiteral("Präzisionstechnik"),
      .shortName = QStringLiteral("Rheinhalde"),
      // The two debt lists of form 14a, whose amounts the Schaffhausen rules empty.
      .schedules = {QStringLiteral("SJVSJAVA000"), QStringLiteral("SJVSJBVA000")},
      .scheduleRow = QStringLiteral("Posten %1\t1.5\tOrt\t%2\tgesichert\t%2"),
      .registerForms =
          [] {
            core::setCantonLayer(std::make_unique<canton::sh::ShCantonLayer>());
            for (const canton::sh::ShMenuRow& row : canton::sh::shMenuRows())
              if (row.kind == shell::kCommand || row.kind == shell::kSubCommand)
                core::cantonLayer().MakeTaxForms(row.key, row.caption, 0);
          },
  };
  return canton;
}

void Pair_ShTakeover_Ours(benchmark::State& state) { bench::TakeoverOurs(state, schaffhausen()); }
BENCHMARK(Pair_ShTakeover_Ours)->Unit(benchmark::kMillisecond);

void Pair_ShTakeover_Baseline(benchmark::State& state) { bench::TakeoverBaseline(state, schaffhausen()); }
BENCHMARK(Pair_ShTakeover_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
