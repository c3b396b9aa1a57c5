#pragma once

#include <QString>

#include <cstdint>

// The rules of the field input that need no window: the stored form of a numeric value, the
// input lengths and the zoom keys.
namespace forms {

// How a numeric field stores its cleaned text ("'" removed, "," read as "."): with decimals
// the number rounded half away from zero to `noOfDigits` places, written with at least one
// digit before the point; without decimals rounded to whole units ("" when that gives 0) or,
// with `wholePart`, the whole part towards minus infinity; a value of 0 as typed. The number
// is read from the text's own digits, never through binary floating point. A text holding no
// number at all is stored empty.
QString StoredNumericValue(const QString& text, std::int16_t noOfDigits, bool wholePart);

// A character that may be typed into a numeric field: a digit, "-", "." or a blank.
bool IsAmountKey(QChar ch);
// A text that is one amount as a numeric field reads it, or the start of one: blanks anywhere,
// "'" as thousands marks, at most one "-" and only in front, at most one decimal point ("."
// or ","), digits and nothing else. An empty text, "-" and "." count, as typed on the way.
bool IsAmountInput(const QString& text);
// A control character, which a single-line input never keeps: below 0x20, and 0x7F to 0x9F.
bool IsControlCharacter(QChar ch);
// A control character with other characters on both sides of it, as between two cells copied
// together; at the ends (a copied cell's line break) it is none.
bool ControlCharacterInside(const QString& text);
// A character the stored texts can carry: Windows-1252, and not the separator "ÿ".
bool StorableCharacter(QChar ch);

// The input length of a numeric field: 15 on page A of the main form in GE, 12 in BL, BS, SO
// and ZG, 10 elsewhere.
int NumericMaxLength(const QString& kanton, const QString& formCode, const QString& page);
// How long the combo text of a numeric field may be.
int ComboNumericMaxLength(const QString& kanton, const QString& ziffern, std::int16_t noOfIntegers, std::int16_t noOfDigits,
                          const QString& formCode, const QString& page);
// The length of an amount as typed, thousands marks and surrounding blanks not counted.
qsizetype AmountLength(const QString& text);
// The largest amount a numeric field of `length` characters takes, thousands grouped with "'"
// ("9'999'999'999"; with two decimals in 10 characters "9'999'999.99").
QString LargestAmount(int length, std::int16_t noOfDigits);
// The input length the federal forms give a text field: 7 for field 8 of "VSA" and "PGA".
std::int16_t FederalFieldMaxLength(const QString& pageCode, const QString& name, std::int16_t index);

// What a key does to the zoom with Ctrl or Alt held.
struct ZoomKey {
  enum Kind { NotAZoomKey, Nothing, Step, FitWidth } kind = NotAZoomKey;
  int delta = 0;
};
ZoomKey ZoomKeyOf(int virtualKey, bool ctrl, bool alt);
// A zoom after a step: at least 20, at most 500.
int LimitZoom(int zoom);

}  // namespace forms
