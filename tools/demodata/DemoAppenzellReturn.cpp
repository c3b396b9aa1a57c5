/*
 * Writes two returns into one form-data database. writeReturnPages takes the given seeds for the
 * first return, and its callback then saves that return's forms and goes on to the second return,
 * which brings its own seed folder. Each step runs only if the one before it succeeded, and the
 * first failure text is handed back.
 */
#include "tools/demodata/DemoAppenzellReturn.h"

#include "canton/ar/ArCantonLayer.h"
#include "core/FormRecordsets.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoGrisonsSeededReturn.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"

namespace demodata {

std::optional<QString> writeArDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget appenzell{dataFolder, QStringLiteral("AR"), kSaentisblickReturn,
                                    [] { return std::make_unique<canton::ar::ArCantonLayer>(); }};
  // The folder is captured by reference, so the callback may only run while this function's
  // argument is alive.
  return writeReturnPages(appenzell, seeds, [&dataFolder](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kSaentisblickReturn); !opened.ok()) return opened.error().description();
    if (auto failure = saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                                     dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName),
                                                     kSaentisblickReturn, QStringLiteral("AR"), 1, true,
                                                     {{"ARL", "AR", "AB"},
                                                      {"R01", "AR", "A"},
                                                      {"A00", "AA", "AB"},
                                                      {"A01", "AA", "AB"},
                                                      {"GHS", "GH", "ABCD"}}))
      return failure;
    // The last step's result is the callback's result. The seeds parameter plays no part here:
    // this return is read from the folder named below.
    return writeGrSeededReturn(db, dataFolder,
                               {.returnId = kHundwilerReturn,
                                .seedFolder = QStringLiteral(":/demodata/pages-ar-holding/"),
                                .forms = {{"GHS", "GH", "ABCD"}},
                                .kanton = QStringLiteral("AR")});
  });
}

}  // namespace demodata
