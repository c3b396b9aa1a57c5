/*
 * Fills a picture placeholder from its column list, storing the right and bottom edges as width
 * and height.
 */
#include "forms/Bilder.h"

#include "forms/Columns.h"

namespace forms {

void Bilder::Coordinates(const QString& list) {
  Columns columns(list);
  try {
    X = columnNumber(columns.next(1), 1);
    Y = columnNumber(columns.next(2), 2);
    Width = columnNumber(columns.next(3), 3) - X;
    Height = columnNumber(columns.next(4), 4) - Y;
    Outline = columnFlag(columns.next(5));
    // Without another separator the remaining text is the picture name, and Printable keeps its
    // value.
    if (columns.separatorFollows()) {
      Picture = columns.next(6).toString();
      Printable = columnWhole16(columns.rest(), 7);
    } else {
      Picture = columns.rest().toString();
    }
  } catch (const ColumnError&) {
  }
}

}  // namespace forms
