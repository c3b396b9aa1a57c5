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

// The sheets and the main return in the order their records need: the main return takes the
// depreciation, provisions, accruals and segment sheets, the hidden-equity sheet its capital,
// the allocation and participation sheets its capital and profit with the hidden equity; each
// of these is followed by the main return again. EB 12 follows the salary certificate, the
// extension request and the power of attorney the main return's place and date.
const std::vector<SavedForm> kSheetsInRecordOrder = {
    {"E10", "E1", "A"},    {"E20", "E2", "A"},  {"E40", "E4", "A"},    {"L00", "LA", "A"},  {"BLA", "BL", "AB"},
    {"SRA", "SR", "A"},    {"GHS", "GH", "ABCD"}, {"E6A", "E6", "AB"}, {"GHS", "GH", "ABCD"}, {"SA0", "SA", "AB"},
    {"BE0", "BE", "AB"},   {"GHS", "GH", "ABCD"}, {"FRA", "FR", "A"},  {"VVA", "VV", "A"},
};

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
                                                     kSheetsInRecordOrder))
      return failure;
    return writeBlAssociationReturn(db, dataFolder);
  });
}

}  // namespace demodata
