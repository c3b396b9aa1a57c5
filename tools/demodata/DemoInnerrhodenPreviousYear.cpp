/*
 * Loads the seeds of one return from the built-in resources and hands them to writeReturnPages
 * with the AI layer and last year's file name. The callback that goes with them opens the return's
 * recordsets and then writes the state of its main form. A seed error or a failure in the callback
 * comes back as text.
 */
#include "tools/demodata/DemoInnerrhodenPreviousYear.h"

#include "canton/ai/AiCantonLayer.h"
#include "core/FormRecordsets.h"
#include "platform/Database.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {

std::optional<QString> writeAiDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-ai-2013/"));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("AI"), kAiPreviousYearReturn,
                                 [] { return std::make_unique<canton::ai::AiCantonLayer>(); }};
  return writeReturnPages(target, seeds, [](platform::Database& db) -> std::optional<QString> {
    // writePageStates is handed no database, only the id, so the recordsets are opened on db
    // before it runs.
    if (auto opened = core::OpenReturnRecordsets(db, kAiPreviousYearReturn); !opened.ok()) return opened.error().description();
    // The carry-over window offers a form only when its pages have a state.
    return writePageStates(kAiPreviousYearReturn, PageState{"GHS", "ABCD", "E "});
  }, QStringLiteral("AI14J.MDB"));
}

}  // namespace demodata
