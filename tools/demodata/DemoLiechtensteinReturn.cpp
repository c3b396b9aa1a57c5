#include "tools/demodata/DemoLiechtensteinReturn.h"

#include "canton/fl/FlCantonLayer.h"
#include "tools/demodata/DemoReturnPages.h"

namespace demodata {

std::optional<QString> writeFlDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget liechtenstein{dataFolder, QStringLiteral("FL"), kRheinbogenReturn,
                                        [] { return std::make_unique<canton::fl::FlCantonLayer>(); }};
  return writeReturnPages(liechtenstein, seeds, [](platform::Database&) {
    return saveDemoMainReturn(kRheinbogenReturn, QStringLiteral("Liechtenstein main return"));
  });
}

}  // namespace demodata
