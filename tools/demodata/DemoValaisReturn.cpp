/*
 * Writes two Valais returns into one form-data database. The company's seeded pages are written
 * first, and the callback then opens its recordsets and saves its forms. The association's return
 * follows through writeGrSeededReturn on the same open database, and only when the company's save
 * has succeeded.
 */
#include "tools/demodata/DemoValaisReturn.h"

#include "canton/vs/VsCantonLayer.h"
#include "core/FormRecordsets.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoGrisonsSeededReturn.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"

namespace demodata {

std::optional<QString> writeVsDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget valais{dataFolder, QStringLiteral("VS"), kRhonemontReturn,
                                 [] { return std::make_unique<canton::vs::VsCantonLayer>(); }};
  return writeReturnPages(valais, seeds, [&dataFolder](platform::Database& db) -> std::optional<QString> {
    // The recordsets are opened for the company's return alone; the association's return is named
    // by its own id in the call at the end.
    if (auto opened = core::OpenReturnRecordsets(db, kRhonemontReturn); !opened.ok()) return opened.error().description();
    // The sheets before the main return, which reads the intercantonal sheet's record.
    if (auto failure = saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                                     dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName),
                                                     kRhonemontReturn, QStringLiteral("VS"), 1, true,
                                                     {{"ISA", "IS", "A"},
                                                      {"SAA", "SA", "A"},
                                                      {"AAA", "AA", "AB"},
                                                      {"GHS", "GH", "ABCD"}}))
      return failure;
    // No language is named here, so the default of the parameter struct applies, whereas the
    // Ticino returns pass theirs. The single form VJS is saved with its four pages.
    return writeGrSeededReturn(db, dataFolder,
                               {.returnId = kVsAssociationReturn,
                                .seedFolder = QStringLiteral(":/demodata/pages-vs-association/"),
                                .forms = {{"VJS", "VJ", "ABCD"}},
                                .kanton = QStringLiteral("VS")});
  });
}

}  // namespace demodata
