/*
 * Puts two returns into one form-data database, the company's from the seeds passed in and the
 * association's from a seed folder of its own. Both the saving of the company's forms and the
 * whole association return run in the callback of writeReturnPages, and the first failure text
 * ends the sequence.
 */
#include "tools/demodata/DemoNeuchatelReturn.h"

#include "canton/ne/NeCantonLayer.h"
#include "core/FormRecordsets.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoGrisonsSeededReturn.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"

namespace demodata {

// The client database must already lie in dataFolder: saving opens it for the multipliers and the
// master data, and returns the error's text when that fails.
std::optional<QString> writeNeDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget neuchatel{dataFolder, QStringLiteral("NE"), kPouillerelReturn,
                                    [] { return std::make_unique<canton::ne::NeCantonLayer>(); }};
  return writeReturnPages(neuchatel, seeds, [&dataFolder](platform::Database& db) -> std::optional<QString> {
    // The saving opens the recordsets again for the same id, on the database
    // core::formDataDatabase() gives. It runs the list twice, so a form early in it is computed
    // again after the later ones were saved.
    if (auto opened = core::OpenReturnRecordsets(db, kPouillerelReturn); !opened.ok()) return opened.error().description();
    // The hidden equity and the securities before the main return, which reads their records;
    // the continuation sheet before the first sheet, which carries its totals.
    if (auto failure = saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                                     dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName),
                                                     kPouillerelReturn, QStringLiteral("NE"), 2, true,
                                                     {{"CPA", "CP", "A"},
                                                      {"ARS", "AR", "ABCD"},
                                                      {"WJ1", "WJ", "AB"},
                                                      {"WJ0", "WJ", "AB"},
                                                      {"GHS", "GH", "ABCD"}}))
      return failure;
    // Reached only once the company's forms are saved; the outcome of this call is the outcome of
    // the callback.
    return writeGrSeededReturn(db, dataFolder,
                               {.returnId = kNeAssociationReturn,
                                .seedFolder = QStringLiteral(":/demodata/pages-ne-association/"),
                                .forms = {{"VJS", "VJ", "ABCD"}},
                                .kanton = QStringLiteral("NE"),
                                .language = 2});
  });
}

}  // namespace demodata
