#pragma once

#include <QString>

// The date, check-box and short-date forms of values in the canton barcodes.
namespace exchange {

// "" when the value is no date; else "yyyymmdd". In the NE build "ddmmyyyy", where a year
// later than the tax period (Projekt.Year - 1) becomes the tax period unless `noCap`.
QString BarcodeDate(const QString& value, bool noCap = false);

// A check box's barcode value. GE: "true" for a trimmed "1" or "ü", else "false". ZG: "1" for
// "1" or "ü", "" for "leer", else "0". The other builds: "1" for "1", "ü", "JA" (any case) or a
// number above 0, else "0".
QString BarcodeCheckBox(const QString& value);

// A date as "ddmmyy"; any other value unchanged.
QString BarcodeShortDate(const QString& value);

}  // namespace exchange
