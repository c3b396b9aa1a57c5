#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

// A fixed-point decimal with four decimals in a 64-bit integer, like the currency type the
// stored amounts were made with. Text conversion never passes through binary floating point.
// Arithmetic is exact or rounded half to even; a result outside the range is an overflow
// error (core::Error) for the caller, never a wrap.
class Currency {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Currency() = default;
  static constexpr Currency fromRaw(std::int64_t tenThousandths) {
    Currency c;
    c.raw_ = tenThousandths;
    return c;
  }
  static Currency fromInt(std::int64_t whole);

  // Parses "-1234.5", "+0.25", "12", ".5"; digits beyond the fourth decimal are rounded
  // half to even, as the currency conversion does. Nothing for any other text or on overflow.
  static std::optional<Currency> parse(const QString& text);

  // The decimal number digits x 10^exponent ("12345", -2 is 123.45), rounded half to even
  // to four decimals; nothing on overflow. `digits` holds only '0'..'9'.
  static std::optional<Currency> fromDecimal(bool negative, std::string_view digits, std::int64_t exponent);

  // A 64-bit float through its decimal text of 15 significant digits, so that the single
  // 0.35 (0.3499999940...) gives 0.35.
  static Currency fromDouble(double value);

  constexpr std::int64_t raw() const { return raw_; }

  // "1234.5", "-0.25", "0": "." as decimal point, no thousands separators, no trailing zeros.
  QString toString() const;

  // The largest whole number not above the amount, and the amount without its fraction.
  Currency floor() const;
  Currency trunc() const { return fromRaw(raw_ / kScale * kScale); }
  constexpr bool hasFraction() const { return raw_ % kScale != 0; }

  constexpr auto operator<=>(const Currency&) const = default;
  Currency operator+(Currency other) const;
  Currency operator-(Currency other) const;
  Currency operator-() const;
  Currency& operator+=(Currency other) { return *this = *this + other; }
  Currency& operator-=(Currency other) { return *this = *this - other; }
  // Exact multiplication by a whole number.
  Currency operator*(std::int64_t factor) const;
  // Product and quotient of two amounts: exact in 128 bits, then rounded half to even.
  Currency operator*(Currency other) const;
  Currency operator/(Currency divisor) const;

 private:
  std::int64_t raw_ = 0;
};

}  // namespace core
