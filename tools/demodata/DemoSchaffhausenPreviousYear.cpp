/*
 * Builds last year's Schaffhausen form-data database from seeded pages, with the debts and
 * securities lists added. The shared page writer stores the pages and then runs the callback,
 * which opens the return's recordsets, stores the lists and finally marks the pages. Errors thrown
 * while storing the lists are turned into the returned failure text.
 */
#include "tools/demodata/DemoSchaffhausenPreviousYear.h"

#include "canton/sh/ShCantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "platform/Database.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSchedules.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {
namespace {

// Form 14a's debts, each entry in two lines: creditor, place; then purpose, rate, due date,
// amount, security and interest. Form 13's securities: designation, number, tax value,
// number or nominal value, yield with withholding tax, bank, yield without.
std::vector<DemoSchedule> previousYearSchedules() {
  // The number after each key is its column count, so a full line has one tab fewer: six cells,
  // five tabs. The amounts agree with each other: 400000 at 1.75 % gives 7000 interest, and 60000
  // at 3 % gives 1800.
  return {{"SJVSJAVA000",
           6,
           {QStringLiteral("Randen Bank\t\tRheinhalde\t\t\t"), QStringLiteral("Hypothek Werkhalle\t1.75\t30.06.2016\t400000\tGrundpfand\t7000"),
            QStringLiteral("Munot Leasing AG\t\tSchaffhausen\t\t\t"), QStringLiteral("Leasing CNC-Zentrum\t3\t31.12.2015\t60000\t\t1800")}},
          {"WJVWJAVN088",
           7,
           {QStringLiteral("Aktien Munot Holding AG\t1234567\t48000\t200\t960\tRanden Bank\t"),
            QStringLiteral("Kontokorrent Randen Bank\t\t125000\t\t\tRanden Bank\t310")}}};
}

}  // namespace

std::optional<QString> writeShDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-sh-2013/"));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("SH"), kShPreviousYearReturn,
                                 [] { return std::make_unique<canton::sh::ShCantonLayer>(); }};
  return writeReturnPages(target, seeds, [](platform::Database& db) -> std::optional<QString> {
    // The page writer opened just the form recordsets; storing schedules needs those of the return
    // too.
    if (auto opened = core::OpenReturnRecordsets(db, kShPreviousYearReturn); !opened.ok()) return opened.error().description();
    try {
      canton::sh::ShCantonLayer schaffhausen;
      // The empty list means that no question is recorded as answered.
      storeDemoSchedules(db, previousYearSchedules(), {}, kShPreviousYearReturn, schaffhausen);
      schedules::resetScheduleState();
    } catch (const core::Error& error) {
      return QStringLiteral("cannot write last year's Schaffhausen schedules: ") + error.description();
    }
    // Storing a schedule also sets the state of the pages it fills, so these states come
    // afterwards and are the ones that remain.
    for (const PageState& state : {PageState{"GHS", "ABCD", "E "}, PageState{"AA0", "A", "E "}, PageState{"SJV", "AB", "E "},
                                   PageState{"WJV", "A", "E "}})
      if (auto failure = writePageStates(kShPreviousYearReturn, state)) return failure;
    return std::nullopt;
  }, QStringLiteral("SH14J.MDB"));
}

}  // namespace demodata
