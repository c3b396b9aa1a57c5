#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// How the definition files' texts become property values. A text that cannot be converted
// is a fault, reported as the number and description the message shows.
namespace schedules {

struct ValueFault {
  int number = 0;  // 13 not convertible, 6 out of range
  QString text;    // the text as it stands in the file
};

template <typename T>
struct Converted {
  std::optional<T> value;
  ValueFault fault;
};

// A whole number (0 false, any other true) or "True"/"False" in any case; blanks around it
// are ignored; anything else, the empty text included, is a fault.
Converted<bool> readBoolean(const QString& text);
// A whole number within 16 bits (blanks around it ignored); an empty or other text is fault
// 13, a number beyond the range fault 6.
Converted<std::int16_t> readInt16(const QString& text);
// The number the text begins with (leading blanks skipped, a sign, digits, a decimal point),
// written as plain text: "12abc" gives "12", "" and "abc" give "0".
QString leadingNumber(const QString& text);
// The return type a group header selects: its first character as a digit, 0 for any other
// character and for an empty header.
std::int16_t groupHeaderType(const QString& header);
// The three parts of the printed-sheet child (special title, total title, hidden columns),
// each ended by the character of code 255; leading blanks of a part dropped, a part with no
// separator after it empty.
std::array<QString, 3> splitPrintTitles(const QString& text);

}  // namespace schedules
