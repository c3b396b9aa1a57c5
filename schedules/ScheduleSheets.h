#pragma once

#include "schedules/PrintListState.h"

#include <QString>

// Which schedules go onto supplementary sheets and into the print dialogs' state lists.
namespace schedules {

// The print dialog that asks.
enum class PrintDialog { DruckaufForm, DruckAufFormEPSON, DruckMitForm };

// True when the schedule's sheet belongs to the print run, by the build's canton, the print
// setting DruckKV and the asking dialog.
bool ScheduleSheetWanted(const QString& key, PrintDialog dialog);
// A state row for every schedule whose lines do not fit and whose sheet is wanted, in
// definition order (the contents loaded before).
void ListOverflowSchedules(ScheduleStateRows& rows, PrintDialog dialog);
// One row: the state's text ("Erfasst" or "Gedruckt") and date; nothing for another state,
// except for the key "STB", whose state that is not blank is its date.
void AddScheduleStateRow(const QString& state, const QString& title, const QString& key, ScheduleStateRows& rows);

}  // namespace schedules
