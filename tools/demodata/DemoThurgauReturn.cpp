#include "tools/demodata/DemoThurgauReturn.h"

#include "canton/tg/TgCantonLayer.h"
#include "core/FormRecordsets.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoGrisonsSeededReturn.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"

namespace demodata {

std::optional<QString> writeTgDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget thurgau{dataFolder, QStringLiteral("TG"), kThurauReturn,
                                  [] { return std::make_unique<canton::tg::TgCantonLayer>(); }};
  return writeReturnPages(thurgau, seeds, [&dataFolder](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kThurauReturn); !opened.ok()) return opened.error().description();
    // The participation form and the hidden equity before the main return, which reads their
    // records; the second round's participation form takes the profit the main return left.
    if (auto failure = saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                                     dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName),
                                                     kThurauReturn, QStringLiteral("TG"), 1, true,
                                                     {{"ABA", "AB", "ABCD"},
                                                      {"BVA", "BV", "A"},
                                                      {"AA0", "AA", "AB"},
                                                      {"HJ0", "HJ", "AB"},
                                                      {"GHS", "GH", "ABCD"}}))
      return failure;
    return writeGrSeededReturn(db, dataFolder,
                               {.returnId = kSeerheinReturn,
                                .seedFolder = QStringLiteral(":/demodata/pages-tg-ausser/"),
                                // Its own return before the participation form, which takes its
                                // profit from the return's record.
                                .forms = {{"GAS", "GA", "ABCD"}, {"ABA", "AB", "ABCD"}},
                                .kanton = QStringLiteral("TG")});
  });
}

}  // namespace demodata
