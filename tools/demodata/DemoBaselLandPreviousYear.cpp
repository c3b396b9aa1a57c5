#include "tools/demodata/DemoBaselLandPreviousYear.h"

#include "canton/bl/BlCantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "platform/Database.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSchedules.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {
namespace {

// Two provisions: the balance of the year before and of last year, the release, the part
// already taxed and the taxable part, as the grid left them.
QStringList previousYearProvisions() {
  return {QStringLiteral("Garantierückstellung\t12000\t9000\t3000\t1000\t2000"), QStringLiteral("Prozessrisiko\t20000\t25000\t\t\t")};
}

}  // namespace

std::optional<QString> writeBlDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-bl-2013/"));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("BL"), kBlPreviousYearReturn,
                                 [] { return std::make_unique<canton::bl::BlCantonLayer>(); }};
  return writeReturnPages(target, seeds, [](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kBlPreviousYearReturn); !opened.ok()) return opened.error().description();
    try {
      canton::bl::BlCantonLayer baselLand;
      storeDemoSchedule("E20E2AVA015", 6, previousYearProvisions(), kBlPreviousYearReturn, baselLand);
      schedules::resetScheduleState();
    } catch (const core::Error& error) {
      return QStringLiteral("cannot write last year's Basel-Landschaft schedules: ") + error.description();
    }
    // The depreciation sheets are carried only when one of their pages has a state.
    for (const PageState& state : {PageState{"GHS", "ABCD", "E "}, PageState{"E10", "A", "E "}, PageState{"E20", "A", "E "},
                                   PageState{"SA0", "AB", "E "}})
      if (auto failure = writePageStates(kBlPreviousYearReturn, state)) return failure;
    return std::nullopt;
  }, QStringLiteral("BL14J.MDB"));
}

}  // namespace demodata
