#include "tools/demodata/DemoSchaffhausenReturn.h"

#include "canton/sh/ShCantonLayer.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSchaffhausenSheets.h"

namespace demodata {

std::optional<QString> writeShDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget schaffhausen{dataFolder, QStringLiteral("SH"), kRandenblickReturn,
                                       [] { return std::make_unique<canton::sh::ShCantonLayer>(); }};
  return writeReturnPages(schaffhausen, seeds, [dataFolder](platform::Database& database) -> std::optional<QString> {
    if (auto failure = saveDemoMainReturn(kRandenblickReturn, QStringLiteral("Schaffhausen main return"))) return failure;
    if (auto failure = writeShDemoSheets(dataFolder)) return failure;
    return writeShAssociationReturn(database, dataFolder);
  });
}

}  // namespace demodata
