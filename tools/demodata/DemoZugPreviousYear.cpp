/*
 * Writes the seeded pages of one Zug return into a form-data database that bears last year's name.
 * The callback then stores the receivables schedule with a Zug layer of its own and gives the
 * pages of four forms a state. Failures from the seeds and from the schedules arrive as exceptions
 * and leave as text.
 */
#include "tools/demodata/DemoZugPreviousYear.h"

#include "canton/zg/ZgCantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "platform/Database.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSchedules.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {
namespace {

// The receivables table: debtor, then kind, amount, amount, interest rate and interest.
std::vector<DemoSchedule> previousYearSchedules() {
  // Each receivable takes two lines of five fields: the debtor followed by four empty fields, then
  // the figures. The interest is amount times rate: 90000 at 1.5 % gives 1350, and 40000 at 2 %
  // gives 800.
  return {{"WJVWJAVA002",
           5,
           {QStringLiteral("Rossmatt Immobilien AG\t\t\t\t"), QStringLiteral("Kontokorrent\t90000\t90000\t1.5 %\t1350"),
            QStringLiteral("Urs Hotz, Aktionär\t\t\t\t"), QStringLiteral("Darlehen\t40000\t40000\t2 %\t800")}}};
}

}  // namespace

std::optional<QString> writeZgDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-zg-2013/"));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("ZG"), kZgPreviousYearReturn,
                                 [] { return std::make_unique<canton::zg::ZgCantonLayer>(); }};
  return writeReturnPages(target, seeds, [](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kZgPreviousYearReturn); !opened.ok()) return opened.error().description();
    try {
      canton::zg::ZgCantonLayer zug;
      storeDemoSchedules(db, previousYearSchedules(), {}, kZgPreviousYearReturn, zug);
      // Clears the schedule state once the rows are stored, so that it does not carry over into
      // later work in the same process.
      schedules::resetScheduleState();
    } catch (const core::Error& error) {
      return QStringLiteral("cannot write last year's Zug schedules: ") + error.description();
    }
    // The takeover reads a form only when one of its pages has a state.
    for (const PageState& state : {PageState{"GHS", "ABCD", "E "}, PageState{"WJV", "ABCD", "E "},
                                   PageState{"BLA", "ABCD", "E "}, PageState{"AB1", "A", "E "}})
      if (auto failure = writePageStates(kZgPreviousYearReturn, state)) return failure;
    return std::nullopt;
  }, QStringLiteral("ZG14J.MDB"));
}

}  // namespace demodata
