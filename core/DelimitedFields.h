#pragma once

#include <QString>

#include <cstdint>

// Readers of delimited fields: hand-over records (fields ended by the character of code 255)
// and "¦"-lists. A field is the text up to the next delimiter; text after the last delimiter
// is no field. Fields come back without leading blanks.
namespace core {

// The next field from one cursor shared by every caller: field number 1 starts at the
// beginning of the text, any other number takes the field after the previous one, so calls
// must come in the order 1, 2, 3, ... on the same text. When no delimiter follows, the field
// is empty and the cursor stays. A missing or blank delimiter is the character of code 255.
QString Parse_Out(const QString& text, std::int16_t fieldNumber, const QString& delimiter = {});

// The same with the delimiter "¦" and a cursor that the caller holds.
QString Parse_Out_Pos(const QString& text, std::int16_t fieldNumber, qsizetype& cursor);

// Field n: with `nextOnly` the next field in sequence (Parse_Out of n), otherwise fields 1 to
// n read from the start ("" for n below 1). A missing or blank delimiter is gFieldSep.
QString Parse_Out_Direct(const QString& text, std::int16_t fieldNumber, const QString& delimiter = {},
                         bool nextOnly = false);

// Field n of a "¦"-list, read from the start ("" for n below 1).
QString POD166(const QString& text, std::int16_t fieldNumber);
// The same for lists of more parts than a 16-bit number counts: the n-th "¦"-ended part
// without its leading blanks; "" for n below 1 and past the last "¦" (a last part without its
// "¦" is none). The shared cursor is left alone.
QString POD166_long(const QString& text, std::int32_t fieldNumber);

}  // namespace core
