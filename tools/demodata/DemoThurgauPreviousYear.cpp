#include "tools/demodata/DemoThurgauPreviousYear.h"

#include "canton/tg/TgCantonLayer.h"
#include "core/FormRecordsets.h"
#include "platform/Database.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {

std::optional<QString> writeTgDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-tg-2013/"));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("TG"), kTgPreviousYearReturn,
                                 [] { return std::make_unique<canton::tg::TgCantonLayer>(); }};
  return writeReturnPages(target, seeds, [](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kTgPreviousYearReturn); !opened.ok()) return opened.error().description();
    // The carry-over window offers a form only when its pages have a state, and carries a
    // depreciation or cost-proof sheet only when it has one.
    for (const PageState& state : {PageState{"GHS", "ABCD", "E "}, PageState{"AA0", "AB", "E "}, PageState{"AA1", "AB", "E "},
                                   PageState{"NS0", "A", "E "}, PageState{"A2A", "AB", "E "}})
      if (auto failure = writePageStates(kTgPreviousYearReturn, state)) return failure;
    return std::nullopt;
  }, QStringLiteral("TG14J.MDB"));
}

}  // namespace demodata
