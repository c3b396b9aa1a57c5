#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <utility>

namespace forms {

// A number read from a column of a page description, or from a field's value, by the page
// descriptions' own rule: blanks are ignored, then an optional sign, digits and one "." are
// taken; any other character ends the number. No exponent and no "&H"; an empty column or one
// without digits reads 0. The number is kept as its exact decimal digits, so rounding and
// splitting never see a binary residue.
class RecordNumber {
 public:
  static RecordNumber read(QStringView text);

  bool isZero() const { return whole_.isEmpty() && fraction_.isEmpty(); }
  bool isNegative() const { return negative_; }

  // The nearest whole number, an exact half going to the even neighbour; nothing when that
  // lies outside [min, max].
  std::optional<std::int64_t> rounded(std::int64_t min, std::int64_t max) const;
  // The number as a single-precision float; nothing beyond its range.
  std::optional<float> toFloat() const;
  // Integer places and decimal places of a field's size column: the whole part (towards minus
  // infinity) and 10 x the number minus 10 x that whole part, rounded half to even ("10.2"
  // gives 10 and 2). Nothing when either does not fit 16 bits.
  std::optional<std::pair<std::int16_t, std::int16_t>> places() const;
  // The magnitude rounded half away from zero to `decimals` places: its whole digits ("" for
  // 0) and exactly `decimals` fraction digits.
  std::pair<QString, QString> roundedDigits(int decimals) const;

 private:
  bool negative_ = false;
  QString whole_;     // no leading zeros
  QString fraction_;  // no trailing zeros
};

}  // namespace forms
