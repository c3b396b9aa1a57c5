#include "core/DecimalFactor.h"

#include "core/Error.h"
#include "core/WideArithmetic.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace core {
namespace {

using wide::checked;
using wide::divideHalfEven;
using wide::overflow;
using wide::Wide;

// A finite float as digits x 10^exponent: its 15 significant digits without trailing zeros.
struct Decimal {
  bool negative = false;
  std::uint64_t digits = 0;
  int exponent = 0;
};

Decimal decimalOf(double value) {
  if (!std::isfinite(value)) overflow();
  Decimal d;
  if (value == 0) return d;
  d.negative = value < 0;
  // d.dddddddddddddde+XX, rounded to 15 digits on the exact binary value.
  char buffer[40];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
  const std::string_view text(buffer, result.ptr);
  const auto e = text.find('e');
  for (char c : text.substr(0, e))
    if (c != '.') d.digits = d.digits * 10 + static_cast<std::uint64_t>(c - '0');
  const auto exponentText = text.substr(e + 1);
  std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0), exponentText.data() + exponentText.size(),
                  d.exponent);
  d.exponent -= 14;
  for (; d.digits % 10 == 0; d.digits /= 10) ++d.exponent;
  return d;
}

// 10^n for n from 0 to 38, the powers a 128-bit integer holds.
Wide powerOfTen(int n) {
  Wide power = 1;
  for (int i = 0; i < n; ++i) power *= 10;
  return power;
}

}  // namespace

Currency timesFactor(Currency amount, double factor) {
  const Decimal f = decimalOf(factor);
  // 19 digits of the amount times 15 of the factor stay below 10^34.
  Wide product = Wide(amount.raw()) * Wide(f.digits);
  if (f.negative) product = -product;
  if (product == 0) return {};
  if (f.exponent >= 0) {
    if (f.exponent > 38 || __builtin_mul_overflow(product, powerOfTen(f.exponent), &product)) overflow();
    return checked(product);
  }
  // Below 10^-38 the product is less than half a ten-thousandth.
  if (f.exponent < -38) return {};
  return checked(divideHalfEven(product, powerOfTen(-f.exponent)));
}

Currency dividedByFactor(Currency amount, double factor) {
  const Decimal f = decimalOf(factor);
  if (f.digits == 0) throw Error(errc::kDivisionByZero, QStringLiteral("Division by zero"));
  if (amount == Currency()) return {};
  Wide numerator = amount.raw();
  Wide denominator = Wide(f.digits);
  if (f.negative) denominator = -denominator;
  if (f.exponent > 0) {
    // A divisor beyond 10^38 leaves less than half a ten-thousandth.
    if (f.exponent > 38 || __builtin_mul_overflow(denominator, powerOfTen(f.exponent), &denominator)) return {};
  } else if (f.exponent < 0) {
    if (f.exponent < -38 || __builtin_mul_overflow(numerator, powerOfTen(-f.exponent), &numerator)) overflow();
  }
  return checked(divideHalfEven(numerator, denominator));
}

}  // namespace core
