/*
 * Stores two schedules of a return, saves seven of its forms and then writes a second return from
 * its own seed folder. The database must already be open and is used for both returns. Each step
 * depends on the one before it, and the first failure is returned as text, with errors thrown by
 * the schedule code turned into text as well.
 */
#include "tools/demodata/DemoBaselSheets.h"

#include "canton/bs/BsCantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoBaselReturn.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoGrisonsSeededReturn.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoSchedules.h"

namespace demodata {

std::optional<QString> writeBsDemoSheets(platform::Database& database, const QString& dataFolder) {
  // The schedule calls below get the return's id but no database, so the recordsets are opened on
  // this one beforehand.
  if (auto opened = core::OpenReturnRecordsets(database, kRheinbordReturn); !opened.ok()) return opened.error().description();
  try {
    // One layer serves both schedules and is gone before the forms are saved. The number after the
    // schedule's name is its column count, and a row needs one tab less than that, empty cells
    // included.
    canton::bs::BsCantonLayer basel;
    // Three securities of WJA and the changes of two debts on SJB.
    storeDemoSchedule("WJ0WJAVA007", 7,
                      {QStringLiteral("500\tRheinhafen Logistik AG Namenaktien\t2410001\t62500\tCHF\t1800\t"),
                       QStringLiteral("100000\t1.25% Anleihe Kanton Basel-Stadt 2012-2020\t1820044\t101200\tCHF\t1250\t"),
                       QStringLiteral("2000\tBirsfonds Obligationen Schweiz\t2935117\t48300\tCHF\t480\t")},
                      kRheinbordReturn, basel);
    // Six columns, so five tabs a row. The fourth cell, between the new balance and the reason, is
    // left empty: the first debt falls by 20000 from 400000 to 380000, the second rises by 30000
    // from 50000 to 80000.
    storeDemoSchedule("SJ0SJBVA027", 6,
                      {QStringLiteral("Hypothek Rheinknie Bank\t400000\t380000\t\tAmortisation\t7600"),
                       QStringLiteral("Darlehen Hafenlager Kleinhüningen AG\t50000\t80000\t\tAufstockung\t1500")},
                      kRheinbordReturn, basel);
    // Clears the shared schedule state, so that the saves below do not meet leftovers of these two
    // schedules.
    schedules::resetScheduleState();
  } catch (const core::Error& error) {
    return QStringLiteral("cannot write the Basel-Stadt demo schedules: ") + error.description();
  }
  // The forms are saved in the order listed. GHS stands last, so the sheets before it are already
  // saved when its turn comes.
  if (auto failure = saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                                   dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName),
                                                   kRheinbordReturn, QStringLiteral("BS"), 1, true,
                                                   {{"AB1", "AB", "ABCD"},
                                                    {"ABA", "AB", "ABCD"},
                                                    {"GL1", "GL", "A"},
                                                    {"GL0", "GL", "A"},
                                                    {"WJ0", "WJ", "AB"},
                                                    {"SJ0", "SJ", "AB"},
                                                    {"GHS", "GH", "ABCD"}}))
    return failure;
  // Reached only when all the saves above succeeded. It writes the foundation's return, with GGS
  // as its only form, and its result is the result of the whole function.
  return writeGrSeededReturn(database, dataFolder,
                             {kRheinbordFoundationReturn, QStringLiteral(":/demodata/pages-bs-foundation/"),
                              {{"GGS", "GG", "ABCD"}}, QStringLiteral("BS")});
}

}  // namespace demodata
