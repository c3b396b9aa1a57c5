#include "tools/demodata/DemoTicinoReturn.h"

#include "canton/ti/TiCantonLayer.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"

namespace demodata {

std::optional<QString> writeTiDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget ticino{dataFolder, QStringLiteral("TI"), kCastagnetoReturn,
                                 [] { return std::make_unique<canton::ti::TiCantonLayer>(); }};
  return writeReturnPages(ticino, seeds, [&dataFolder](platform::Database&) -> std::optional<QString> {
    return saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                         dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName), kCastagnetoReturn,
                                         QStringLiteral("TI"), 3, true, {{"GHS", "GH", "ABCD"}});
  });
}

}  // namespace demodata
