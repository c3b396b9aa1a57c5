#include "tools/demodata/DemoFribourgReturn.h"

#include "canton/fr/FrCantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoGrisonsSeededReturn.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSchedules.h"

namespace demodata {
namespace {

// Three securities of the list's first table, as its schedule window leaves them: name,
// nominal value or number, tax value, yield, security number, currency, remark.
QStringList securities() {
  return {QStringLiteral("Obligations Banque de la Sarine 2,5 %\t50000\t50500\t1250\t1234567\tCHF\t"),
          QStringLiteral("Actions Broye Outillage SA\t200\t36000\t1800\t2345678\tCHF\t"),
          QStringLiteral("Parts Fonds immobilier romand\t150\t21750\t640\t3456789\tCHF\t")};
}

}  // namespace

std::optional<QString> writeFrDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget fribourg{dataFolder, QStringLiteral("FR"), kSarinemontReturn,
                                   [] { return std::make_unique<canton::fr::FrCantonLayer>(); }};
  return writeReturnPages(fribourg, seeds, [&dataFolder](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kSarinemontReturn); !opened.ok()) return opened.error().description();
    try {
      canton::fr::FrCantonLayer layer;
      storeDemoSchedule("WJAWJAVA005", 7, securities(), kSarinemontReturn, layer);
      schedules::resetScheduleState();
    } catch (const core::Error& error) {
      return QStringLiteral("cannot write the Fribourg demo schedules: ") + error.description();
    }
    // The main return first, so that the allocation's leading column takes its profit, and
    // again at the end, so that it takes the sheets' records.
    if (auto failure = saveDemoFormsAsTheProgramDoes(
            QStringLiteral(FISKARO_DEMO_PROGRAM_DIR), dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName),
            kSarinemontReturn, QStringLiteral("FR"), 1, true,
            {{"GHS", "GH", "ABCD"}, {"AA0", "AA", "AB"}, {"ABA", "AB", "AB"}, {"IJA", "IJ", "A"}, {"I01", "IJ", "A"},
             {"WJA", "WJ", "A"}, {"GHS", "GH", "ABCD"}}))
      return failure;
    return writeGrSeededReturn(db, dataFolder,
                               {kFrAssociationReturn, QStringLiteral(":/demodata/pages-fr-association/"),
                                {{"VEA", "VE", "ABCD"}}, QStringLiteral("FR")});
  });
}

}  // namespace demodata
