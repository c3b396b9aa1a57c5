#pragma once

#include "core/Assistenten.h"
#include "core/TaxForms.h"

#include <QString>

// What the canton layers and the guided input ask of a schedule's content: column totals,
// the days its periods cover, a step's completeness, and a schedule moved into a form that is
// then saved.
namespace schedules {

// The columns and options of SumScheduleColumn (columns from 1, 0 none).
struct ColumnSum {
  QString matchValue;
  int matchColumn = 0;
  int sumColumn = 0;
  int fromReserved = 0;  // non-zero: start at the reserved block
  bool reload = false;   // load the content first
  bool raw = false;      // the plain total, not rounded to whole units
  bool all = false;      // every line, whatever its match value
  QString exclusionText;
  int exclusionColumn = 0;
  int sumOffset = 0;
  int matchOffset = 0;
  int zeroColumn = 0;
};

// The total of a column over the lines that match ("" for 0).
QString SumScheduleColumn(const QString& key, const ColumnSum& sum);
// The rounded total of the lines whose mark column is ticked or whose list-column value occurs
// in the list ("¦a¦b¦").
QString SumScheduleColumnMarked(const QString& key, int markColumn, int listColumn, int sumColumn, const QString& list);
// The total of the lines from the first (or the reserved block) whose match column differs
// from the value and whose mark column is not ticked.
QString SumScheduleColumnExcept(const QString& key, const QString& matchValue, int matchColumn, int markColumn,
                                int sumColumn, int fromReserved, bool reload, bool raw);

// The days covered by the periods of the lines (overlaps counted once); the year's days when
// the sum is below 1. A condition column (-1 none) right of both dates leaves out the lines
// where it is empty.
int CountScheduleDays(const QString& key, int fromColumn, int toColumn, bool reload, int conditionColumn);

// The completeness status of a guided-input step ("-1", "0", "1" or "").
QString AssistantStepStatus(const core::Assistent& step);

// Reads the source form, moves the schedule into it, calculates it and saves the target page.
void TransferScheduleAndSave(const core::TaxForm& source, const core::TaxForm& target, const QString& key);

}  // namespace schedules
