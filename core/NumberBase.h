#pragma once

#include <QString>

#include <cstdint>

// Hexadecimal texts and numbers written as characters (binary length fields of the 2-D
// barcode content, colour components).
namespace core {

// The template with its last characters replaced by the hexadecimal form of the number
// (upper-case digits, no leading zeros, a negative number as its eight-digit 32-bit two's
// complement): 255 with "0000" gives "00FF". A form longer than the template is an
// invalid-argument error.
QString SetHexTail(std::int32_t number, const QString& templ);

// SetHexTail read two digits at a time as the Windows-1252 character of that code: 2000
// with "00000000" gives the characters of codes 0, 0, 7 and 208.
QString HexToText(std::int32_t number, const QString& templ);

// The hexadecimal digits (either case) the text begins with, after an optional "0X" or
// "&H"; up to 32 bits read as two's complement ("FFFFFFFF" is -1); 0 without digits or
// when the value needs more than 32 bits.
std::int32_t HexToLong(const QString& text);

}  // namespace core
