#pragma once

#include <QString>
#include <QStringView>

// Cells of the ";"-separated files that spreadsheets and word processors read.
namespace core {

// True when a spreadsheet reads a cell that begins so as a formula ("=", "+", "-", "@", TAB, CR).
bool CsvFormulaLike(QStringView text);

// True for a number as an amount column shows it: a sign, digits (grouped by "'" or not) and
// a decimal part; the 0 before the point may be left out ("-.50").
bool CsvShownNumber(QStringView text);

// A cell as a spreadsheet reads it back: as it stands, or in double quotes with inner quotes
// doubled when it holds ";", a quote, CR or LF. A text that would start a formula and is not a
// number is enclosed and begins with an apostrophe, the mark of a text.
QString CsvCell(const QString& text);

}  // namespace core
