#pragma once

#include "platform/DbResult.h"
#include "platform/TableDef.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

// The typed column codec: how a value is stored in a column of each type, and how a stored
// value reads. Texts are stored as given; for number, date and Boolean columns "" (and a
// blank text) stores NULL. A NULL reads as "" in every column.
namespace platform::codec {

// The value to bind for the column:
// - Boolean: true, a non-zero number or "True" store -1; false, 0 or "False" store 0;
// - Integer and Long: whole numbers in 16 and 32 bits (fractions round half to even),
//   AutoNumber like Long;
// - Single and Double: numbers with "." as decimal point; Single rounded to float;
// - Currency: ten-thousandths in 64 bits, from the decimal text without binary floating point;
// - Date: "dd.mm.yyyy[ hh:mm[:ss]]", ISO "yyyy-mm-dd[ hh:mm[:ss]]", QDate or QDateTime,
//   stored "yyyy-mm-dd" (and " hh:mm:ss" when the time is not midnight).
// A value the column cannot take is a conversion error (3421), one out of range an
// overflow (3349).
DbResult<QVariant> toStored(ColumnType type, const QVariant& value);

// The value a stored value reads as: text for Text and Memo, bool for Boolean, int for
// Integer, Long and AutoNumber, float for Single, double for Double, the decimal text for
// Currency ("12.5"), "dd.mm.yyyy[ hh:mm:ss]" for Date; "" for NULL.
QVariant fromStored(ColumnType type, const QVariant& stored);

// "-1234.5" in ten-thousandths; digits beyond the fourth decimal round half to even.
// Nothing for any other text or when the amount does not fit.
std::optional<std::int64_t> parseCurrency(const QString& text);
// "1234.5", "-0.25", "3": no trailing zeros.
QString formatCurrency(std::int64_t tenThousandths);

}  // namespace platform::codec
