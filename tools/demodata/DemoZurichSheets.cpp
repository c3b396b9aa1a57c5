/*
 * Stores DA-2's generated list for the Zurich company, then has its annex forms computed and saved
 * in a fixed order, and last marks the continuation sheet's page state. The list has to be stored
 * before the forms are saved, because DA-2 is among them. Core errors thrown while storing become
 * failure text; the other steps return theirs.
 */
#include "tools/demodata/DemoZurichSheets.h"

#include "canton/zh/ZhCantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSchedules.h"
#include "tools/demodata/DemoZurichReturn.h"

namespace demodata {
namespace {

// 30 foreign securities of DA-2's list: designation, nominal value, gross yield, country, due
// date, security number, foreign tax, not recoverable, currency, creditable, remark.
QStringList da2Lines() {
  QStringList lines;
  // Row 30, for example, has nominal value 3000, gross yield 1300, number 3100030, foreign tax
  // 180, 50 of it not recoverable, and 130 creditable. The last two add up to the foreign tax in
  // every row, so a change to one of the three formulas needs a matching change in another.
  for (int n = 1; n <= 30; ++n)
    lines << QStringLiteral("Auslandtitel %1	%2	%3	US	30.06.2014	%4	%5	%6	USD	%7	")
                 .arg(n)
                 .arg(100 * n)
                 .arg(1000 + 10 * n)
                 .arg(3100000 + n)
                 .arg(150 + n)
                 .arg(50)
                 .arg(100 + n);
  return lines;
}

}  // namespace

std::optional<QString> writeZhDemoSheets(platform::Database& database, const QString& dataFolder) {
  // The recordsets are opened for this return before its schedule is stored; a failure here leaves
  // the list and the forms untouched.
  if (auto opened = core::OpenReturnRecordsets(database, kSeeweidReturn); !opened.ok()) return opened.error().description();
  try {
    canton::zh::ZhCantonLayer zurich;
    storeDemoSchedule("DA2D2BVN170", 11, da2Lines(), kSeeweidReturn, zurich);
    // Reached only when storing succeeded, and done before the forms below are computed.
    schedules::resetScheduleState();
  } catch (const core::Error& error) {
    return QStringLiteral("cannot write the Zurich demo schedules: ") + error.description();
  }
  // The forms are listed in the order they are to be saved. BE1 stands before BEA and GHS after
  // all the annexes because the later form takes figures from the earlier ones; keep that order
  // when adding a form.
  if (auto failure = saveDemoFormsAsTheProgramDoes(
          QStringLiteral(FISKARO_DEMO_PROGRAM_DIR), dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName),
          kSeeweidReturn, QStringLiteral("ZH"), 1, true,
                                       {{"BE1", "BE", "A"},
                                        {"BEA", "BE", "A"},
                                        {"NAA", "NA", "A"},
                                        {"AI0", "AI", "AB"},
                                        {"AI1", "AI", "AB"},
                                        {"AEA", "AE", "A"},
                                        {"EJA", "EJ", "A"},
                                        {"HJ0", "HJ", "A"},
                                        {"HJ1", "HJ", "A"},
                                        {"BJA", "BJ", "AB"},
                                        {"FRA", "FR", "A"},
                                        {"VVA", "VV", "A"},
                                        {"DA2", "D2", "ABCD"},
                                        {"GHS", "GH", "ABCD"}}))
    return failure;
  // The continuation sheet of the list stands captured, as the print list offers it.
  return writePageStates(kSeeweidReturn, PageState{"DAA", "A", "E "});
}

}  // namespace demodata
