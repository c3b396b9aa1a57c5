#include "tools/demodata/DemoSchaffhausenSheets.h"

#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoGrisonsSeededReturn.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoSchaffhausenReturn.h"

namespace demodata {

// The participation sheet before and after its capital-gain sheet (the saves run twice): the
// gain goes back into the row that names the sheet. The allocation takes the main return's
// profit and capital as its first save left them; the main return last takes the allocated
// parts, the participation income and the empty segment sheet.
std::optional<QString> writeShDemoSheets(const QString& dataFolder) {
  return saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                       dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName), kRandenblickReturn,
                                       QStringLiteral("SH"), 1, true,
                                       {{"S00", "SS", "A"},
                                        {"AB0", "AB", "AB"},
                                        {"K00", "KB", "A"},
                                        {"AA0", "AA", "A"},
                                        {"MVA", "MV", "A"},
                                        {"GHS", "GH", "ABCD"}});
}

std::optional<QString> writeShAssociationReturn(platform::Database& database, const QString& dataFolder) {
  return writeGrSeededReturn(database, dataFolder,
                             {kShAssociationReturn, QStringLiteral(":/demodata/pages-sh-association/"),
                              {{"VJS", "VJ", "ABCD"}, {"BCA", "BC", "A"}}, QStringLiteral("SH")});
}

}  // namespace demodata
