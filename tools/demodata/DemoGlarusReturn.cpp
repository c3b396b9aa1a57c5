#include "tools/demodata/DemoGlarusReturn.h"

#include "canton/gl/GlCantonLayer.h"
#include "core/FormRecordsets.h"
#include "core/Globals.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"

namespace demodata {

std::optional<QString> writeGlDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget glarus{dataFolder, QStringLiteral("GL"), kLinthbodenReturn,
                                 [] { return std::make_unique<canton::gl::GlCantonLayer>(); }};
  return writeReturnPages(glarus, seeds, [&dataFolder](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kLinthbodenReturn); !opened.ok()) return opened.error().description();
    // The first participation sheet before the later one, which reads the first one's record
    // and whose save brings the first up to date; the catalogue holds the later sheets as far
    // as the start-up's count of continuation sheets goes.
    core::RunState& state = core::runState();
    const std::int16_t sheets = state.gMaxBeiblatt;
    state.gMaxBeiblatt = 9;
    auto saved = saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                               dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName), kLinthbodenReturn,
                                               QStringLiteral("GL"), 1, true,
                                               {{"ABA", "AB", "AB"},
                                                {"AB1", "AB", "AB"},
                                                {"N00", "NA", "A"},
                                                {"SRA", "SR", "AB"},
                                                {"GHS", "GH", "ABCD"}});
    state.gMaxBeiblatt = sheets;
    return saved;
  });
}

}  // namespace demodata
