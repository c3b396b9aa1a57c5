/*
 * Writes the seeded pages of one Valais return into a form-data database that bears last year's
 * name, and then gives the pages of its two forms a state. The seeds are loaded first, so a
 * failure there leaves the database untouched.
 */
#include "tools/demodata/DemoValaisPreviousYear.h"

#include "canton/vs/VsCantonLayer.h"
#include "core/FormRecordsets.h"
#include "platform/Database.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {

std::optional<QString> writeVsDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-vs-2013/"));
  } catch (const SeedError& error) {
    // Callers learn of a failure only from the returned text, so the exception ends here.
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("VS"), kVsPreviousYearReturn,
                                 [] { return std::make_unique<canton::vs::VsCantonLayer>(); }};
  // Runs on the database that the pages were written to; VS14J.MDB, given after the callback, is
  // the name of that file.
  return writeReturnPages(target, seeds, [](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kVsPreviousYearReturn); !opened.ok()) return opened.error().description();
    // The carry-over window offers a form only when its pages have a state.
    for (const PageState& state : {PageState{"GHS", "ABCD", "E "}, PageState{"AAA", "AB", "E "}})
      if (auto failure = writePageStates(kVsPreviousYearReturn, state)) return failure;
    return std::nullopt;
  }, QStringLiteral("VS14J.MDB"));
}

}  // namespace demodata
