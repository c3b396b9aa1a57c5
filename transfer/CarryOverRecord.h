#pragma once

#include "platform/TableDef.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// The new year's return row made from last year's row when a return is carried over: most
// columns copied, the stamps and per-year amounts left alone, the period dates moved on by a
// year, the new year's return type and a fresh deadline, and the canton rules for the
// municipality, the register number and the running number.
namespace transfer {

struct CarryOverRecordOptions {
  qint64 oldId = 0;
  QString kanton;               // the return's canton
  bool kontrollnummer = false;  // carry the control number
  bool test = false;            // the period becomes the whole tax year
  bool zweiJ = false;           // carried from two years back
};

// Reads a column of last year's row as the column codec gives it ("" for NULL).
using OldColumn = std::function<QVariant(const QString& column)>;

// Whether the return row stores the column's texts scrambled (every text column but GUI and
// KundeID, as the master data are stored).
bool storesScrambled(const platform::ColumnDef& column);

// The columns to write, in the order of `columns` (the new row's columns), as stored; a
// column that is left alone is absent. Dates and numbers that a rule reads from a scrambled
// column are unscrambled first, and what a rule computes for one is scrambled.
std::vector<std::pair<QString, QVariant>> CarryOverRecord(const OldColumn& old,
                                                          const std::vector<platform::ColumnDef>& columns,
                                                          const CarryOverRecordOptions& options);

// The new year's return type of the same designation; 0 when the new year has none.
std::int16_t NewReturnType(int oldType);

// The register number of the new year in VS: "123 456 789 01 130" read as
// "123.456.789.01.130" gives "123.456.789.01.140" in 2015; any other shape gives "".
QString NextRegisterNr(const QString& plain, int year);

}  // namespace transfer
