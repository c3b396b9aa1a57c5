/*
 * Passes the caller's seeds to writeReturnPages with the AI layer, then opens the return's
 * recordsets in the callback and has the main form saved by saveDemoFormsAsTheProgramDoes. The
 * first failure ends the callback and is returned as text.
 */
#include "tools/demodata/DemoInnerrhodenReturn.h"

#include "canton/ai/AiCantonLayer.h"
#include "core/FormRecordsets.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"

namespace demodata {

std::optional<QString> writeAiDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget innerrhoden{dataFolder, QStringLiteral("AI"), kEbenalpReturn,
                                      [] { return std::make_unique<canton::ai::AiCantonLayer>(); }};
  return writeReturnPages(innerrhoden, seeds, [&dataFolder](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kEbenalpReturn); !opened.ok()) return opened.error().description();
    // The client database's path is built from dataFolder, captured by reference: the callback may
    // run only while this function's caller keeps that string.
    return saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                         dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName), kEbenalpReturn,
                                         QStringLiteral("AI"), 1, true, {{"GHS", "GH", "ABCD"}});
  });
}

}  // namespace demodata
