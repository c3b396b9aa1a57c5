// How the Zurich build prints its schedules: the continuation sheets the DA-2 list needs in
// the print list, and the top layout of a printed schedule.
#include "canton/zh/ZhCantonLayer.h"

#include "core/ReportTexts.h"
#include "schedules/ScheduleLayout.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

#include <algorithm>

namespace canton::zh {

std::int16_t da2ContinuationSheets(int entries) {
  // (entries − 25) / 26 cut toward minus infinity: below 24 entries no sheet at all.
  const int over = entries - 25;
  const int whole = over >= 0 ? over / 26 : -((-over + 25) / 26);
  const int sheets = whole + 1 + ((entries - 24) % 26 == 0 ? 1 : 0);
  return static_cast<std::int16_t>(std::max(sheets, 0));
}

std::int16_t ZhCantonLayer::DA2ZeilenAnzahl(bool withForm) {
  if (!withForm) return 0;
  schedules::Aufstellung* list = schedules::scheduleState().gAufstellungen.Item(QStringLiteral("DA2D2BVN170"));
  if (list == nullptr) return 0;
  schedules::LoadScheduleContent(*list);
  return da2ContinuationSheets(schedules::contentLineCount(list->Inhalt));
}

void ZhCantonLayer::AufstellungKopfzeile(core::ReportTexts& report) {
  report.headerMargin = 1000;
  report.topMargin = 2300;
}

}  // namespace canton::zh
