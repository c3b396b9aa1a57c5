/*
 * Loads one earlier return's page seeds from the resources and has writeReturnPages put them in
 * the database named by its last argument. The callback then opens the return's recordsets and
 * writes the page states, and a failure at these steps comes back as text, nothing meaning
 * success.
 */
#include "tools/demodata/DemoNeuchatelPreviousYear.h"

#include "canton/ne/NeCantonLayer.h"
#include "core/FormRecordsets.h"
#include "platform/Database.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {

std::optional<QString> writeNeDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-ne-2013/"));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  // The target carries a function that makes the layer, not a layer, so every call of it yields a
  // new one.
  const ReturnPagesTarget target{dataFolder, QStringLiteral("NE"), kNePreviousYearReturn,
                                 [] { return std::make_unique<canton::ne::NeCantonLayer>(); }};
  return writeReturnPages(target, seeds, [](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kNePreviousYearReturn); !opened.ok()) return opened.error().description();
    // The carry-over window offers a form only when its pages have a state.
    for (const PageState& state : {PageState{"GHS", "ABCD", "E "}, PageState{"ARS", "ABCD", "E "}})
      if (auto failure = writePageStates(kNePreviousYearReturn, state)) return failure;
    return std::nullopt;
  }, QStringLiteral("NE14J.MDB"));
}

}  // namespace demodata
