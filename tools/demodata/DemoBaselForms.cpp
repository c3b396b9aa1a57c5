/*
 * Stores one schedule of a return and then saves five of its forms in a fixed order. The schedule
 * goes in first, so that its rows are there when form AEA is saved. Errors thrown while storing
 * are turned into the same kind of failure text that the other steps return.
 */
#include "tools/demodata/DemoBaselForms.h"

#include "canton/bs/BsCantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoBaselReturn.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoSchedules.h"

namespace demodata {

std::optional<QString> writeBsDemoForms(platform::Database& db, const QString& dataFolder) {
  if (auto opened = core::OpenReturnRecordsets(db, kRheinbordReturn); !opened.ok()) return opened.error().description();
  try {
    // This layer serves the schedule call only and ends with the try block. In the rows below,
    // empty cells between tabs keep the later values in their columns: each row has six tabs for
    // seven columns, so the rate 20 stays in the fifth.
    canton::bs::BsCantonLayer basel;
    // Two incomes of which a share is taken at a rate: the totals, shares and rests follow.
    storeDemoSchedules(db,
                       {{"AEAAEAVA007",
                         7,
                         {QStringLiteral("Lizenzerträge\t30000\t5000\t\t20\t\t"),
                          QStringLiteral("Beratung\t12000\t\t\t1/4\t\t")}}},
                       {QStringLiteral("AEAAEAVD001")}, kRheinbordReturn, basel);
    // Drops the shared schedule state before the forms are saved.
    schedules::resetScheduleState();
  } catch (const core::Error& error) {
    return QStringLiteral("cannot write the Basel-Stadt demo schedules: ") + error.description();
  }
  // The salary certificate before form 12a, which reads it as saved.
  return saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                       dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName), kRheinbordReturn,
                                       QStringLiteral("BS"), 1, true,
                                       {{"L00", "LA", "A"}, {"BLA", "BL", "A"}, {"AWA", "AW", "AB"}, {"AEA", "AE", "A"},
                                        {"HJA", "HJ", "AB"}});
}

}  // namespace demodata
