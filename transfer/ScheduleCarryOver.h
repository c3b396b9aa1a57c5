#pragma once

#include <QString>

// The rows of last year's schedule as the new year stores them: columns emptied, moved a
// year on, reworded, reordered, or rows dropped by the column mask and the column order.
namespace transfer {

struct CarriedSchedule {
  int count = 0;  // the rows kept
  QString rows;   // each row's cells joined by TAB and ended by "¦"

  // True when the rows hold nothing but TAB, "¦" and blanks.
  bool blank() const;
  // The count, U+00FF, the rows, U+00FF.
  QString resultText() const;
  // The stored content: the count, "¦¦", the rows.
  QString content() const;
};

// Carries last year's content ("n¦…¦" and n rows) into `newColumns` columns. The mask is
// "¦"-separated per old column: "1" empties it, "NY" moves a date a year on, "PG" updates the
// share-capital wording, "D" drops the row when the column is not blank, "" keeps it. The
// order gives per old column its new number (0 or "" drops it). Without mask and order the
// rows pass unchanged. `oldColumns` 0 reads the old rows with `newColumns` cells. Only rows
// present in the content are carried, at most the stated count.
CarriedSchedule TransformSchedule(const QString& oldContent, const QString& mask, const QString& order,
                                  int newColumns, int oldColumns);

}  // namespace transfer
