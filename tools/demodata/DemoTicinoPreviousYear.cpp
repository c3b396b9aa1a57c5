/*
 * Builds last year's Ticino return in three stages: seeded pages, two schedules stored through the
 * canton layer, and page states. The schedules need the database that writeReturnPages hands to
 * the callback, and the states follow only once both schedules are stored. Failures leave as
 * texts, whether they began as exceptions or as results.
 */
#include "tools/demodata/DemoTicinoPreviousYear.h"

#include "canton/ti/TiCantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "platform/Database.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSchedules.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {
namespace {

// Two securities (designation, number, nominal value, tax value, yield and withholding tax)
// and two debts (creditor, address, amount, interest rate and interest), as the grids left them.
QStringList previousYearSecurities() {
  // Six tab-separated cells per line, matching the column count given when the lines are stored.
  // The last cell is 35% of the yield: 800 gives 280, and 1250 gives 437.5, entered as 437.
  return {QStringLiteral("Azioni Banca della Valle\t200\t20000\t26000\t800\t280"),
          QStringLiteral("Obbligazioni Cantone Ticino 2018\t1\t50000\t50500\t1250\t437")};
}
// Five cells per line; the interest follows from amount and rate, as 2.5% of 400000 is 10000 and
// 4% of 60000 is 2400.
QStringList previousYearDebts() {
  return {QStringLiteral("Banca della Valle, Pontevecchio\tIpoteca\t400000\t2.5\t10000"),
          QStringLiteral("Leasing Veicoli SA, Lugano\tLeasing\t60000\t4\t2400")};
}

}  // namespace

std::optional<QString> writeTiDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-ti-2013/"));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("TI"), kTiPreviousYearReturn,
                                 [] { return std::make_unique<canton::ti::TiCantonLayer>(); }};
  return writeReturnPages(target, seeds, [](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kTiPreviousYearReturn); !opened.ok()) return opened.error().description();
    // storeDemoSchedule throws, while the callback reports by return value, so the error is turned
    // into a text here.
    try {
      canton::ti::TiCantonLayer ticino;
      storeDemoSchedule("WJVWJAVA001", 6, previousYearSecurities(), kTiPreviousYearReturn, ticino);
      storeDemoSchedule("WJVWJBVA002", 5, previousYearDebts(), kTiPreviousYearReturn, ticino);
      schedules::resetScheduleState();
    } catch (const core::Error& error) {
      return QStringLiteral("cannot write last year's Ticino schedules: ") + error.description();
    }
    // WJV is also the start of both schedule keys above.
    for (const PageState& state : {PageState{"GHS", "ABCD", "E "}, PageState{"WJV", "AB", "E "}, PageState{"B00", "AB", "E "}})
      if (auto failure = writePageStates(kTiPreviousYearReturn, state)) return failure;
    return std::nullopt;
  }, QStringLiteral("TI14J.MDB"));
}

}  // namespace demodata
