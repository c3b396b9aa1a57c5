/*
 * Loads the seeds of one return from the built-in resources and hands them to writeReturnPages
 * with the JU layer and last year's file name. The callback then opens the return's recordsets and
 * writes a state for each of its two forms, stopping at the first failure.
 */
#include "tools/demodata/DemoJuraPreviousYear.h"

#include "canton/ju/JuCantonLayer.h"
#include "core/FormRecordsets.h"
#include "platform/Database.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {

std::optional<QString> writeJuDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-ju-2013/"));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("JU"), kJuPreviousYearReturn,
                                 [] { return std::make_unique<canton::ju::JuCantonLayer>(); }};
  return writeReturnPages(target, seeds, [](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kJuPreviousYearReturn); !opened.ok()) return opened.error().description();
    // The carry-over window offers a form only when its pages have a state.
    for (const PageState& state : {PageState{"GHS", "ABCD", "E "}, PageState{"AAA", "A", "E "}})
      if (auto failure = writePageStates(kJuPreviousYearReturn, state)) return failure;
    // Reached only when both states are written; if GHS fails, AAA is not tried.
    return std::nullopt;
  }, QStringLiteral("JU14J.MDB"));
}

}  // namespace demodata
