/*
 * Describes the corporation's return, with its seed folder and its one form of four pages, and
 * leaves the work to writeGrSeededReturn on the database the caller has open.
 */
#include "tools/demodata/DemoLucerneCorporation.h"

#include "tools/demodata/DemoGrisonsSeededReturn.h"

namespace demodata {

std::optional<QString> writeLuDemoCorporationReturn(platform::Database& database, const QString& dataFolder) {
  return writeGrSeededReturn(database, dataFolder,
                             {kLuCorporationReturn, QStringLiteral(":/demodata/pages-lu-corporation/"),
                              {{"KGS", "KG", "ABCD"}}, QStringLiteral("LU")});
}

}  // namespace demodata
