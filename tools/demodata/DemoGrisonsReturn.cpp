#include "tools/demodata/DemoGrisonsReturn.h"

#include "canton/gr/GrCantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSchedules.h"

namespace demodata {

std::optional<QString> writeGrDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget grisons{dataFolder, QStringLiteral("GR"), kAlpinaReturn,
                                  [] { return std::make_unique<canton::gr::GrCantonLayer>(); }};
  return writeReturnPages(grisons, seeds, [](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kAlpinaReturn); !opened.ok()) return opened.error().description();
    try {
      // Three securities in the list that WJA's icon opens.
      canton::gr::GrCantonLayer grisons;
      storeDemoSchedule("WJVWJAVN039", 7,
                        {QStringLiteral("Graubündner Kantonalbank PS\t1234567\t100\tCHF\t148000\tD\t4100"),
                         QStringLiteral("Rhätische Bahn AG\t2345678\t50\tCHF\t21500\tD\t600"),
                         QStringLiteral("Obl. Kanton Graubünden 1 %\t3456789\t20000\tCHF\t20000\tZ\t200")},
                        kAlpinaReturn, grisons);
      schedules::resetScheduleState();
    } catch (const core::Error& error) {
      return QStringLiteral("cannot write the demo schedules: ") + error.description();
    }
    return writePageStates(kAlpinaReturn, {"GHS", "ABCD", "E "});
  });
}

}  // namespace demodata
