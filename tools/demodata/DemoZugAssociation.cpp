/*
 * Hands the association's id, seed folder, single form and canton to writeGrSeededReturn, which
 * works on the database the caller has already opened.
 */
#include "tools/demodata/DemoZugAssociation.h"

#include "tools/demodata/DemoGrisonsSeededReturn.h"

namespace demodata {

std::optional<QString> writeZgAssociationReturn(platform::Database& database, const QString& dataFolder) {
  return writeGrSeededReturn(database, dataFolder,
                             {kZgAssociationReturn, QStringLiteral(":/demodata/pages-zg-association/"),
                              {{"VJS", "VJ", "ABCD"}}, QStringLiteral("ZG")});
}

}  // namespace demodata
