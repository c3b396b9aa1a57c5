#include "core/DecimalFactor.h"

#include "core/Error.h"

#include <functional>
#include <limits>

#include <gtest/gtest.h>

namespace {

using core::Currency;

Currency amount(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

int errorNumber(const std::function<void()>& action) {
  try {
    action();
  } catch (const core::Error& e) {
    return e.number();
  }
  return 0;
}

// A rate or multiplier with more than four decimals keeps them: the product is exact and rounded
// once, half to even, where a factor made an amount first loses its fifth decimal.
TEST(DecimalFactor, KeepsEveryDecimalOfTheFactor) {
  const struct {
    const char* amount;
    double factor;
    const char* product;
    const char* quotient;
  } cases[] = {
      {"12345.65", 9.125 / 100, "1126.5406", "135294.7945"},
      {"2000000", 0.00075 * (1.1 + 0.95), "3075", "1300813008.1301"},
      {"1000", 0.000025, "0.025", "40000000"},
      {"-1000", 1.0125, "-1012.5", "-987.6543"},
      {"0.0001", 0.5, "0", "0.0002"},
      {"0.0003", 0.5, "0.0002", "0.0006"},
      {"1", -0.1, "-0.1", "-10"},
      {"0", 0.09125, "0", "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(core::timesFactor(amount(c.amount), c.factor).toString(), QString::fromLatin1(c.product))
        << c.amount << " x " << c.factor;
    EXPECT_EQ(core::dividedByFactor(amount(c.amount), c.factor).toString(), QString::fromLatin1(c.quotient))
        << c.amount << " / " << c.factor;
  }
  // Far below a ten-thousandth, and a divisor far above the amount: 0.
  EXPECT_EQ(core::timesFactor(Currency::fromInt(123), 1e-40), Currency());
  EXPECT_EQ(core::dividedByFactor(Currency::fromInt(123), 1e40), Currency());
  EXPECT_EQ(core::dividedByFactor(Currency(), 1e-300), Currency());
  // The factor made an amount keeps four decimals and loses the fifth.
  EXPECT_EQ((amount("12345.65") * Currency::fromDouble(9.125 / 100)).toString(), QStringLiteral("1125.9233"));
}

TEST(DecimalFactor, OverflowAndDivisionByZeroAreErrors) {
  const Currency top = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
  const Currency one = Currency::fromInt(1);
  const struct {
    const char* what;
    std::function<void()> action;
    int number;
  } cases[] = {
      {"product", [&] { (void)core::timesFactor(top, 1.5); }, core::errc::kOverflow},
      {"huge factor", [&] { (void)core::timesFactor(one, 1e300); }, core::errc::kOverflow},
      {"infinity", [&] { (void)core::timesFactor(one, std::numeric_limits<double>::infinity()); }, core::errc::kOverflow},
      {"not a number", [&] { (void)core::timesFactor(one, std::numeric_limits<double>::quiet_NaN()); }, core::errc::kOverflow},
      {"quotient", [&] { (void)core::dividedByFactor(top, 0.5); }, core::errc::kOverflow},
      {"tiny divisor", [&] { (void)core::dividedByFactor(one, 1e-300); }, core::errc::kOverflow},
      {"divisor 0", [&] { (void)core::dividedByFactor(one, 0); }, core::errc::kDivisionByZero},
  };
  for (const auto& c : cases) EXPECT_EQ(errorNumber(c.action), c.number) << c.what;
}

}  // namespace
