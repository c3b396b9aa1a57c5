/*
 * Fills the JU database with two returns in one pass. writeReturnPages gets the company's seeds,
 * and its callback opens the company's recordsets, saves its forms in a fixed order and then has
 * writeGrSeededReturn add the association's return to the same database. A failure in the
 * company's part ends the callback before the association is begun.
 */
#include "tools/demodata/DemoJuraReturn.h"

#include "canton/ju/JuCantonLayer.h"
#include "core/FormRecordsets.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoGrisonsSeededReturn.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"

namespace demodata {

std::optional<QString> writeJuDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget jura{dataFolder, QStringLiteral("JU"), kVorbourgReturn,
                               [] { return std::make_unique<canton::ju::JuCantonLayer>(); }};
  return writeReturnPages(jura, seeds, [&dataFolder](platform::Database& db) -> std::optional<QString> {
    // The save list below has eight entries for seven forms, as GHS stands both first and last. A
    // new form whose record the main return takes in belongs between the two.
    if (auto opened = core::OpenReturnRecordsets(db, kVorbourgReturn); !opened.ok()) return opened.error().description();
    // The main return first, whose profit form 119 takes, and again after the forms, whose
    // records it takes in; its second save settles the capital share of the first one's total.
    if (auto failure = saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                                     dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName),
                                                     kVorbourgReturn, QStringLiteral("JU"), 2, true,
                                                     {{"GHS", "GH", "ABCD"},
                                                      {"AAA", "AA", "A"},
                                                      {"CAA", "CA", "AB"},
                                                      {"ABA", "AB", "AB"},
                                                      {"F6A", "F6", "AB"},
                                                      {"DDA", "DD", "AB"},
                                                      {"PAA", "PA", "A"},
                                                      {"GHS", "GH", "ABCD"}}))
      return failure;
    // The association's seeds come from its own folder, not from the seeds parameter. Designated
    // initialisers must keep the order in which the struct declares its fields, and fields left
    // out take their defaults.
    return writeGrSeededReturn(db, dataFolder,
                               {.returnId = kJuAssociationReturn,
                                .seedFolder = QStringLiteral(":/demodata/pages-ju-association/"),
                                .forms = {{"GAS", "GA", "ABCD"}},
                                .kanton = QStringLiteral("JU"),
                                .language = 2});
  });
}

}  // namespace demodata
