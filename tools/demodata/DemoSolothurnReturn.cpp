#include "tools/demodata/DemoSolothurnReturn.h"

#include "canton/so/SoCantonLayer.h"
#include "tools/demodata/DemoReturnPages.h"

namespace demodata {

std::optional<QString> writeSoDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget solothurn{dataFolder, QStringLiteral("SO"), kAarefeldReturn,
                                    [] { return std::make_unique<canton::so::SoCantonLayer>(); }};
  return writeReturnPages(solothurn, seeds);
}

}  // namespace demodata
