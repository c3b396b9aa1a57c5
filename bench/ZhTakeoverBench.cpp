// The Zurich previous-year takeover of a company's return, every form of the carry-over
// window ticked, beside the same rows written with plain bound SQL.
#include "bench/TakeoverBench.h"
#include "canton/zh/ZhCantonLayer.h"
#include "core/CantonLayer.h"
#include "core/Globals.h"
#include "shell/MenuModel.h"

#include <memory>

namespace {

// The static is built on the first call and then shared, so both benchmarks below work from the
// same data and the reference stays valid for the rest of the run.
const bench::TakeoverCanton& zurich() {
  static const bench::TakeoverCanton canton{
      .kanton = QStringLiteral("ZH"),
      .kantonId = QStringLiteral("26"),
      .oldTypeId = QStringLiteral("137"),
      .newTypeId = QStringLiteral("133"),
      .bezirkId = QStringLiteral("260"),
      .gmdId = QStringLiteral("3701"),
      .gmdName = QStringLiteral("Seeweid"),
      .plz = QStringLiteral("8799"),
      .bfsNr = QStringLiteral("301"),
      .oldReturn = 27,
      .clientNumber = QStringLiteral("1027"),
      .name = QStringLiteral("Hügelbach Werkzeugbau AG"),
      .firstName = QStringLiteral("Werkzeugbau"),
      .shortName = QStringLiteral("Hügelbach"),
      // The two tax-credit lists the Zurich rules carry.
      .schedules = {QStringLiteral("DA2D2BVN170"), QStringLiteral("D3AD3BVN072")},
      .scheduleRow = QStringLiteral("Posten %1\t10\t%2\tUS\t\t\t15\t5\tUSD\t10\tnote"),
      .registerForms =
          [] {
            // The layer is installed before the loop because core::cantonLayer() below has to
            // return the Zurich one; otherwise the forms would be registered through whichever
            // layer was set before.
            core::setCantonLayer(std::make_unique<canton::zh::ZhCantonLayer>());
            core::runState().gMaxBeiblatt = 9;
            // Walks the Zurich menu and registers the forms of command and subcommand rows. Rows
            // of other kinds, such as separators, are passed over. The menu index handed on is 0
            // for each row.
            for (const canton::zh::ZhMenuRow& row : canton::zh::zhMenuRows())
              if (row.kind == shell::kCommand || row.kind == shell::kSubCommand)
                core::cantonLayer().MakeTaxForms(row.key, row.caption, 0);
          },
  };
  return canton;
}

// Both runs take the same zurich() description, so their times differ only by the takeover code,
// and both are shown in milliseconds.
void Pair_ZhTakeover_Ours(benchmark::State& state) { bench::TakeoverOurs(state, zurich()); }
BENCHMARK(Pair_ZhTakeover_Ours)->Unit(benchmark::kMillisecond);

void Pair_ZhTakeover_Baseline(benchmark::State& state) { bench::TakeoverBaseline(state, zurich()); }
BENCHMARK(Pair_ZhTakeover_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
