#include "schedules/SchedulePrinting.h"

namespace schedules {
namespace {

std::unique_ptr<SchedulePrinting>& installed() {
  static std::unique_ptr<SchedulePrinting> printing;
  return printing;
}

}  // namespace

// Without the report window installed nothing is printed and no pages are added.
void SchedulePrinting::PrintSchedule(Aufstellung&, ScheduleGrids&, const QString&, bool, bool) {}
void SchedulePrinting::PrintRunSchedule(const QString&, QChar, bool) {}
void SchedulePrinting::PrintSupplementSheets(const QString&, std::vector<PrintListRow>&, bool, bool) {}

SchedulePrinting& schedulePrinting() {
  static SchedulePrinting builtIn;
  return installed() ? *installed() : builtIn;
}

std::unique_ptr<SchedulePrinting> setSchedulePrinting(std::unique_ptr<SchedulePrinting> printing) {
  std::swap(installed(), printing);
  return printing;
}

}  // namespace schedules
