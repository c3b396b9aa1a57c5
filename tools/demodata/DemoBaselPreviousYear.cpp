/*
 * Writes one return of the year before into a database file named at the call. writeReturnPages
 * stores the seeded pages, and its callback then adds three schedules and the states of six forms.
 * Seed errors, schedule errors and failed steps all end as a returned text.
 */
#include "tools/demodata/DemoBaselPreviousYear.h"

#include "canton/bs/BsCantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "platform/Database.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSchedules.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {
namespace {

// The rows hold finished figures, so a changed input means changing its results too. For example
// 1200 at 41.50 is 49800, 20000 at 101.20 percent is 20240, and 180000 at 2.5 percent is 4500. In
// the last schedule 30000 and 5000 make 35000, of which 20 percent is 7000 and the rest 28000; a
// quarter of 12000 is 3000, which leaves 9000.
std::vector<DemoSchedule> previousYearSchedules() {
  return {
      // Securities: name, number, currency, nominal value, price, tax value, yield.
      {"WJ0WJAVA007",
       7,
       {QStringLiteral("Rheinknie Bank Namenaktien\t1200\tCHF\t50000\t41.50\t49800\t1500"),
        QStringLiteral("Obligation Basler Werke 2.5 %\t20\tCHF\t20000\t101.20\t20240\t500")}},
      // Business debts with their amounts.
      {"SJ0SJAVA009",
       5,
       {QStringLiteral("Rheinknie Bank\tBasel\t180000\t2.5\t4500"),
        QStringLiteral("Darlehen Aktionär\tRiehen\t60000\t1.0\t600")}},
      // Income with a share taken at a rate.
      {"AEAAEAVA007",
       7,
       {QStringLiteral("Lizenzerträge\t30000\t5000\t35000\t20\t7000\t28000"),
        QStringLiteral("Beratung\t12000\t\t12000\t1/4\t3000\t9000")}},
  };
}

}  // namespace

std::optional<QString> writeBsDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-bs-2013/"));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("BS"), kBsPreviousYearReturn,
                                 [] { return std::make_unique<canton::bs::BsCantonLayer>(); }};
  return writeReturnPages(target, seeds, [](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kBsPreviousYearReturn); !opened.ok()) return opened.error().description();
    try {
      canton::bs::BsCantonLayer basel;
      storeDemoSchedules(db, previousYearSchedules(), {}, kBsPreviousYearReturn, basel);
      // Clears the shared schedule state once the rows are stored, so that it does not reach later
      // work.
      schedules::resetScheduleState();
    } catch (const core::Error& error) {
      return QStringLiteral("cannot write last year's Basel-Stadt schedules: ") + error.description();
    }
    // Each entry names a form, its pages and their state. The loop ends at the first failure, and
    // the forms after it then get no state.
    for (const PageState& state : {PageState{"GHS", "ABCD", "E "}, PageState{"GL0", "A", "E "}, PageState{"GL1", "A", "E "},
                                   PageState{"WJ0", "A", "E "}, PageState{"SJ0", "A", "E "}, PageState{"AEA", "A", "E "}})
      if (auto failure = writePageStates(kBsPreviousYearReturn, state)) return failure;
    return std::nullopt;
  }, QStringLiteral("BS14J.MDB"));
}

}  // namespace demodata
