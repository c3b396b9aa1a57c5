/*
 * Loads one return's seeded Fribourg forms from the embedded resources, writes them through the
 * shared page writer into last year's database and then records the state of the main return's
 * pages.
 */
#include "tools/demodata/DemoFribourgPreviousYear.h"

#include "canton/fr/FrCantonLayer.h"
#include "core/FormRecordsets.h"
#include "platform/Database.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {

std::optional<QString> writeFrDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-fr-2013/"));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("FR"), kFrPreviousYearReturn,
                                 [] { return std::make_unique<canton::fr::FrCantonLayer>(); }};
  return writeReturnPages(target, seeds, [](platform::Database& db) -> std::optional<QString> {
    // The return's recordsets are opened before the state is written; if that fails, its
    // description is returned and no state is written.
    if (auto opened = core::OpenReturnRecordsets(db, kFrPreviousYearReturn); !opened.ok()) return opened.error().description();
    return writePageStates(kFrPreviousYearReturn, PageState{"GHS", "ABCD", "E "});
  }, QStringLiteral("FR14J.MDB"));
}

}  // namespace demodata
