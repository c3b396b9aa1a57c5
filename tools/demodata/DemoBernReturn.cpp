/*
 * Writes two Bern returns into one form-data database. The seeds handed in go through the shared
 * page writer, whose callback then saves the company's forms again and adds the association's
 * return from its own seed folder; the first failure ends the run.
 */
#include "tools/demodata/DemoBernReturn.h"

#include "canton/be/BeCantonLayer.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoGrisonsSeededReturn.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"

namespace demodata {

std::optional<QString> writeBeDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget bern{dataFolder, QStringLiteral("BE"), kAarmattReturn,
                               [] { return std::make_unique<canton::be::BeCantonLayer>(); }};
  return writeReturnPages(bern, seeds, [&dataFolder](platform::Database& db) -> std::optional<QString> {
    // The path points at the client database inside the data folder, so that file has to be there
    // before this runs. GHS stands both first and last in the list: without the last entry the
    // main return would have been saved only before its sheets. A new sheet belongs between the
    // two.
    if (auto failure = saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                         dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName), kAarmattReturn,
                                         QStringLiteral("BE"), 1, true,
                                         // The main return first, so that the sheets take its place.
                                         {{"GHS", "GH", "ABCD"}, {"E00", "E0", "A"}, {"E01", "E0", "A"}, {"EE0", "E1", "A"}, {"E20", "E2", "A"},
                                          {"E31", "E3", "A"}, {"E30", "E3", "A"}, {"E40", "E4", "A"}, {"E51", "E5", "A"},
                                          {"E50", "E5", "A"}, {"VVA", "VV", "A"}, {"GHS", "GH", "ABCD"}}))
      return failure;
    // The association's sheet before its return, which takes the sheet's totals.
    return writeGrSeededReturn(db, dataFolder,
                               {.returnId = kBeAssociationReturn,
                                .seedFolder = QStringLiteral(":/demodata/pages-be-association/"),
                                .forms = {{"E00", "E0", "A"}, {"VJS", "VJ", "ABCD"}},
                                .kanton = QStringLiteral("BE")});
  });
}

}  // namespace demodata
