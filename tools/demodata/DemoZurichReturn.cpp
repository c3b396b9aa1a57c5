/*
 * Writes the Zurich company's seeded pages through writeReturnPages and, in its callback, makes
 * the saves that build on them: the main return, the annex sheets, then two further returns in the
 * same database. A step runs only when the one before it reported no failure, and that failure is
 * what the caller gets.
 */
#include "tools/demodata/DemoZurichReturn.h"

#include "canton/zh/ZhCantonLayer.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoZurichAllocation.h"
#include "tools/demodata/DemoZurichSheets.h"

namespace demodata {

std::optional<QString> writeZhDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget zurich{dataFolder, QStringLiteral("ZH"), kSeeweidReturn,
                                 [] { return std::make_unique<canton::zh::ZhCantonLayer>(); }};
  return writeReturnPages(zurich, seeds, [&dataFolder](platform::Database& database) -> std::optional<QString> {
    if (auto failure = saveDemoMainReturn(kSeeweidReturn, QStringLiteral("Zurich main return"))) return failure;
    if (auto failure = saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                                     dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName),
                                                     kSeeweidReturn, QStringLiteral("ZH"), 1, true, {{"GHS", "GH", "ABCD"}}))
      return failure;
    // The list of forms in there ends with GHS, so the main return saved above is saved again once
    // the annexes have their figures.
    if (auto failure = writeZhDemoSheets(database, dataFolder)) return failure;
    return writeZhAssociationAndAllocation(database, dataFolder);
  });
}

}  // namespace demodata
