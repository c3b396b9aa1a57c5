#include "tools/demodata/DemoBaselAssociation.h"

#include "tools/demodata/DemoGrisonsSeededReturn.h"

namespace demodata {

std::optional<QString> writeBsAssociationReturn(platform::Database& database, const QString& dataFolder) {
  // The donations, securities and real-estate sheets are saved before the return, which takes
  // their figures as saved.
  return writeGrSeededReturn(
      database, dataFolder,
      {kBsAssociationReturn,
       QStringLiteral(":/demodata/pages-bs-association/"),
       {{"VAA", "VA", "A"}, {"VV0", "VV", "AB"}, {"HV0", "HV", "A"}, {"VJS", "VJ", "ABCD"}},
       QStringLiteral("BS"),
       // Securities: number, name, security number, tax value, currency, gross yield, withheld tax.
       {{"VV0VVBVD005",
         7,
         {QStringLiteral("20000\tObligation Basler Werke 1.5 %\t1934451\t20300\tCHF\t300\t105"),
          QStringLiteral("150\tRheinknie Bank Namenaktien\t2410007\t18750\tCHF\t450\t157.50")}}}});
}

}  // namespace demodata
