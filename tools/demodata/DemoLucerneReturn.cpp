#include "tools/demodata/DemoLucerneReturn.h"

#include "canton/lu/LuCantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "tools/demodata/DemoLucerneCorporation.h"
#include "tools/demodata/DemoLucerneForms.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSchedules.h"

#include "schedules/ScheduleState.h"

namespace demodata {
namespace {

// The further business addresses of page A, stored as a schedule window leaves them: opening
// the page moves the four lines into its fields.
std::optional<QString> storeMainReturnSchedules(platform::Database& db) {
  if (auto opened = core::OpenReturnRecordsets(db, kReusstalReturn); !opened.ok()) return opened.error().description();
  try {
    storeDemoSchedule("GHSGHAVA017", 1,
                      {QStringLiteral("Werkstatt Rothenburg, Stationsstrasse 8, 6023 Rothenburg"),
                       QStringLiteral("Lager Emmen, Gerliswilstrasse 71, 6020 Emmenbrücke"),
                       QStringLiteral("Verkauf Luzern, Pilatusstrasse 20, 6003 Luzern"),
                       QStringLiteral("Filiale Sursee, Centralstrasse 9, 6210 Sursee")},
                      kReusstalReturn, core::cantonLayer());
    schedules::resetScheduleState();
  } catch (const core::Error& error) {
    return QStringLiteral("cannot write the demo schedules: ") + error.description();
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> writeLuDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget lucerne{dataFolder, QStringLiteral("LU"), kReusstalReturn,
                                  [] { return std::make_unique<canton::lu::LuCantonLayer>(); }};
  return writeReturnPages(lucerne, seeds, [&dataFolder](platform::Database& db) -> std::optional<QString> {
    if (auto failure = saveDemoMainReturn(kReusstalReturn, QStringLiteral("Lucerne main return"))) return failure;
    if (auto failure = writeLuDemoForms(db, dataFolder)) return failure;
    // After the company's last save, so that the schedule waits to be moved into its page.
    if (auto failure = storeMainReturnSchedules(db)) return failure;
    return writeLuDemoCorporationReturn(db, dataFolder);
  });
}

}  // namespace demodata
