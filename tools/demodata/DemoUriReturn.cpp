/*
 * Writes the seeded pages of the Uri company's return and then saves its forms in a fixed order.
 * For the length of that save the program-wide count of continuation sheets is raised, and it is
 * put back before the result is returned.
 */
#include "tools/demodata/DemoUriReturn.h"

#include "canton/ur/UrCantonLayer.h"
#include "core/FormRecordsets.h"
#include "core/Globals.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"

namespace demodata {

std::optional<QString> writeUrDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget uri{dataFolder, QStringLiteral("UR"), kReussfeldReturn,
                              [] { return std::make_unique<canton::ur::UrCantonLayer>(); }};
  return writeReturnPages(uri, seeds, [&dataFolder](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kReussfeldReturn); !opened.ok()) return opened.error().description();
    // The later participation sheet before the first, which sums the records of the others; the
    // catalogue holds the later sheets as far as the start-up's count of continuation sheets goes.
    core::RunState& state = core::runState();
    // The count belongs to the shared run state, which other code reads too, so its old value is
    // kept for the time after the save.
    const std::int16_t sheets = state.gMaxBeiblatt;
    state.gMaxBeiblatt = 9;
    // The result is held in a variable instead of being returned at once, so that the count is
    // also put back when the save reports a failure. The main return GHS stands last, after the
    // sheets.
    auto saved = saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                         dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName), kReussfeldReturn,
                                         QStringLiteral("UR"), 1, true,
                                         {{"AA0", "AA", "A"},
                                          {"AB1", "AB", "A"},
                                          {"ABA", "AB", "A"},
                                          {"N00", "NG", "A"},
                                          {"SRA", "SR", "AB"},
                                          {"GHS", "GH", "ABCD"}});
    state.gMaxBeiblatt = sheets;
    return saved;
  });
}

}  // namespace demodata
