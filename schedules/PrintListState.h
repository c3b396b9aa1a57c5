#pragma once

#include <QString>

#include <vector>

// What the print dialogs share with the schedules: whether a dialog changed the language of
// the forms, and the rows of a dialog's schedule state list.
namespace schedules {

// Set when a print dialog switches the form language; forces every schedule to be recomputed.
bool& gPrintLanguageChanged();

// One row of a print dialog's schedule state list.
struct ScheduleStateRow {
  QString title;
  QString key;
  QString stateText;
  QString date;
};
using ScheduleStateRows = std::vector<ScheduleStateRow>;

}  // namespace schedules
