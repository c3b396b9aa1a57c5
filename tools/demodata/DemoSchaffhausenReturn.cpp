#include "tools/demodata/DemoSchaffhausenReturn.h"

#include "canton/sh/ShCantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSchedules.h"

namespace demodata {

std::optional<QString> writeShDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget schaffhausen{dataFolder, QStringLiteral("SH"), kRandenblickReturn,
                                       [] { return std::make_unique<canton::sh::ShCantonLayer>(); }};
  return writeReturnPages(schaffhausen, seeds, [](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kRandenblickReturn); !opened.ok()) return opened.error().description();
    try {
      // The securities of form 13 and the debts of form 14a, each debt in two lines: creditor
      // and place, then purpose, rate, due date, amount, security and interest.
      canton::sh::ShCantonLayer layer;
      storeDemoSchedule("WJVWJAVN088", 7,
                        {QStringLiteral("Aktien Rheinfall AG\t2345678\t150\t36000\t720\tRanden Bank\t"),
                         QStringLiteral("Sparkonto Randen Bank\t\t\t85000\t\tRanden Bank\t170")},
                        kRandenblickReturn, layer);
      storeDemoSchedule("SJVSJAVA000", 6,
                        {QStringLiteral("Randen Bank\t\tRheinau am Randen\t\t\t"),
                         QStringLiteral("Hypothek Werkstatt\t1.5\t30.09.2017\t320000\tGrundpfand\t4800")},
                        kRandenblickReturn, layer);
      schedules::resetScheduleState();
    } catch (const core::Error& error) {
      return QStringLiteral("cannot write the Schaffhausen demo schedules: ") + error.description();
    }
    return saveDemoMainReturn(kRandenblickReturn, QStringLiteral("Schaffhausen main return"));
  });
}

}  // namespace demodata
