#include "tools/demodata/DemoBaselAssociation.h"

#include "tools/demodata/DemoGrisonsSeededReturn.h"

namespace demodata {

std::optional<QString> writeBsAssociationReturn(platform::Database& database, const QString& dataFolder) {
  return writeGrSeededReturn(database, dataFolder,
                             {kBsAssociationReturn, QStringLiteral(":/demodata/pages-bs-association/"),
                              {{"VJS", "VJ", "ABCD"}}, QStringLiteral("BS")});
}

}  // namespace demodata
