#pragma once

#include <QString>

// The guided input: its single master-data step "S|KUNDENSTAMM" and the step dispatcher.
namespace schedules {

// Builds the steps anew (at every build of the standard menus): the one master-data step,
// no guided schedule keys, no form steps. Adds no menu entry.
void BuildAssistantMenu();
// Enters the step with the key: the program-switch check (the canton test for every key but
// the first step's), then for the master-data step the open page stored, the master data
// shown modally, the page read again and recalculated, and by the way the dialog was left
// the master data saved and the step's page opened.
void GotoAssistantStep(const QString& key, bool first, bool second);
// The figure-sheet hook of the page's option image: nothing to do in these builds.
void ShowScheduleOptions(const QString& key, int& first, int& second, int& third);

}  // namespace schedules
