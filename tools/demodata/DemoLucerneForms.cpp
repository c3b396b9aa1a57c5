#include "tools/demodata/DemoLucerneForms.h"

#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoLucerneReturn.h"
#include "tools/demodata/DemoGrisonsSeededReturn.h"

namespace demodata {
namespace {

// The sheets before the forms that read their records; the main return between the hidden
// equity it takes and the participations and domicile sheet that read it, and again last.
const std::vector<SavedForm> kCompanyForms = {
    {"A00", "AA", "A"},   {"S01", "AS", "A"},  {"S00", "AS", "A"},  {"DA2", "D2", "AB"}, {"D3L", "D3", "AB"},
    {"BVA", "BV", "A"},   {"GHS", "GH", "ABCD"}, {"ABA", "AB", "A"}, {"AB1", "AB", "A"},  {"DVA", "DV", "A"},
    {"GHS", "GH", "ABCD"}, {"BCA", "BC", "A"},
};

}  // namespace

std::optional<QString> writeLuDemoForms(platform::Database& database, const QString& dataFolder) {
  if (auto failure = saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                                   dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName),
                                                   kReusstalReturn, QStringLiteral("LU"), 1, true, kCompanyForms))
    return failure;
  if (auto failure = writeGrSeededReturn(database, dataFolder,
                                         {kLuAssociationReturn, QStringLiteral(":/demodata/pages-lu-association/"),
                                          {{"VJS", "VJ", "ABCD"}, {"BCA", "BC", "A"}}, QStringLiteral("LU")}))
    return failure;
  return writeGrSeededReturn(database, dataFolder,
                             {kLuPartnershipReturn,
                              QStringLiteral(":/demodata/pages-lu-partnership/"),
                              {{"KLS", "KL", "ABCD"}, {"BCA", "BC", "A"}},
                              QStringLiteral("LU"),
                              // The partners' profit shares: 60 and 40 percent of the profit of
                              // page B (180,000), with interest and salary.
                              {{"KLSKLCVN080",
                                6,
                                {QStringLiteral("1.\t60\t108000\t5000\t80000\t193000"),
                                 QStringLiteral("2.\t40\t72000\t3000\t60000\t135000")}}},
                              {QStringLiteral("KLSKLCVD001")}});
}

}  // namespace demodata
