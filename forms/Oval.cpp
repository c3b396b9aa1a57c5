/*
 * Fills an oval from its column list completely or not at all.
 */
#include "forms/Oval.h"

#include "forms/Columns.h"

namespace forms {

void Oval::Coordinates(const QString& list) {
  Columns columns(list);
  try {
    X = columnNumber(columns.next(1), 1);
    Y = columnNumber(columns.next(2), 2);
    Radius = columnNumber(columns.next(3), 3);
    Ratio = columnNumber(columns.next(4), 4);
    setWidth(columnWhole16(columns.next(5), 5));
    BorderColor = columnWhole32(columns.next(6), 6);
    FillColor = columnWhole32(columns.next(7), 7);
    setFillStyle(columnWhole16(columns.next(8), 8));
    // The tenth column is optional: without it the ninth takes the rest of the list, and Printable
    // keeps its earlier value.
    if (columns.separatorFollows()) {
      setDrawStyle(columnWhole16(columns.next(9), 9));
      Printable = columnWhole16(columns.rest(), 10);
    } else {
      setDrawStyle(columnWhole16(columns.rest(), 9));
    }
  } catch (const ColumnError&) {
    *this = Oval();
    // Must follow the reset, which sets the style to 0.
    setDrawStyle(1);
  }
}

}  // namespace forms
