/*
 * Loads the seeds of the 2013 Graubünden return and gives them to writeReturnPages, whose callback
 * adds what the seeds don't hold. The callback opens the return's recordsets, stores the
 * schedules, resets the schedule state and then writes the page states. SeedError and core::Error
 * are caught here and turned into text, and the first failure ends the work.
 */
#include "tools/demodata/DemoGrisonsPreviousYear.h"

#include "canton/gr/GrCantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "platform/Database.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSchedules.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {
namespace {

std::vector<DemoSchedule> previousYearSchedules() {
  // Each entry holds the schedule's key, the number of fields in a row and the rows, tab-separated
  // with empty fields kept. The computed figures are plain text here and must be kept in step with
  // their inputs: 1.75 % of 180000 is 3150; 36000 - 7000 - 1800 = 27200; 250000 of 1000000 is 25
  // %, which of 400000 gives 100000.
  return {
      // The debt of form 14 in its two lines, with its amount, which the carry-over keeps on
      // request, and its interest.
      {"SJVSJAVA000",
       6,
       {QStringLiteral("Graubündner Kantonalbank\t\tHypothek Werkhof\t\t\t"), QStringLiteral("Chur\t\t1.75\t180000\t\t3150")}},
      // The property of the real-estate list, its net yield computed.
      {"HJ0HJAVA104",
       19,
       {QStringLiteral("GR\t1388\tWerkhofstrasse 4\tWerkhof mit Garage\tTannberg\t\tEigengebrauch\t\t\t\t01\t\t\t\t"
                       "36000\t7000\t1800\t\t27200")}},
      // The participation acquired on sheet 1: quota, book value and share computed.
      {"K00KBAVA012", 12, {QStringLiteral("20.03.2006\t\t500\t1000000\t250000\t25.000\t300000\t\t\t300000\t400000\t100000")}},
  };
}

}  // namespace

std::optional<QString> writeGrDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-gr-2013/"));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("GR"), kGrPreviousYearReturn,
                                 [] { return std::make_unique<canton::gr::GrCantonLayer>(); }};
  return writeReturnPages(target, seeds, [](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kGrPreviousYearReturn); !opened.ok()) return opened.error().description();
    try {
      canton::gr::GrCantonLayer grisons;
      storeDemoSchedules(db, previousYearSchedules(),
                         {QStringLiteral("K00KBAVD002"), QStringLiteral("K00KBAVD003"), QStringLiteral("K00KBAVD004")},
                         kGrPreviousYearReturn, grisons);
      schedules::resetScheduleState();
    } catch (const core::Error& error) {
      return QStringLiteral("cannot write last year's Graubünden schedules: ") + error.description();
    }
    // One state for each form, written in turn; a failure returns at once and leaves the later
    // forms without theirs.
    for (const PageState& state : {PageState{"GHS", "ABCD", "E "}, PageState{"SJV", "AB", "E "},
                                   PageState{"HJ0", "AB", "E "}, PageState{"K00", "A", "E "}})
      if (auto failure = writePageStates(kGrPreviousYearReturn, state)) return failure;
    return std::nullopt;
  }, QStringLiteral("GR14J.MDB"));
}

}  // namespace demodata
