#pragma once

#include "core/Currency.h"
#include "core/ScheduleGridAccess.h"

#include <QString>

// Cells of a schedule window's grid as the canton layers' column routines treat them: amounts
// read, columns computed (grey and tagged) or typed again (white), and the schedule questions.
namespace canton {

// The cell's amount; an empty or zero cell is 0.
core::Currency gridValue(const core::ScheduleGridAccess& grid, int row, int col);

// The cell shows `text`, grey and tagged as computed.
void markComputed(core::ScheduleGridAccess& grid, int row, int col, const QString& text);

// A column the user types again: white, untagged, its text kept.
void markTyped(core::ScheduleGridAccess& grid, int row, int col);

// The answer of a schedule question; a key the collection lacks is an error naming it.
bool scheduleQuestionYes(const QString& key);

}  // namespace canton
