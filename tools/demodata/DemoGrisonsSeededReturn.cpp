#include "tools/demodata/DemoGrisonsSeededReturn.h"

#include "tools/demodata/DemoSeededReturn.h"

namespace demodata {

std::optional<QString> writeGrSeededReturn(platform::Database& database, const QString& dataFolder,
                                           const GrSeededReturn& demo) {
  return writeSeededReturn(database, dataFolder, {demo.returnId, QStringLiteral("GR"), demo.seedFolder, demo.forms});
}

}  // namespace demodata
