/*
 * Reads an icon's position and picture from one column list, column by column.
 */
#include "forms/Options.h"

#include "forms/Columns.h"

namespace forms {

void Options::Coordinates(const QString& list) {
  Columns columns(list);
  try {
    X = columnNumber(columns.next(1), 1);
    Y = columnNumber(columns.next(2), 2);
    // X must be set by now: edges 10 and 35 give 25.
    Width = columnNumber(columns.next(3), 3) - X;
    Height = columnNumber(columns.next(4), 4) - Y;
    Outline = columnFlag(columns.next(5));
    Picture = columns.rest().toString();
  } catch (const ColumnError&) {
  }
}

}  // namespace forms
