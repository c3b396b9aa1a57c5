/*
 * Fills a Texte from the column list of its record. Coordinates checks the column count, lets
 * readColumns assign the members in column order, and turns a ColumnError into a returned reason.
 * Columns after the failing one keep their previous values.
 */
#include "forms/Texte.h"

#include "forms/Columns.h"
#include "forms/RecordNumber.h"

#include <algorithm>

namespace forms {
namespace {

constexpr int kRequiredColumns = 19;

}  // namespace

// Out-of-range weights are clamped, not rejected: 0 becomes 400 and 900 becomes 700.
void Texte::setFontBold(std::int16_t weight) { fontBold_ = std::clamp<std::int16_t>(weight, 400, 700); }

std::optional<QString> Texte::Coordinates(const QString& list) {
  Columns columns(list);
  // Checked before any assignment, so a record that is too short leaves the columns' members
  // untouched.
  if (columns.count() < kRequiredColumns)
    return QStringLiteral("text record with %1 columns, at least %2 are needed").arg(columns.count()).arg(kRequiredColumns);
  std::optional<QString> failure;
  try {
    readColumns(columns);
  } catch (const ColumnError& error) {
    failure = error.reason;
  }
  // Runs after a failure too. Zero arises when column 21 was never read or holds -100.
  if (Letterspacing == 0) Letterspacing = 1;
  return failure;
}

void Texte::readColumns(Columns& columns) {
  X = columnNumber(columns.next(1), 1);
  Y = columnNumber(columns.next(2), 2);
  X2 = columnNumber(columns.next(3), 3);
  Y2 = columnNumber(columns.next(4), 4);
  Fontcolor = columnWhole32(columns.next(5), 5);
  FontName = columns.next(6).toString();
  FontSize = columnNumber(columns.next(7), 7);
  VAlign = columnWhole32(columns.next(8), 8);
  HAlign = columnWhole32(columns.next(9), 9);
  Text = columns.next(10).toString();
  setFontBold(columnWhole16(columns.next(11), 11));
  FontUnderline = columnFlag(columns.next(12));
  FontStrikethru = columnFlag(columns.next(13));
  FontItalic = columnFlag(columns.next(14));
  AdjustToFit = columnWhole32(columns.next(15), 15);
  textRuns_ = columns.next(16).toString();
  firstRunBold_ = columnWhole16(columns.next(17), 17);
  Escapement = columnWhole16(columns.next(18), 18);
  // Columns 20 and 21 are optional. Whichever column is last is taken with rest(), as no separator
  // ends it.
  if (!columns.separatorFollows()) {
    PrintFontRaise = columnNumber(columns.rest(), 19);
    return;
  }
  PrintFontRaise = columnNumber(columns.next(19), 19);
  if (!columns.separatorFollows()) {
    Printable = columnWhole16(columns.rest(), 20);
    return;
  }
  Printable = columnWhole16(columns.next(20), 20);
  // Extra spacing of 20 percent gives 1.2.
  Letterspacing = (100.0f + columnNumber(columns.rest(), 21)) / 100.0f;
}

}  // namespace forms
