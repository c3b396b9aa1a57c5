#include "tools/demodata/DemoGrisonsPartnership.h"

#include "tools/demodata/DemoGrisonsSeededReturn.h"

namespace demodata {

std::optional<QString> writeGrDemoPartnershipReturn(platform::Database& database, const QString& dataFolder) {
  return writeGrSeededReturn(
      database, dataFolder,
      {.returnId = kGrPartnershipReturn,
       .seedFolder = QStringLiteral(":/demodata/pages-gr-partnership/"),
       .forms = {{"KJA", "KJ", "ABCD"}, {"K5A", "K5", "A"}, {"BCA", "BK", "A"}},
       // The two partners with their quotas; the shares of profit, capital and reserves are
       // computed from them.
       .schedules = {{"KJAKJAVA033",
                      22,
                      {QStringLiteral("1\tUrsina Caduff\tTannberg\tGeschäftsführerin\t60\t\t4000\t\t1500\t\t\t60\t\t\t\t2000"),
                       QStringLiteral("2\tFlurin Casutt\tLärchenau\tTeilhaber\t40\t\t2500\t\t1000\t\t\t40\t\t\t\t1000")}}},
       .answeredYes = {QStringLiteral("KJAKJDVD001"), QStringLiteral("KJAKJDVD002"), QStringLiteral("KJAKJDVD003")}});
}

}  // namespace demodata
