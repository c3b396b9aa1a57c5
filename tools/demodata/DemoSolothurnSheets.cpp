#include "tools/demodata/DemoSolothurnSheets.h"

#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoGrisonsSeededReturn.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoSolothurnReturn.h"

namespace demodata {
namespace {

const QString kSolothurn = QStringLiteral("SO");

}  // namespace

std::optional<QString> writeSoDemoSheets(platform::Database&, const QString& dataFolder) {
  // The sheets hand nothing to the main return that changes its tax: it is saved last as before.
  return saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                       dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName), kAarefeldReturn,
                                       kSolothurn, 1, true,
                                       {{"E00", "E0", "AB"}, {"E20", "E2", "AB"}, {"E30", "E3", "AB"},
                                        {"E80", "GL", "AB"}, {"N00", "NG", "A"}, {"GHS", "GH", "ABCD"},
                                        {"BCA", "BC", "A"}});
}

// The holding company allocates between Solothurn and Bern on its first allocation sheet,
// after its main return has the capital, which then takes Solothurn's share.
std::optional<QString> writeSoHoldingReturn(platform::Database& database, const QString& dataFolder) {
  return writeGrSeededReturn(database, dataFolder,
                             {kSoHoldingReturn, QStringLiteral(":/demodata/pages-so-holding/"),
                              {{"E10", "K1", "AB"}, {"E4A", "E4", "A"}, {"HIA", "HI", "A"}, {"BVA", "BV", "A"},
                               {"GHS", "GH", "ABCD"}, {"E50", "E5", "AB"}, {"S00", "SA", "AB"}, {"GHS", "GH", "ABCD"}},
                              kSolothurn});
}

std::optional<QString> writeSoAssociationReturn(platform::Database& database, const QString& dataFolder) {
  return writeGrSeededReturn(database, dataFolder,
                             {kSoAssociationReturn, QStringLiteral(":/demodata/pages-so-association/"),
                              {{"VJS", "VJ", "ABCD"}}, kSolothurn});
}

std::optional<QString> writeSoPartnershipReturn(platform::Database& database, const QString& dataFolder) {
  return writeGrSeededReturn(database, dataFolder,
                             {kSoPartnershipReturn, QStringLiteral(":/demodata/pages-so-partnership/"),
                              {{"WK0", "WK", "AB"}, {"BUA", "BU", "AB"}, {"KKA", "KK", "ABCD"}}, kSolothurn});
}

}  // namespace demodata
