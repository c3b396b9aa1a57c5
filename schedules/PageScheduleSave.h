#pragma once

#include "schedules/Aufstellung.h"

#include "core/TaxForms.h"

#include <QString>

#include <cstdint>

// Saving a page writes its form tables, inputs and question check boxes back into the
// schedule contents, input values and answers, saves what changed and stamps it edited; the
// schedules that stand for figure sheets are kept in step with those sheets.
namespace schedules {

// The page's schedule tables, inputs, schedule questions and figure questions back into their
// definitions, all in one transaction (return id 0: the open return). Nothing while printing
// unless forced; with `force` only the inputs whose Ehefrau is 4.
void SavePageSchedules(core::TaxForm& page, std::int32_t returnId, bool& unchanged, bool force);
// Rebuilds the schedule's rows from its figure sheets (blocks numbered from the top) and marks
// it edited.
void RebuildScheduleFromFigures(Aufstellung& schedule, const QString& group, std::int32_t returnId, bool& unchanged);
// Writes each line that stands for a figure sheet back into that sheet (nothing in GE).
void ScheduleToFigureSheets(Aufstellung& schedule, std::int32_t returnId, bool& unchanged);
// Writes one block of lines (ending at line `line`) back into the sources its formats name.
void ScheduleRowToFigureSheet(const QString& figureKey, int line, Aufstellung& schedule, std::int32_t returnId,
                              bool& unchanged);
// Writes one value into an input or into the single line of a schedule; saves and marks it
// when it changed. A missing definition leaves the source as it is.
void FigureCellToSource(const QString& reference, const Aufstellung& figure, const QString& value, std::int32_t returnId,
                        bool& unchanged);

}  // namespace schedules
