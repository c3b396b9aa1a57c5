/*
 * Hands one return, its seed folder, its single form with pages A to D and the canton code to
 * writeGrSeededReturn and passes the result on.
 */
#include "tools/demodata/DemoBaselLandAssociation.h"

#include "tools/demodata/DemoGrisonsSeededReturn.h"

namespace demodata {

std::optional<QString> writeBlAssociationReturn(platform::Database& database, const QString& dataFolder) {
  return writeGrSeededReturn(database, dataFolder,
                             {kBlAssociationReturn, QStringLiteral(":/demodata/pages-bl-association/"),
                              {{"VJA", "VJ", "ABCD"}}, QStringLiteral("BL")});
}

}  // namespace demodata
