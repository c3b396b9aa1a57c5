#include "tools/demodata/DemoGrisonsReturn.h"

#include "canton/gr/GrCantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoGrisonsAssociation.h"
#include "tools/demodata/DemoGrisonsPartnership.h"
#include "tools/demodata/DemoGrisonsProperties.h"
#include "tools/demodata/DemoGrisonsSecurities.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSchedules.h"

namespace demodata {

std::optional<QString> writeGrDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget grisons{dataFolder, QStringLiteral("GR"), kAlpinaReturn,
                                  [] { return std::make_unique<canton::gr::GrCantonLayer>(); }};
  return writeReturnPages(grisons, seeds, [&dataFolder](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kAlpinaReturn); !opened.ok()) return opened.error().description();
    try {
      // The securities list that WJA's icon opens, longer than its two pages.
      canton::gr::GrCantonLayer grisons;
      storeDemoSchedule("WJVWJAVN039", 7, grDemoSecurities(), kAlpinaReturn, grisons);
      // The property schedule whose entries the sale sheets show.
      storeDemoSchedule("HJ0HJAVA104", 19, grDemoProperties(), kAlpinaReturn, grisons);
      schedules::resetScheduleState();
    } catch (const core::Error& error) {
      return QStringLiteral("cannot write the demo schedules: ") + error.description();
    }
    // The forms are computed and handed over as leaving their pages in the program does: the
    // sheets before the forms they feed, the main return after them.
    if (auto failure = saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                                     dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName),
                                                     kAlpinaReturn, QStringLiteral("GR"), 1, true,
                                                     {{"H00", "HV", "A"},
                                                      {"HJ0", "HJ", "AB"},
                                                      {"K00", "KB", "A"},
                                                      {"ABA", "AB", "AB"},
                                                      {"AAA", "AA", "AB"},
                                                      {"BS0", "BS", "A"},
                                                      {"G00", "GZ", "A"},
                                                      {"SSL", "SS", "AB"},
                                                      {"GHS", "GH", "ABCD"},
                                                      {"WJV", "WJ", "AB"},
                                                      {"SJV", "SJ", "AB"},
                                                      {"D2L", "D2", "AB"},
                                                      {"BCA", "BC", "A"}}))
      return failure;
    if (auto failure = writePageStates(kAlpinaReturn, {"GHS", "ABCD", "E "})) return failure;
    // The canton's other demo returns in the same database.
    if (auto failure = writeGrDemoAssociationReturn(db, dataFolder)) return failure;
    return writeGrDemoPartnershipReturn(db, dataFolder);
  });
}

}  // namespace demodata
