/*
 * Fills the Schwyz demo database with three returns in a row. The caller's seeds go to
 * writeReturnPages for the first; its callback then computes and saves that return's forms and
 * passes the same open database to writeGrSeededReturn for the other two. The first failure text
 * ends the callback, so the returns after it are not written.
 */
#include "tools/demodata/DemoSchwyzReturn.h"

#include "canton/sz/SzCantonLayer.h"
#include "core/FormRecordsets.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoGrisonsSeededReturn.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"

namespace demodata {

std::optional<QString> writeSzDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget schwyz{dataFolder, QStringLiteral("SZ"), kMythenblickReturn,
                                 [] { return std::make_unique<canton::sz::SzCantonLayer>(); }};
  // The return type is spelled out because the body returns both a description text and optionals,
  // from which no single type could be deduced. The folder is captured by reference, so the
  // callback must run while the caller's string exists.
  return writeReturnPages(schwyz, seeds, [&dataFolder](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kMythenblickReturn); !opened.ok()) return opened.error().description();
    // The sheets before the main return, which reads their records; the follow-up securities
    // sheet before the first, which sums its record.
    if (auto failure = saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                                     dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName),
                                                     kMythenblickReturn, QStringLiteral("SZ"), 1, true,
                                                     {{"AAA", "AA", "AB"},
                                                      {"AK1", "AK", "A"},
                                                      {"SRA", "SR", "AB"},
                                                      {"WJ1", "WJ", "AB"},
                                                      {"WJ0", "WJ", "AB"},
                                                      {"SJ0", "SJ", "AB"},
                                                      {"GHS", "GH", "ABCD"}}))
      return failure;
    // This return brings its own seed folder; the seeds argument covers only the first one. The
    // named fields must keep the declaration order of the struct, or the call does not compile.
    if (auto failure = writeGrSeededReturn(db, dataFolder,
                                           {.returnId = kSzAssociationReturn,
                                            .seedFolder = QStringLiteral(":/demodata/pages-sz-verein/"),
                                            .forms = {{"CVA", "CV", "A"}, {"VJS", "VJ", "ABCD"}},
                                            .kanton = QStringLiteral("SZ")}))
      return failure;
    // The last step's result is also the callback's: empty on success, else the failure text.
    return writeGrSeededReturn(db, dataFolder,
                               {.returnId = kSzHoldingReturn,
                                .seedFolder = QStringLiteral(":/demodata/pages-sz-holding/"),
                                .forms = {{"GHS", "GH", "ABCD"}},
                                .kanton = QStringLiteral("SZ")});
  });
}

}  // namespace demodata
