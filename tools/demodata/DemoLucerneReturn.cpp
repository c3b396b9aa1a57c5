#include "tools/demodata/DemoLucerneReturn.h"

#include "canton/lu/LuCantonLayer.h"
#include "tools/demodata/DemoReturnPages.h"

namespace demodata {

std::optional<QString> writeLuDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget lucerne{dataFolder, QStringLiteral("LU"), kReusstalReturn,
                                  [] { return std::make_unique<canton::lu::LuCantonLayer>(); }};
  return writeReturnPages(lucerne, seeds);
}

}  // namespace demodata
