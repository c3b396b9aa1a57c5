/*
 * Seeds one earlier return's pages and adds what the seeds do not bring: two schedules and the
 * page states. The work after the seeding sits in the callback of writeReturnPages, in the order
 * recordsets, schedules, states. Errors reach the caller as text, whether they were thrown or
 * returned.
 */
#include "tools/demodata/DemoNidwaldenPreviousYear.h"

#include "canton/nw/NwCantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "platform/Database.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSchedules.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {

std::optional<QString> writeNwDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-nw-2013/"));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("NW"), kNwPreviousYearReturn,
                                 [] { return std::make_unique<canton::nw::NwCantonLayer>(); }};
  return writeReturnPages(target, seeds, [](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kNwPreviousYearReturn); !opened.ok()) return opened.error().description();
    try {
      canton::nw::NwCantonLayer nidwalden;
      // A string is one row with its six fields parted by tabs. An empty field keeps its tab: the
      // account in the second row has nothing in the third field, so Z still stands in the fourth.
      storeDemoSchedule("WJVWJAVN066", 6,
                        {QStringLiteral("Namenaktien Titlis Bergbahnen AG\tCH0012345678\t200\tD\t45000\t1400"),
                         QStringLiteral("Kontokorrent Nidwaldner Kantonalbank\tCH93 0077 9000 7575 0001 0\t\tZ\t160000\t90")},
                        kNwPreviousYearReturn, nidwalden);
      // Two rows of four fields make one debt; 380000 at 1.5 percent gives the 5700 of interest.
      storeDemoSchedule("WJVWJBVN007", 4,
                        {QStringLiteral("Nidwaldner Kantonalbank\t\t\t"), QStringLiteral("Hypothek Werkhalle\t380000\t1.5\t5700")},
                        kNwPreviousYearReturn, nidwalden);
      schedules::resetScheduleState();
    } catch (const core::Error& error) {
      // The callback reports by its return value, so a thrown core::Error is turned into text
      // here.
      return QStringLiteral("cannot write last year's Nidwalden schedules: ") + error.description();
    }
    // The carry-over window offers a form only when its pages have a state.
    for (const PageState& state : {PageState{"GHS", "ABCD", "E "}, PageState{"WJV", "ABCD", "E "}})
      if (auto failure = writePageStates(kNwPreviousYearReturn, state)) return failure;
    return std::nullopt;
  }, QStringLiteral("NW14J.MDB"));
}

}  // namespace demodata
