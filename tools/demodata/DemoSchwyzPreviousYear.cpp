#include "tools/demodata/DemoSchwyzPreviousYear.h"

#include "canton/sz/SzCantonLayer.h"
#include "core/FormRecordsets.h"
#include "platform/Database.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {

std::optional<QString> writeSzDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-sz-2013/"));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("SZ"), kSzPreviousYearReturn,
                                 [] { return std::make_unique<canton::sz::SzCantonLayer>(); }};
  return writeReturnPages(target, seeds, [](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kSzPreviousYearReturn); !opened.ok()) return opened.error().description();
    // The carry-over window offers a form only when its pages have a state, and carries a
    // securities or debt sheet only when it has one.
    for (const PageState& state : {PageState{"GHS", "ABCD", "E "}, PageState{"AAA", "AB", "E "},
                                   PageState{"WJ0", "AB", "E "}, PageState{"SJ0", "AB", "E "}})
      if (auto failure = writePageStates(kSzPreviousYearReturn, state)) return failure;
    return std::nullopt;
  }, QStringLiteral("SZ14J.MDB"));
}

}  // namespace demodata
