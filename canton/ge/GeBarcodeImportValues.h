#pragma once

#include <QString>

// The values of a decoded barcode document as the return stores them: the inverse of the
// conversions the barcode writer applies.
namespace canton::ge::barcode {

// The place of a code: the municipality of a BFS number, else the canton of a number 9001 to
// 9026, else the country of a code of "GE/CodeLand.txt"; "" when none has it.
QString SitzName(const QString& code);

// The value a record's "v" stores by its map field's kind and conversion: "D" and "Dat" turn
// yyyymmdd into dd.mm.yyyy; "B" and "O-N" store "ü" for "true" and "" otherwise; "M" (unless
// `noNegation`, as in schedule cells) the negated number of a value that is not blank;
// conversion "-1" replaces a number by its place (SitzName), "-2" by its canton code.
QString ImportedBarcodeValue(const QString& kind, const QString& conversion, const QString& value, bool noNegation = false);

}  // namespace canton::ge::barcode
