#pragma once

#include <QString>
#include <QStringList>

// The rows of a tax-credit list (the DA-2 or DA-3 schedule) as its stored content holds them:
// the row count first, a header value, then the cells row by row.
namespace canton::zh {

class TaxCreditList {
 public:
  TaxCreditList() = default;

  // Reads the content ("n¦header¦cell¦cell\tcell¦…") with as many cells a row as the second
  // item of the layout names. From the third item on a tab separates cells as "¦" does; every
  // cell is trimmed. A row count or a cell count that is no whole number from 0 to 32767, or
  // no cells a row at all, reads as a list without rows.
  static TaxCreditList read(const QString& layout, const QString& content);

  int rows() const { return rows_; }
  // Cell c (from 1) of row `row` (from 1); "" for a cell the content lacks.
  QString cell(int row, int c) const;

 private:
  int rows_ = 0;
  int columns_ = 0;
  QStringList cells_;
};

}  // namespace canton::zh
