/*
 * Loads one earlier return's page seeds and writes them through writeReturnPages into the database
 * file named at the end of the call, then marks the pages of three forms with a state.
 */
#include "tools/demodata/DemoObwaldenPreviousYear.h"

#include "canton/ow/OwCantonLayer.h"
#include "core/FormRecordsets.h"
#include "platform/Database.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {

std::optional<QString> writeOwDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-ow-2013/"));
  } catch (const SeedError& error) {
    // A seed error ends the call before writeReturnPages is reached, so no page has been written
    // by then.
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("OW"), kOwPreviousYearReturn,
                                 [] { return std::make_unique<canton::ow::OwCantonLayer>(); }};
  return writeReturnPages(target, seeds, [](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kOwPreviousYearReturn); !opened.ok()) return opened.error().description();
    // The takeover reads a supplementary sheet only when one of its pages has a state.
    for (const PageState& state : {PageState{"GHS", "ABCD", "E "}, PageState{"BT0", "ABCD", "E "}, PageState{"BL1", "A", "E "}})
      if (auto failure = writePageStates(kOwPreviousYearReturn, state)) return failure;
    // Reached only with the three states written: had BT0 failed, BL1 would have been left without
    // one.
    return std::nullopt;
  }, QStringLiteral("OW14J.MDB"));
}

}  // namespace demodata
