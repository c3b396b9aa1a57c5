#include "tools/demodata/DemoBaselLandReturn.h"

#include "canton/bl/BlCantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoBaselLandAssociation.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSchedules.h"

namespace demodata {
namespace {

// Two provisions: the balance of last year and of this one, and the part already taxed; the
// grid computes the release and its taxable part.
QStringList provisions() {
  return {QStringLiteral("Garantierückstellung\t10\t3\t\t2\t"), QStringLiteral("Delkredere\t45000\t40000\t\t1000\t")};
}

}  // namespace

std::optional<QString> writeBlDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget baselLand{dataFolder, QStringLiteral("BL"), kBirsmattReturn,
                                    [] { return std::make_unique<canton::bl::BlCantonLayer>(); }};
  return writeReturnPages(baselLand, seeds, [&dataFolder](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kBirsmattReturn); !opened.ok()) return opened.error().description();
    try {
      canton::bl::BlCantonLayer layer;
      storeDemoSchedule("E20E2AVA015", 6, provisions(), kBirsmattReturn, layer);
      schedules::resetScheduleState();
    } catch (const core::Error& error) {
      return QStringLiteral("cannot write the Basel-Landschaft demo schedules: ") + error.description();
    }
    if (auto failure = saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                                     dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName),
                                                     kBirsmattReturn, QStringLiteral("BL"), 1, true,
                                                     {{"E20", "E2", "A"}, {"L00", "LA", "A"}, {"GHS", "GH", "ABCD"}}))
      return failure;
    return writeBlAssociationReturn(db, dataFolder);
  });
}

}  // namespace demodata
