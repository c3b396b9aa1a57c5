#include "forms/Linie.h"

#include "forms/Columns.h"

namespace forms {

void Linie::Coordinates(const QString& list) {
  Columns columns(list);
  try {
    X = columnNumber(columns.next(1), 1);
    Y = columnNumber(columns.next(2), 2);
    X2 = columnNumber(columns.next(3), 3);
    Y2 = columnNumber(columns.next(4), 4);
    setWidth(columnWhole16(columns.next(5), 5));
    shape = columnWhole16(columns.next(6), 6);
    BorderColor = columnWhole32(columns.next(7), 7);
    FillColor = columnWhole32(columns.next(8), 8);
    setFillStyle(columnWhole16(columns.next(9), 9));
    if (columns.separatorFollows()) {
      DrawStyle = columnWhole16(columns.next(10), 10);
      Printable = columnWhole16(columns.rest(), 11);
    } else {
      DrawStyle = columnWhole16(columns.rest(), 10);
    }
  } catch (const ColumnError&) {
    *this = Linie();
    DrawStyle = 1;
    return;
  }
  if (FillColor == BorderColor) DrawStyle = 5;
}

}  // namespace forms
