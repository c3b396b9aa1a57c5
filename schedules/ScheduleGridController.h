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

// The windows on a schedule grid differ in a few rules: the securities window shows no
// mandatory marks, picks each cell's list by cell and line, has its own date rule, and its row
// commands also work on fixed-text rows. The real-estate window keeps a fixed number of rows
// and moves whole entries, with the contents behind their link cells.
enum class GridRules { Generic, Securities, RealEstate };

class ScheduleGridController {
 public:
  ScheduleGridController(ScheduleGridModel& grid, ScheduleGridModel& totals, Aufstellung& schedule,
                         GridRules rules = GridRules::Generic);

  int row = 1;
  int col = 1;
  bool locked = false;  // an exported and locked return: no line commands

  int lines() const { return lines_; }

  // Runs after activation and every line command: the recalculation, totals, numbering, marks.
  void Refresh();
  // The window became active: the refresh, and an empty copy buffer.
  void Activate();
  // The grid was built again from the stored contents (after printing): the refresh and the
  // marks; the copy buffer and the cursor stay, as far as the grid reaches.
  void Rebuilt();
  // The line commands: 0 copy, 1 write, 2 delete, 3 insert.
  void LineCommand(int index);

  // What entering a cell asks of the view.
  enum class Entry { Nothing, PassedOver, Edit };
  // Entering a cell: a link cell does nothing; a "C"/"G" cell outside the last column is
  // passed over (the cursor moves on as by Tab) unless it is on the input row; any other cell
  // that is no check box starts editing.
  Entry EnterCell(int r, int c);
  // Leaving a cell: its mandatory mark again when it is still empty; its date is checked
  // again on the next visit.
  void LeaveCell(int r, int c);

  // Tab (Shift+Tab back): the next cell, from a row's last column to column 1 of the next
  // row; in the last column of the last line before the input row a new entry. Enter acts
  // as Tab.
  void Tab(bool back = false);
  // Down: on the last line before the input row in a column without list a new entry, else
  // the row below.
  void Down();
  // The skip-edit rule and the cells that take no input; true when editing may start. When
  // it may, the cell's list is set for the edit.
  bool BeforeEdit(int r, int c);
  // Rows are moved by dragging them at column 0 while an entry has one line.
  bool RowsMovable() const;
  // Moves a data row to another place; false when the rows cannot be moved.
  bool MoveRow(int from, int to);
  // The data grid's tool tip over a cell: in the internal mode the cell and the key, renewed
  // only when the cell changes (nothing: keep the tip shown); otherwise the move hint over
  // column 0 of a one-line schedule.
  std::optional<QString> ToolTip(int r, int c, bool internalMode);
  // The editor's maximum length for the column (0: none); the row picks the line of an entry
  // where the window has lengths per line.
  int EditorMaxLength(int c, int r = 1) const;
  // The text without the characters the column's data type does not take.
  QString FilterTyping(int c, const QString& text) const;
  // A date column's entry checked and completed; nothing when it is refused (the editor stays
  // open). The same text confirmed again in the same visit of the cell is taken as typed;
  // another text is checked. A separator of the stored form becomes a blank. In the real-estate window it also
  // notes whether the entry changes the cell's text.
  std::optional<QString> Validate(int r, int c, const QString& text);
  // After an edit: rounding, exclusive checks, recalculation, the cell's mark, totals. In the
  // real-estate window an entry that left the cell's text as it was only rounds and fills
  // the list's target; a change made without the editor counts as an edit.
  void AfterEdit(int r, int c);
  // The real-estate window's double-click in the GE build: the form page of the row's link
  // column ("" for none); the window closes after any double-click.
  QString LinkPage(int r, int c) const;
  // The GE link columns of the schedule, whose cells start no editor.
  bool IsLinkColumn(int c) const;

 private:
  bool securities() const { return rules_ == GridRules::Securities; }
  bool realEstate() const { return rules_ == GridRules::RealEstate; }
  // The real-estate grid has no input row: its last row is an ordinary one.
  bool isInputRow(int r) const { return !realEstate() && r == grid_.Rows() - 1; }
  int lastColumn() const;
  void newEntry();
  void step(bool back, int last);
  void setEditLists(int r, int c);
  void setOtherBuildEditList(int r, int c);
  void setSecuritiesEditList(int r, int c);
  void securitiesLineCommand(int index);
  void propertyLineCommand(int index);
  void propertyRefresh();
  void paintEntries();
  void setPropertyEditList(int r, int c);
  void propertyAfterEdit(int r, int c);
  // Copies the cells of entry `from` over entry `to`, link contents key to key.
  void moveEntry(int from, int to);
  void emptyEntry(int entry);
  std::optional<QString> checkDate(int c, QString text) const;

  ScheduleGridModel& grid_;
  ScheduleGridModel& totals_;
  Aufstellung& schedule_;
  GridRules rules_;
  int lines_ = 1;
  QStringList copyBuffer_;
  int copyOffset_ = 0;
  bool skipEdit_ = false;
  int validatedRow_ = -1;
  int validatedCol_ = -1;
  bool dateChecked_ = false;
  QString checkedText_;  // the entry the date check last ran on
  std::optional<bool> edited_;  // the real-estate window's last validated entry changed its cell
  int tipRow_ = -1;
  int tipCol_ = -1;
};

}  // namespace schedules
