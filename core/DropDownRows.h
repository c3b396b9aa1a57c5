#pragma once

#include <QString>
#include <QStringList>

namespace core {

// The rows a list filler gives the page's drop-down: each row one text with the columns
// separated by a tab, column 0 the value that goes into the field. The drop-down makes
// column 0 as wide as its widest text but at least `minWidth0` millimetres, column 1 as wide
// as its widest text (0 when no row has a second column).
struct DropDownRows {
  QStringList rows;
  double minWidth0 = 0;

  // Removes every row and sets the column widths to 0.
  void clear() {
    rows.clear();
    minWidth0 = 0;
  }
  void addRow(const QString& row) { rows << row; }
};

}  // namespace core
