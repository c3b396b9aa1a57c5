/*
 * Writes last year's return of one company in three layers: the form pages from the built-in
 * seeds, then the schedules, then the page states. writeReturnPages does the first and calls back
 * for the other two, which need the return's recordsets open. The first failure ends the run and
 * is returned as text.
 */
#include "tools/demodata/DemoLucernePreviousYear.h"

#include "canton/lu/LuCantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "platform/Database.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSchedules.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {
namespace {

// The number after each key matches the columns of its lines, which are separated by tabs. The
// mortgage line has two tabs and so three columns, the last one empty; the DA-3 lines have six
// tabs for seven columns. A trailing tab therefore counts and must stay.
std::vector<DemoSchedule> previousYearSchedules() {
  return {
      // The four lines of the business purpose.
      {"GHSGHAVA017",
       1,
       {QStringLiteral("Schreinerei und Innenausbau"), QStringLiteral("Küchen- und Ladenbau"),
        QStringLiteral("Handel mit Holzwerkstoffen"), QStringLiteral("Reparaturen")}},
      // The mortgage beside its amount on page 2.
      {"GHSGHBVA005", 3, {QStringLiteral("Hypothek Emmenfeldstrasse 7\t320000\t")}},
      // DA-3's foreign yields, which that year kept under the key of page B's text field.
      {"D3LD3BVA050",
       7,
       {QStringLiteral("Dividende Holzwerk GmbH\tDE\t4000\t1055\t30.06.2013\t600\tBeteiligung 12 %"),
        QStringLiteral("Zins Anleihe Wien\tAT\t1500\t375\t15.11.2013\t0\t")}},
  };
}

}  // namespace

std::optional<QString> writeLuDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-lu-2013/"));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("LU"), kLuPreviousYearReturn,
                                 [] { return std::make_unique<canton::lu::LuCantonLayer>(); }};
  return writeReturnPages(target, seeds, [](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kLuPreviousYearReturn); !opened.ok()) return opened.error().description();
    try {
      canton::lu::LuCantonLayer lucerne;
      storeDemoSchedules(db, previousYearSchedules(), {}, kLuPreviousYearReturn, lucerne);
      // The reset takes no argument and so works on shared state; it keeps this return's schedules
      // from carrying over into later work.
      schedules::resetScheduleState();
    } catch (const core::Error& error) {
      return QStringLiteral("cannot write last year's Lucerne schedules: ") + error.description();
    }
    // One state for each of three forms; a form added to the seeds needs its own entry here to be
    // offered by the carry-over.
    for (const PageState& state : {PageState{"GHS", "ABCD", "E "}, PageState{"A03", "A", "E "}, PageState{"D3L", "AB", "E "}})
      if (auto failure = writePageStates(kLuPreviousYearReturn, state)) return failure;
    return std::nullopt;
  }, QStringLiteral("LU14J.MDB"));
}

}  // namespace demodata
