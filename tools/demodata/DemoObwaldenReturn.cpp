/*
 * Writes the company's seeded pages with writeReturnPages and, in its callback, opens the return's
 * recordsets and saves four forms, so that their computed values are stored too.
 */
#include "tools/demodata/DemoObwaldenReturn.h"

#include "canton/ow/OwCantonLayer.h"
#include "core/FormRecordsets.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"

namespace demodata {

std::optional<QString> writeOwDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget obwalden{dataFolder, QStringLiteral("OW"), kSarnaheimReturn,
                                   [] { return std::make_unique<canton::ow::OwCantonLayer>(); }};
  return writeReturnPages(obwalden, seeds, [&dataFolder](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kSarnaheimReturn); !opened.ok()) return opened.error().description();
    // The main return GHS stands last, after the sheets saved before it, and the list is run twice
    // in this order. Only for its code GH does the saving also check that no main form change is
    // left over.
    return saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                         dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName), kSarnaheimReturn,
                                         QStringLiteral("OW"), 1, true,
                                         {{"BT0", "BT", "ABCD"}, {"SRA", "SR", "AB"}, {"BCA", "BC", "A"}, {"GHS", "GH", "ABCD"}});
  });
}

}  // namespace demodata
