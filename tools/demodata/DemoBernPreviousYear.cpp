/*
 * Loads one return's seeded Bern forms from the embedded resources and writes them through the
 * shared page writer, then gives five groups of pages their state in the writer's callback.
 */
#include "tools/demodata/DemoBernPreviousYear.h"

#include "canton/be/BeCantonLayer.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {

std::optional<QString> writeBeDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-be-2013/"));
  } catch (const SeedError& error) {
    // Seeds are loaded before the target is set up, so a faulty one ends here as text with no page
    // written.
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("BE"), kBePreviousYearReturn,
                                 [] { return std::make_unique<canton::be::BeCantonLayer>(); }};
  return writeReturnPages(target, seeds, [](platform::Database&) -> std::optional<QString> {
    // The takeover reads a sheet only when its page has a state.
    for (const PageState& state : {PageState{"GHS", "ABCD", "E "}, PageState{"E00", "A", "E "}, PageState{"E01", "A", "E "},
                                   PageState{"E20", "A", "E "}, PageState{"E40", "A", "E "}})
      if (auto failure = writePageStates(kBePreviousYearReturn, state)) return failure;
    // Reached only when all five states are written; the first failure leaves the loop.
    return std::nullopt;
  }, QStringLiteral("BE14J.MDB"));
}

}  // namespace demodata
