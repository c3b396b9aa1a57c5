#include "tools/demodata/DemoBaselReturn.h"

#include "canton/bs/BsCantonLayer.h"
#include "tools/demodata/DemoBaselAssociation.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"

namespace demodata {

std::optional<QString> writeBsDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget basel{dataFolder, QStringLiteral("BS"), kRheinbordReturn,
                                [] { return std::make_unique<canton::bs::BsCantonLayer>(); }};
  return writeReturnPages(basel, seeds, [&dataFolder](platform::Database& database) {
    if (auto failure = saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                                     dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName),
                                                     kRheinbordReturn, QStringLiteral("BS"), 1, true, {{"GHS", "GH", "ABCD"}}))
      return failure;
    return writeBsAssociationReturn(database, dataFolder);
  });
}

}  // namespace demodata
