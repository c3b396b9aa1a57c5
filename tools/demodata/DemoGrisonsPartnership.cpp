#include "tools/demodata/DemoGrisonsPartnership.h"

#include "tools/demodata/DemoGrisonsSeededReturn.h"

namespace demodata {

std::optional<QString> writeGrDemoPartnershipReturn(platform::Database& database, const QString& dataFolder) {
  return writeGrSeededReturn(database, dataFolder,
                             {kGrPartnershipReturn, QStringLiteral(":/demodata/pages-gr-partnership/"),
                              {{"KJA", "KJ", "ABCD"}, {"K5A", "K5", "A"}, {"BCA", "BK", "A"}}});
}

}  // namespace demodata
