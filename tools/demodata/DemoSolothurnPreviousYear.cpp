/*
 * Loads last year's Solothurn pages from the program's resources, has writeReturnPages put them
 * into a database file of their own, and then marks the sheets with a state. Each step reports
 * failure as a text, and an empty result means success.
 */
#include "tools/demodata/DemoSolothurnPreviousYear.h"

#include "canton/so/SoCantonLayer.h"
#include "core/FormRecordsets.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {

std::optional<QString> writeSoDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  // Seed errors arrive as exceptions; they become a text here, before any database is touched.
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-so-2013/"));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("SO"), kSoPreviousYearReturn,
                                 [] { return std::make_unique<canton::so::SoCantonLayer>(); }};
  return writeReturnPages(target, seeds, [](platform::Database& db) -> std::optional<QString> {
    // The recordsets are opened for this return before its states are written; a failed open
    // leaves all five sheets without one.
    if (auto opened = core::OpenReturnRecordsets(db, kSoPreviousYearReturn); !opened.ok()) return opened.error().description();
    // The takeover reads a sheet only when one of its pages has a state.
    for (const PageState& state : {PageState{"GHS", "ABCD", "E "}, PageState{"E00", "AB", "E "},
                                   PageState{"E10", "AB", "E "}, PageState{"E20", "A", "E "},
                                   PageState{"S00", "A", "E "}})
      if (auto failure = writePageStates(kSoPreviousYearReturn, state)) return failure;
    return std::nullopt;
  }, QStringLiteral("SO14J.MDB"));
}

}  // namespace demodata
