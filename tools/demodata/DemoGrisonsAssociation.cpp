/*
 * Describes the association's return as data, its seed folder and the forms to save, VEA before
 * BCA, and leaves the work to writeGrSeededReturn.
 */
#include "tools/demodata/DemoGrisonsAssociation.h"

#include "tools/demodata/DemoGrisonsSeededReturn.h"

namespace demodata {

std::optional<QString> writeGrDemoAssociationReturn(platform::Database& database, const QString& dataFolder) {
  return writeGrSeededReturn(database, dataFolder,
                             {kGrAssociationReturn, QStringLiteral(":/demodata/pages-gr-association/"),
                              {{"VEA", "VE", "ABCD"}, {"BCA", "BV", "A"}}});
}

}  // namespace demodata
