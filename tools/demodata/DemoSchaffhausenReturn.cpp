#include "tools/demodata/DemoSchaffhausenReturn.h"

#include "canton/sh/ShCantonLayer.h"
#include "tools/demodata/DemoReturnPages.h"

namespace demodata {

std::optional<QString> writeShDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget schaffhausen{dataFolder, QStringLiteral("SH"), kRandenblickReturn,
                                       [] { return std::make_unique<canton::sh::ShCantonLayer>(); }};
  return writeReturnPages(schaffhausen, seeds, [](platform::Database&) {
    return saveDemoMainReturn(kRandenblickReturn, QStringLiteral("Schaffhausen main return"));
  });
}

}  // namespace demodata
