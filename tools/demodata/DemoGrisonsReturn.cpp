#include "tools/demodata/DemoGrisonsReturn.h"

#include "canton/gr/GrCantonLayer.h"
#include "tools/demodata/DemoReturnPages.h"

namespace demodata {

std::optional<QString> writeGrDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget grisons{dataFolder, QStringLiteral("GR"), kAlpinaReturn,
                                  [] { return std::make_unique<canton::gr::GrCantonLayer>(); }};
  return writeReturnPages(grisons, seeds, [](platform::Database&) {
    return writePageStates(kAlpinaReturn, {"GHS", "ABCD", "E "});
  });
}

}  // namespace demodata
