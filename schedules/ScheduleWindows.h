#pragma once

#include <QString>

// Opening a schedule: the definition made current (a linked one resolved), the open page
// stored, the window of the schedule's kind shown modally, the page read, recalculated and
// stored again so that the totals show.
namespace schedules {

void OpenSchedule(const QString& key, bool& ohneNavigation, bool& seiteBehalten, bool& beiblatt);

}  // namespace schedules
