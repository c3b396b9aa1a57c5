#pragma once

#include "schedules/Aufstellung.h"
#include "schedules/ScheduleGridModel.h"

#include <QString>

// The operations that every schedule window runs on its data grid: mandatory marks and the
// completeness check, exclusive check boxes, the totals row, numbering and painting by the
// layout codes, and writing the grid back into the contents.
namespace schedules {

// Lines per entry: the larger of 1 and part 3 of Data.
int LinesPerEntry(const Aufstellung& schedule);

// Puts the mandatory mark on an empty mandatory cell (not on the input row, not on "C").
void MarkMandatoryCell(ScheduleGridModel& grid, const Aufstellung& schedule, int row, int col);
void MarkMandatoryCells(ScheduleGridModel& grid, const Aufstellung& schedule);
// Removes a cell's mandatory mark; true when the row text is not empty and the column counts
// (it does not concern the spouse, or the return has one): the row is incomplete.
bool CheckMandatoryCell(ScheduleGridModel& grid, const Aufstellung& schedule, int row, int col, const QString& rowText,
                        bool spouse);
// Every mark removed; true when a row with text has an empty mandatory cell.
bool CheckScheduleComplete(ScheduleGridModel& grid, const Aufstellung& schedule, bool spouse);
// The Status after closing: "-1" with only the input row, "0" incomplete, else "1".
QString ScheduleStatus(ScheduleGridModel& grid, const Aufstellung& schedule, bool spouse);

// Clears the check boxes that the column's Kalk code names ("C": count, columns; "R": the
// other lines of the entry).
void ApplyExclusiveChecks(ScheduleGridModel& grid, const Aufstellung& schedule, int row, int col);

// The totals of the "T" columns into row 0 of the totals grid; 0 shows empty.
void ShowColumnTotals(const ScheduleGridModel& grid, ScheduleGridModel& totals, const Aufstellung& schedule);

// Numbers the entries and paints the cells by the layout codes of Data.
void Numerieren(ScheduleGridModel& grid, const Aufstellung& schedule);

// The contents the grid gives: the row count, "¦¦", the rows up to the last entry with text.
QString ScheduleGridContent(const ScheduleGridModel& grid, const Aufstellung& schedule);
// Whether new contents differ from the old ones (blank old contents: by the new rows' text).
bool ScheduleContentChanged(const QString& oldContent, const QString& newContent);
// Writes the grid into Inhalt and marks and saves the schedule when it changed; nothing for
// a locked return. True when it changed.
bool StoreScheduleGrid(const ScheduleGridModel& grid, Aufstellung& schedule, bool locked);

}  // namespace schedules
