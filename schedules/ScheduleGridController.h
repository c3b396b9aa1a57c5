#pragma once

#include "schedules/Aufstellung.h"
#include "schedules/ScheduleGridModel.h"

#include <QString>
#include <QStringList>

#include <optional>

#include <vector>

// The event rules of a schedule window's data grid, headless: the views forward their events
// here. Row and column are the grid's (row 0 and column 0 fixed, the last row the input row).
namespace schedules {

class ScheduleGridController {
 public:
  ScheduleGridController(ScheduleGridModel& grid, ScheduleGridModel& totals, Aufstellung& schedule);

  int row = 1;
  int col = 1;
  bool locked = false;  // an exported and locked return: no line commands

  int lines() const { return lines_; }

  // Runs after activation and every line command: the recalculation, totals, numbering, marks.
  void Refresh();
  // The line commands: 0 copy, 1 write, 2 delete, 3 insert.
  void LineCommand(int index);

  // Tab (Shift+Tab back): the next cell, from a row's last column to column 1 of the next
  // row; on the last line before the input row a new entry. Enter acts as Tab.
  void Tab(bool back = false);
  // Down: on the last line before the input row in a column without list a new entry, else
  // the row below.
  void Down();
  // The skip-edit rule and the cells that take no input; true when editing may start.
  bool BeforeEdit(int r, int c);
  // The editor's maximum length for the column (0: none).
  int EditorMaxLength(int c) const;
  // The editor's text after a keystroke, by the column's data type.
  QString FilterTyping(int c, const QString& text) const;
  // A date column's entry checked and completed; nothing when it is refused (the editor stays
  // open). The same cell confirmed again is taken as typed.
  std::optional<QString> Validate(int r, int c, const QString& text);
  // After an edit: rounding, exclusive checks, recalculation, the cell's mark, totals.
  void AfterEdit(int r, int c);

 private:
  bool isInputRow(int r) const { return r == grid_.Rows() - 1; }
  int lastColumn() const;
  void newEntry();

  ScheduleGridModel& grid_;
  ScheduleGridModel& totals_;
  Aufstellung& schedule_;
  int lines_ = 1;
  QStringList copyBuffer_;
  bool skipEdit_ = false;
  int validatedRow_ = -1;
  int validatedCol_ = -1;
  bool dateChecked_ = false;
};

}  // namespace schedules
