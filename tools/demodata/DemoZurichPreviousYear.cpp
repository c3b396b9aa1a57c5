/*
 * Loads the page seeds of last year's Zurich return and passes them to writeReturnPages with a
 * callback for what is stored beside the pages. The callback opens the return's recordsets, stores
 * DA-2's list and then writes the page states, stopping at the first failure. Seed errors and core
 * errors caught on the way end as failure text for the caller.
 */
#include "tools/demodata/DemoZurichPreviousYear.h"

#include "canton/zh/ZhCantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "platform/Database.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSchedules.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {
namespace {

// DA-2's list: designation, nominal value, gross yield, country, due date, security number,
// foreign tax, not recoverable, currency, creditable, remark; the second security was sold.
std::vector<DemoSchedule> previousYearSchedules() {
  // The 11 beside the key is the number of columns in a row; the closing tab keeps the empty
  // remark as the eleventh. Creditable is the foreign tax less the not recoverable part: 720 - 480
  // = 240 and 396 - 225 = 171.
  return {{"DA2D2BVN170",
           11,
           {QStringLiteral("Lakeshore Tools Inc.\t2000\t4800\tUS\t15.06.2013\t\t720\t480\tUSD\t240\t"),
            QStringLiteral("Rheintal Maschinen GmbH\t500\t1500\tDE\t30.04.2013\tverkauft\t396\t225\tEUR\t171\t")}}};
}

}  // namespace

std::optional<QString> writeZhDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    // Loaded before writeReturnPages is called, so a malformed seed file is reported before any
    // page is written.
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-zh-2013/"));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("ZH"), kZhPreviousYearReturn,
                                 [] { return std::make_unique<canton::zh::ZhCantonLayer>(); }};
  return writeReturnPages(target, seeds, [](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kZhPreviousYearReturn); !opened.ok()) return opened.error().description();
    try {
      canton::zh::ZhCantonLayer zurich;
      storeDemoSchedules(db, previousYearSchedules(), {}, kZhPreviousYearReturn, zurich);
      schedules::resetScheduleState();
    } catch (const core::Error& error) {
      return QStringLiteral("cannot write last year's Zurich schedules: ") + error.description();
    }
    // The first failure ends the loop and leaves the states of the forms after it unwritten.
    for (const PageState& state : {PageState{"GHS", "ABCD", "E "}, PageState{"AI0", "AB", "E "}, PageState{"AI1", "AB", "E "},
                                   PageState{"BEA", "A", "E "}, PageState{"SAA", "ABCD", "E "}, PageState{"SL0", "AB", "E "},
                                   PageState{"DA2", "ABCD", "E "}})
      if (auto failure = writePageStates(kZhPreviousYearReturn, state)) return failure;
    return std::nullopt;
  }, QStringLiteral("ZH14J.MDB"));
}

}  // namespace demodata
