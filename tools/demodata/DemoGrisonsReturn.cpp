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
      // The two debts of form 14 as its page shows them, each record in two lines: creditor
      // and purpose, then place, rate, amount and interest.
      storeDemoSchedule("SJVSJAVA000", 6,
                        {QStringLiteral("Graubündner Kantonalbank\t\tHypothek Sägerei\t\t\t"),
                         QStringLiteral("Chur\t\t1.5\t250000\t\t3750"),
                         QStringLiteral("Holzhandel Prättigau AG\t\tLieferantendarlehen\t\t\t"),
                         QStringLiteral("Schiers\t\t2\t40000\t\t800")},
                        kAlpinaReturn, grisons);
      // The property schedule whose entries the sale sheets show.
      storeDemoSchedule("HJ0HJAVA104", 19, grDemoProperties(), kAlpinaReturn, grisons);
      // Two acquisitions of the participation of sheet 2, quota, book value and share computed.
      storeDemoSchedules(db,
                         {{"K01KBAVA012",
                           12,
                           {QStringLiteral("12.03.2009\t\t200\t400000\t80000\t20.000\t"
                                           "90000\t\t\t90000\t150000\t30000"),
                            QStringLiteral("01.07.2012\t\t50\t500000\t25000\t5.000\t"
                                           "30000\t\t\t30000\t40000\t2000")}}},
                         {QStringLiteral("K01KBAVD002"), QStringLiteral("K01KBAVD003"), QStringLiteral("K01KBAVD004")},
                         kAlpinaReturn, grisons);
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
                                                      {"K01", "KB", "A"},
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
    // The states the print dialog lists: the main return, the data sheet, the securities with
    // their supplement and a federal form.
    const PageState states[] = {
        {"GHS", "ABCD", "E "}, {"BCA", "A", "E "}, {"WJV", "A", "E "}, {"WMA", "A", "E "}, {"G2A", "A", "E "}};
    for (const PageState& entry : states)
      if (auto failure = writePageStates(kAlpinaReturn, entry)) return failure;
    // The canton's other demo returns in the same database.
    if (auto failure = writeGrDemoAssociationReturn(db, dataFolder)) return failure;
    return writeGrDemoPartnershipReturn(db, dataFolder);
  });
}

}  // namespace demodata
