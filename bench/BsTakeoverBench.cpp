// The Basel-Stadt previous-year takeover of a company's return, every form of the carry-over
// window ticked, beside the same rows written with plain bound SQL.
#include "bench/TakeoverBench.h"
#include "canton/bs/BsCantonLayer.h"
#include "core/CantonLayer.h"
#include "shell/MenuModel.h"

#include <memory>

namespace {

// Built on the first call and then shared, so both benchmarks work with the same return, schedules
// and row text.
const bench::TakeoverCanton& basel() {
  // The schedule keys are the WJ, SJ and AE ones, fourteen in all. The row text has seven cells
  // parted by tabs, with places for two values in the first and third.
  static const bench::TakeoverCanton canton{
      .kanton = QStringLiteral("BS"),
      .kantonId = QStringLiteral("6"),
      .oldTypeId = QStringLiteral("131"),
      .newTypeId = QStringLiteral("125"),
      .bezirkId = QStringLiteral("60"),
      .gmdId = QStringLiteral("3601"),
      .gmdName = QStringLiteral("Rheinhalden"),
      .plz = QStringLiteral("4059"),
      .bfsNr = QStringLiteral("2791"),
      .oldReturn = 23,
      .clientNumber = QStringLiteral("1023"),
      .name = QStringLiteral("Birsufer Feinmechanik AG"),
      .firstName = QStringLiteral("Feinmechanik"),
      .shortName = QStringLiteral("Birsufer"),
      // The schedules the Basel-Stadt rules carry for a company.
      .schedules = {QStringLiteral("WJ0WJAVA007"), QStringLiteral("WJ0WJAVA039"), QStringLiteral("WJ0WJAVA059"),
                    QStringLiteral("WJ0WJBVA000"), QStringLiteral("SJ0SJAVA007"), QStringLiteral("SJ0SJAVA009"),
                    QStringLiteral("SJ0SJAVA029"), QStringLiteral("SJ0SJBVA000"), QStringLiteral("SJ0SJBVA020"),
                    QStringLiteral("SJ0SJBVA027"), QStringLiteral("AEAAEAVA007"), QStringLiteral("AEAAEAVA023"),
                    QStringLiteral("AEAAEAVA029"), QStringLiteral("AEAAEAVA047")},
      .scheduleRow = QStringLiteral("Posten %1\tBasel\t%2\t1000\t20\t50\t7"),
      .registerForms =
          [] {
            // The layer has to be set first, because the loop below registers its forms through
            // core::cantonLayer(). It replaces the layer for the whole process.
            core::setCantonLayer(std::make_unique<canton::bs::BsCantonLayer>());
            // Commands and subcommands of the menu are registered as forms, with the row's key and
            // caption; rows of another kind are passed over.
            for (const canton::bs::BsMenuRow& row : canton::bs::bsMenuRows())
              if (row.kind == shell::kCommand || row.kind == shell::kSubCommand)
                core::cantonLayer().MakeTaxForms(row.key, row.caption, 0);
          },
  };
  return canton;
}

void Pair_BsTakeover_Ours(benchmark::State& state) { bench::TakeoverOurs(state, basel()); }
// Sets the unit in which times are reported; the baseline uses the same one, so the two can be
// read side by side.
BENCHMARK(Pair_BsTakeover_Ours)->Unit(benchmark::kMillisecond);

void Pair_BsTakeover_Baseline(benchmark::State& state) { bench::TakeoverBaseline(state, basel()); }
BENCHMARK(Pair_BsTakeover_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
