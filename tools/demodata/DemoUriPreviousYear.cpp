/*
 * Writes the seeded pages of one Uri return into a form-data database that bears last year's name,
 * and then gives the pages of three forms a state. Unlike the writer for this year's return, it
 * loads its seeds itself, and its callback saves no forms.
 */
#include "tools/demodata/DemoUriPreviousYear.h"

#include "canton/ur/UrCantonLayer.h"
#include "core/FormRecordsets.h"
#include "platform/Database.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {

std::optional<QString> writeUrDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-ur-2013/"));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("UR"), kUrPreviousYearReturn,
                                 [] { return std::make_unique<canton::ur::UrCantonLayer>(); }};
  // The file name given after the callback takes the place of the current year's name, so the
  // pages land in UR14J.MDB beside this year's database.
  return writeReturnPages(target, seeds, [](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kUrPreviousYearReturn); !opened.ok()) return opened.error().description();
    // The takeover reads a depreciation sheet only when its page has a state.
    for (const PageState& state : {PageState{"GHS", "ABCD", "E "}, PageState{"AA0", "A", "E "}, PageState{"AA1", "A", "E "}})
      if (auto failure = writePageStates(kUrPreviousYearReturn, state)) return failure;
    return std::nullopt;
  }, QStringLiteral("UR14J.MDB"));
}

}  // namespace demodata
