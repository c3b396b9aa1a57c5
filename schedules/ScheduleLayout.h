#pragma once

#include "schedules/Aufstellung.h"

#include "core/Currency.h"
#include "core/ValueArrays.h"

#include <QString>
#include <QStringList>

#include <optional>

// How a schedule's field layout and content are read: the table's size, the reserved block,
// the field a layout cell names and the cells of the content lines.
namespace schedules {

// The ¦-list item n (from 1) read as a whole number by the leading-number rule (0 when empty
// or no number).
int itemNumber(const QString& list, int n);

// The 11-character keys of a page's key list, run together without separator.
QStringList pageKeys(const QString& list);
// The keys of a page's question list up to the first empty item; the text after the last
// "¦" is no item.
QStringList questionKeys(const QString& list);

// The quantities of a schedule's form table.
struct TableLayout {
  int page = 0;       // P: page index of key position 6
  int rows = 0;       // R
  int columns = 0;    // C
  int block = 1;      // B: the lines of one entry, at least 1
  bool typeFlag = false;
  int onForm = 0;     // E: rows for lines on the form
  int firstReserved = 1;  // F
};
TableLayout tableLayout(const Aufstellung& schedule);

// The field a cell code names: kind "A", "N", "D" or "R", its index and its page.
struct CellField {
  QChar kind;
  int index = 0;
  int page = 0;
};
// Characters 2 to 4 the index, from character 6 on the page index (else `page`); nothing for
// other kinds and for a code without a readable index.
std::optional<CellField> cellField(const QString& code, int page);
// The layout cells of a schedule's field layout, its "¦"-list split once so that a table's
// cells are read without scanning the list from its start for each of them.
class LayoutCells {
 public:
  explicit LayoutCells(const Aufstellung& schedule);
  // The layout cell of form row r and column c (both from 1): item (r - 1) * C + c + 3 of the
  // list, "" past its last item.
  QString at(const TableLayout& layout, int row, int column) const;

 private:
  QStringList items_;  // without leading blanks; the text after the last "¦" is no item
};

// The value of a field in the open page's arrays, or the main return's with `gh`; a field
// outside the arrays is nothing.
QString* fieldValue(bool gh, const CellField& field);

// A content string read into its lines: the count, then the lines present (a count above
// the stored lines reads only those).
struct ScheduleContent {
  int count = 0;
  QStringList lines;

  static ScheduleContent parse(const QString& content);
  // Line k (from 1), empty past the last line.
  QString line(int k) const;
  // Cell c (from 1) of line k, split at TAB, without leading blanks; empty past the end.
  QString cell(int k, int c) const;
  // "n¦¦" and the lines, each followed by "¦".
  QString text() const;
};

// Item 1 of a content string as a number: its line count.
int contentLineCount(const QString& content);

// The amount of a cell by the leading-number rule, rounded to whole units (first to 0.05,
// then halves away from zero) when it has a decimal point and the column's format has none.
core::Currency cellAmount(const QString& cell, bool wholeColumn);

}  // namespace schedules
