#include "tools/demodata/DemoBernReturn.h"

#include "canton/be/BeCantonLayer.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"

namespace demodata {

std::optional<QString> writeBeDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget bern{dataFolder, QStringLiteral("BE"), kAarmattReturn,
                               [] { return std::make_unique<canton::be::BeCantonLayer>(); }};
  return writeReturnPages(bern, seeds, [&dataFolder](platform::Database&) -> std::optional<QString> {
    return saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                         dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName), kAarmattReturn,
                                         QStringLiteral("BE"), 1, true, {{"GHS", "GH", "ABCD"}});
  });
}

}  // namespace demodata
