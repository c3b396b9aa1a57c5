/*
 * Loads the seeds of one return and passes them to writeReturnPages with a target, a callback and
 * the name of the database file to use. The callback opens the return's recordsets and then writes
 * the page states of three forms. A failure travels back as text, and an empty optional means
 * success.
 */
#include "tools/demodata/DemoAppenzellPreviousYear.h"

#include "canton/ar/ArCantonLayer.h"
#include "core/FormRecordsets.h"
#include "platform/Database.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {

std::optional<QString> writeArDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-ar-2013/"));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("AR"), kArPreviousYearReturn,
                                 [] { return std::make_unique<canton::ar::ArCantonLayer>(); }};
  return writeReturnPages(target, seeds, [](platform::Database& db) -> std::optional<QString> {
    // writePageStates is handed the return's id but no database, so the recordsets are opened on
    // this one first.
    if (auto opened = core::OpenReturnRecordsets(db, kArPreviousYearReturn); !opened.ok()) return opened.error().description();
    // The carry-over window offers a form only when its pages have a state.
    for (const PageState& state : {PageState{"GHS", "ABCD", "E "}, PageState{"A00", "AB", "E "}, PageState{"ARL", "AB", "E "}})
      if (auto failure = writePageStates(kArPreviousYearReturn, state)) return failure;
    return std::nullopt;
  }, QStringLiteral("AR14J.MDB"));
}

}  // namespace demodata
