#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

namespace core {

// A fixed-point decimal with four decimals in a 64-bit integer, like the currency type the
// stored amounts were made with. Text conversion never passes through binary floating point.
class Currency {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Currency() = default;
  static constexpr Currency fromRaw(std::int64_t tenThousandths) {
    Currency c;
    c.raw_ = tenThousandths;
    return c;
  }
  static constexpr Currency fromInt(std::int64_t whole) { return fromRaw(whole * kScale); }

  // Parses "-1234.5", "+0.25", "12", ".5"; digits beyond the fourth decimal are rounded
  // half to even, as the currency conversion does. Nothing for any other text or on overflow.
  static std::optional<Currency> parse(const QString& text);

  constexpr std::int64_t raw() const { return raw_; }

  // "1234.5", "-0.25", "0": "." as decimal point, no thousands separators, no trailing zeros.
  QString toString() const;

  constexpr auto operator<=>(const Currency&) const = default;
  constexpr Currency operator+(Currency other) const { return fromRaw(raw_ + other.raw_); }
  constexpr Currency operator-(Currency other) const { return fromRaw(raw_ - other.raw_); }
  constexpr Currency operator-() const { return fromRaw(-raw_); }
  Currency& operator+=(Currency other) {
    raw_ += other.raw_;
    return *this;
  }
  Currency& operator-=(Currency other) {
    raw_ -= other.raw_;
    return *this;
  }

 private:
  std::int64_t raw_ = 0;
};

}  // namespace core
