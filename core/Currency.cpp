/*
 * Holds amounts as a signed 64-bit count of ten-thousandths and converts them from and to
 * integers, decimal text and doubles. Arithmetic is done in a wider integer type and passes
 * through checked before it becomes an amount again. Decimal input meets in fromDecimal, which
 * parse uses for all texts and fromDouble for values outside the range of fifteenDigits. Rounding
 * is half to even throughout, apart from floor, which goes down.
 */
#include "core/Currency.h"

#include "core/Error.h"
#include "core/WideArithmetic.h"

#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

namespace core {
namespace {

using wide::checked;
using wide::divideHalfEven;
using wide::overflow;
using wide::UWide;
using wide::Wide;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// The 15 significant digits of a magnitude from 10^-4 to below 10^15, rounded half to even on
// its exact binary value as the decimal text rounds them, in integers: the digits (15, or 16
// when rounding carried) and the power of ten of the last one.
struct SignificantDigits {
  std::uint64_t digits;
  int exponent;
};

std::optional<SignificantDigits> fifteenDigits(double magnitude) {
  // Written as a negated range so that a NaN is turned away too. Zero also fails it and takes the
  // text route in fromDouble.
  if (!(magnitude >= 1e-4 && magnitude < 1e15)) return std::nullopt;
  // Powers from 10^0 to 10^19, the largest that fits 64 bits. The lower bound of 10^-4 keeps the
  // index 14 - first within them, since first is then at least -5.
  static constexpr auto kPowers = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (auto& p : powers) {
      p = power;
      power *= 10;
    }
    return powers;
  }();
  constexpr std::uint64_t kFifteenDigits = 1'000'000'000'000'000;
  int binaryExponent = 0;
  const double fraction = std::frexp(magnitude, &binaryExponent);
  // magnitude = mantissa / 2^shift exactly, with shift from 3 to 66.
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int shift = 53 - binaryExponent;
  // The power of ten of the first digit, or one less.
  int first = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398120));
  // Corrects an estimate that is one too low. For 12 the estimate is 0, which gives 12 x 10^14, a
  // 16-digit number; the next round, with first = 1, gives 120000000000000 and exponent -13.
  for (;; ++first) {
    const UWide scaled = UWide(mantissa) * kPowers[static_cast<std::size_t>(14 - first)];
    const UWide whole = scaled >> shift;
    if (whole >= kFifteenDigits) continue;
    const UWide rest = scaled - (whole << shift);
    const UWide half = UWide(1) << (shift - 1);
    auto digits = static_cast<std::uint64_t>(whole);
    // A carry from fifteen nines gives 10^15, a 16-digit number; the exponent stays right because
    // it belongs to the last digit.
    if (rest > half || (rest == half && digits % 2 != 0)) ++digits;
    return SignificantDigits{digits, first - 14};
  }
}

}  // namespace

Currency Currency::fromInt(std::int64_t whole) { return checked(Wide(whole) * kScale); }

// Takes digits x 10^exponent, where digits must hold nothing but "0" to "9". Returns nothing when
// the amount does not fit, so the caller decides how to report it.
std::optional<Currency> Currency::fromDecimal(bool negative, std::string_view digits, std::int64_t exponent) {
  while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
  if (digits.empty()) return fromRaw(0);
  // The negative side reaches one further: the smallest 64-bit value has the magnitude kMax + 1.
  const UWide limit = negative ? UWide(kMax) + 1 : UWide(kMax);
  // Position of the ten-thousandths digit: the digits before it form the raw count.
  const std::int64_t kept = static_cast<std::int64_t>(digits.size()) + exponent + 4;
  // Up to 18 kept digits and nothing to round: the raw count fits 64 bits as it is.
  if (kept <= 18 && kept >= static_cast<std::int64_t>(digits.size())) {
    // "12.5" arrives as digits 125 and exponent -1: kept is 3 - 1 + 4 = 6, so three zeros follow
    // and the raw count is 125000.
    std::int64_t small = 0;
    for (char c : digits) small = small * 10 + (c - '0');
    for (auto i = static_cast<std::int64_t>(digits.size()); i < kept; ++i) small *= 10;
    return fromRaw(negative ? -small : small);
  }
  UWide raw = 0;
  int roundDigit = 0;
  bool sticky = false;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const int d = digits[i] - '0';
    if (static_cast<std::int64_t>(i) < kept) {
      raw = raw * 10 + d;
      // Checked at each digit, so that a very long text cannot overflow the wide type either.
      if (raw > limit) return std::nullopt;
    } else if (static_cast<std::int64_t>(i) == kept) {
      roundDigit = d;
    } else if (d != 0) {
      // With kept below zero no digit is the rounding digit, all of them end here, and the amount
      // rounds to 0.
      sticky = true;
    }
  }
  // Ends early even for a huge exponent: without its leading zeros the number is at least 1, so
  // the limit is passed after some twenty steps.
  for (auto i = static_cast<std::int64_t>(digits.size()); i < kept; ++i) {
    raw *= 10;
    if (raw > limit) return std::nullopt;
  }
  // 0.00015 has raw 1 and rounding digit 5: a tie on an odd count, so it becomes 2. 0.00005 is a
  // tie on 0, which is even, and stays 0.
  if (roundDigit > 5 || (roundDigit == 5 && (sticky || raw % 2 != 0))) ++raw;
  if (raw > limit) return std::nullopt;
  // Negated in the wide type, because the magnitude of the smallest value has no positive 64-bit
  // form.
  const Wide value = negative ? -Wide(raw) : Wide(raw);
  return fromRaw(static_cast<std::int64_t>(value));
}

// Accepts white space around the number, one sign, and "5." or ".5". A lone sign or point, a group
// mark, an exponent or an amount out of range gives nothing.
std::optional<Currency> Currency::parse(const QString& input) {
  const QString text = input.trimmed();
  qsizetype i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  std::string digits;
  int exponent = 0;
  for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
    digits += static_cast<char>(text[i].unicode());
  if (i < text.size() && text[i] == QLatin1Char('.')) {
    for (++i; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
      digits += static_cast<char>(text[i].unicode());
      --exponent;
    }
  }
  if (i != text.size() || digits.empty()) return std::nullopt;
  return fromDecimal(negative, digits, exponent);
}

Currency Currency::fromDouble(double value) {
  if (!std::isfinite(value)) overflow();
  // Rounding to 15 digits first removes the binary error of the double: 1.00015 becomes a true tie
  // at 10001.5 ten-thousandths and goes to the even 10002.
  if (const auto significant = fifteenDigits(std::fabs(value))) {
    // digits x 10^exponent in ten-thousandths, rounded half to even as fromDecimal rounds.
    const int shift = significant->exponent + 4;
    UWide raw = significant->digits;
    if (shift >= 0) {
      for (int i = 0; i < shift; ++i) raw *= 10;
    } else {
      std::uint64_t divisor = 1;
      for (int i = 0; i < -shift; ++i) divisor *= 10;
      const std::uint64_t remainder = significant->digits % divisor;
      raw = significant->digits / divisor;
      if (remainder * 2 > divisor || (remainder * 2 == divisor && raw % 2 != 0)) ++raw;
    }
    // Needed because the range of fifteenDigits ends at 10^15, while the largest amount is a
    // little above 922 x 10^12.
    if (raw > (value < 0 ? UWide(kMax) + 1 : UWide(kMax))) overflow();
    return fromRaw(value < 0 ? static_cast<std::int64_t>(-static_cast<Wide>(raw)) : static_cast<std::int64_t>(raw));
  }
  // Elsewhere through the decimal text, d.dddddddddddddde+XX: its 15 significant digits.
  char buffer[40];
  // Precision 14 means one digit before the point and 14 after it, hence 15 digits in all.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
  const std::string_view text(buffer, result.ptr);
  const auto e = text.find('e');
  char digits[16];
  std::size_t count = 0;
  for (char c : text.substr(0, e))
    if (c != '.') digits[count++] = c;
  int exponent = 0;
  const auto exponentText = text.substr(e + 1);
  // from_chars does not accept a plus sign, so it is stepped over; a minus sign is read.
  std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0), exponentText.data() + exponentText.size(), exponent);
  // The digits were collected without their point, which makes them an integer 10^14 times too
  // large.
  const auto amount = fromDecimal(value < 0, std::string_view(digits, count), exponent - 14);
  if (!amount) overflow();
  return *amount;
}

QString Currency::toString() const {
  const bool negative = raw_ < 0;
  // Work in unsigned so that the smallest value has a magnitude too.
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(raw_) : static_cast<std::uint64_t>(raw_);
  std::uint64_t whole = magnitude / kScale;
  std::uint64_t fraction = magnitude % kScale;
  // Built from the right in one buffer: the decimals without trailing zeros, the whole
  // digits, the sign.
  char16_t buffer[32];
  char16_t* const end = buffer + std::size(buffer);
  char16_t* at = end;
  if (fraction != 0) {
    int places = 4;
    // Each trailing zero dropped takes one place with it: raw 125000 has fraction 5000, which
    // becomes 5 with one place, ".5".
    for (; fraction % 10 == 0; fraction /= 10) --places;
    // Counts places, not digits, so leading zeros are kept: fraction 50 becomes 5 with three
    // places, ".005".
    for (; places > 0; --places, fraction /= 10) *--at = static_cast<char16_t>(u'0' + fraction % 10);
    *--at = u'.';
  }
  // Runs at least once, so an amount below one still gets its "0" before the point.
  do {
    *--at = static_cast<char16_t>(u'0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (negative) *--at = u'-';
  return QString(reinterpret_cast<const QChar*>(at), end - at);
}

Currency Currency::floor() const {
  Wide whole = raw_ / kScale;
  // Integer division cuts toward zero, so a negative amount with decimals goes one lower: -1.5
  // gives -1, then -2.
  if (raw_ % kScale < 0) --whole;
  return checked(whole * kScale);
}

// One operand is widened before the calculation, so the result cannot overflow before checked sees
// it.
Currency Currency::operator+(Currency other) const { return checked(Wide(raw_) + other.raw_); }
Currency Currency::operator-(Currency other) const { return checked(Wide(raw_) - other.raw_); }
Currency Currency::operator-() const { return checked(-Wide(raw_)); }
Currency Currency::operator*(std::int64_t factor) const { return checked(Wide(raw_) * factor); }

Currency Currency::operator*(Currency other) const {
  // The product of two raw counts carries the scale twice, so it is divided out once: 1.5 x 2 is
  // 15000 x 20000 / 10000 = 30000.
  return checked(divideHalfEven(Wide(raw_) * other.raw_, kScale));
}

Currency Currency::operator/(Currency divisor) const {
  if (divisor.raw_ == 0) throw Error(errc::kDivisionByZero, QStringLiteral("Division by zero"));
  // Scaled up before dividing to keep four decimals: 1 / 3 is 10000 x 10000 / 30000, rounded to
  // 3333, or 0.3333.
  return checked(divideHalfEven(Wide(raw_) * kScale, divisor.raw_));
}

}  // namespace core
