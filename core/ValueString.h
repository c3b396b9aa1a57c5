#pragma once

#include "core/TaxForms.h"
#include "core/ValueArrays.h"

#include <QString>

#include <cstdint>

// The stored value string of one page, the plain text that is scrambled into
// FORMULARE.Wert:
// - header: the counts of text, numeric, computed, hidden and free-placed values, each in
//   decimal and followed by þ (code 254); a count is the highest index of its kind, -1 for
//   none;
// - body: the values of index 0 to count of each kind in that order, each without trailing
//   spaces and followed by the separator (gFieldSep, code 255).
// Counts 1, 0, -1, -1, -1 with the text values "AB" and "X" and the numeric value "12.50"
// give "1þ0þ-1þ-1þ-1þABÿXÿ12.50ÿ".
namespace core {

// The highest index of each kind of value of a page.
struct ValueCounts {
  std::int16_t AnzVA = -1;
  std::int16_t AnzVN = -1;
  std::int16_t AnzVR = -1;
  std::int16_t AnzVD = -1;
  std::int16_t AnzFPF = -1;
};

// The counts of a catalogue entry.
ValueCounts valueCounts(const TaxForm& page);

// The free-placed texts of a page: always indexes 0 to 59.
inline constexpr std::int16_t kAnzFPF = 59;

// The stored value string of page row `pageIndex` of the main-form or the page arrays. A
// value beyond its array is written empty, with its separator, so the header stays true;
// the first such value of a call is reported ("MakeMemo: ...").
QString MakeMemo(const QString& separator, bool mainForm, std::int16_t pageIndex, const ValueCounts& counts);

// Fills page row `pageNumber` - 1 of the arrays from a stored value string. A string whose
// text before the first þ is blank has no header: then the counts are the given text,
// numeric, computed and hidden counts and 59 free-placed texts, and the whole string is the
// body. A value ends at any character of `separators`; values beyond the counts or beyond
// an array's range are dropped, the later kinds keep their positions. Numeric values lose
// every "'" and get "." for ",": the clean-up is for the numeric array only, as the
// free-placed texts are free text and the hidden values internal data. Nothing is trimmed.
void Parse(const QString& stored, const QString& separators, std::int16_t pageNumber, const ValueCounts& counts,
           ValueArrays& arrays);

}  // namespace core
