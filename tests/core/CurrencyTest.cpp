/*
 * Checks an amount that is held as a signed 64-bit count of ten-thousandths, so 12 has the raw
 * value 120000. Text, doubles, whole numbers and digit strings go in, and results are read back
 * through raw() and toString(). A tie on the fifth decimal goes to the even neighbour, in parsing
 * and conversion as well as in products and quotients. Refusals differ by entry: text and digit
 * strings give an empty optional, while doubles and arithmetic throw a core::Error, which
 * errorNumber() turns into a number that a table can hold.
 */
#include "core/Currency.h"

#include "core/Error.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <iomanip>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using core::Currency;

// The raw count is compared apart from the printed text, so that a mistake shared by parsing and
// printing cannot cancel out. "0.00015" is 1.5 ten-thousandths and becomes raw 2, while "0.00005"
// is 0.5 and becomes 0. Blanks around the number are accepted, and a plus sign and trailing zeros
// do not come back.
TEST(Currency, ParsesAndPrintsWithoutFloatingPoint) {
  const struct {
    const char* text;
    std::int64_t raw;
    const char* printed;
  } cases[] = {
      {"0", 0, "0"},
      {"12", 120000, "12"},
      {"-1234.5", -12345000, "-1234.5"},
      {"+0.25", 2500, "0.25"},
      {".5", 5000, "0.5"},
      {"2.025", 20250, "2.025"},
      {"0.00005", 0, "0"},          // half to even: down to 0
      {"0.00015", 2, "0.0002"},     // half to even: up to 2
      {"0.000051", 1, "0.0001"},    // above half
      {"-0.00015", -2, "-0.0002"},
      {" 7.1 ", 71000, "7.1"},
      {"922337203685477.5807", 9223372036854775807, "922337203685477.5807"},
  };
  for (const auto& c : cases) {
    const auto parsed = Currency::parse(QString::fromLatin1(c.text));
    // Must stay an ASSERT: the next lines dereference the optional.
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(parsed->raw(), c.raw) << c.text;
    EXPECT_EQ(parsed->toString(), QString::fromLatin1(c.printed)) << c.text;
  }
}

// Range is a ground for refusal as well as form: 922337203685477.5808 is one ten-thousandth above
// the largest raw count, 9223372036854775807.
TEST(Currency, RefusesWhatIsNoNumber) {
  for (const char* text : {"", "-", ".", "1.2.3", "1'000", "1,5", "abc", "1e3", "922337203685477.5808", "99999999999999999"})
    EXPECT_FALSE(Currency::parse(QString::fromLatin1(text)).has_value()) << text;
}

// The smallest 64-bit value has no positive counterpart, so printing cannot get its digits by
// negating the raw count in the same type.
TEST(Currency, SmallestValuePrints) {
  EXPECT_EQ(Currency::fromRaw(std::numeric_limits<std::int64_t>::min()).toString(),
            QStringLiteral("-922337203685477.5808"));
}

// Takes only text that parse accepts, because the optional is dereferenced unchecked.
Currency amount(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

// Gives 0 when nothing is thrown, so an error that fails to appear shows up as a wrong number.
// Exceptions of other types pass through to the test.
int errorNumber(const std::function<void()>& action) {
  try {
    action();
  } catch (const core::Error& e) {
    return e.number();
  }
  return 0;
}

// Rounding happens twice: first to 15 significant digits, then to four decimals. 0.1 + 0.2 is
// 0.30000000000000004 and reads 0.300000000000000 after the first step. 2.00015 has no exact
// binary form, so it is a tie only once it has been cut to 15 digits: 20001.5 ten-thousandths,
// which go to 20002.
TEST(Currency, FromDoubleGoesThroughFifteenDigits) {
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {static_cast<double>(0.35f), "0.35"},  // 0.3499999940395355 reads 0.349999994039536
      {0.1 + 0.2, "0.3"},
      {2.00005, "2"},      // exact half: to even
      {2.00015, "2.0002"},
      {-2.00015, "-2.0002"},
      {1e-5, "0"},         // "1E-05"
      {6e-5, "0.0001"},
      {1e14, "100000000000000"},
      {-1234.5678, "-1234.5678"},
      {922337203685477.0, "922337203685477"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Currency::fromDouble(c.value).toString(), QString::fromLatin1(c.expected)) << c.value;
}

// The amount of the decimal text with 15 significant digits, as the library writes it.
std::optional<Currency> fromFifteenDigitText(double value) {
  char buffer[40];
  // Precision 14 means one digit before the point and fourteen after it. The sign is dropped here
  // and handed to fromDecimal separately. The longest result, with a three-digit negative
  // exponent, has 21 characters and fits the buffer.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14).ptr;
  const std::string_view text(buffer, end);
  std::string digits;
  for (char c : text.substr(0, text.find('e')))
    if (c != '.') digits += c;
  // The digits are read as a whole number, so the exponent drops by the 14 places behind the
  // point. 123.45 is written 1.23450000000000e+02, which gives the digits 123450000000000 and the
  // exponent 2 - 14 = -12.
  return Currency::fromDecimal(value < 0, digits, std::stoi(std::string(text.substr(text.find('e') + 1))) - 14);
}

TEST(Currency, FromDoubleAgreesWithTheDecimalTextEverywhere) {
  std::vector<double> values = {
      123456789012345.5,                   // a tie on the 16th digit, odd: up
      123456789012344.5,                   // even: stays
      12345678901234.25, 1234567890123.125, 0.5, 2.5e-4, 1e-4, 9.9999999999999e-5,
      std::nextafter(1.0, 0.0),            // 0.99999999999999989 rounds to 1
      std::nextafter(1e15, 0.0), 922337203685477.5, 922337203685477.6, 999999999999999.9,
      std::nextafter(100.0, 0.0), std::nextafter(100.0, 1000.0), 0.35f, 1.0 / 3, 2.0 / 3 * 100};
  // The fixed seed brings a failing value up again on the next run with the same standard library.
  // Another library may draw other values, as the distribution's algorithm is left to the
  // implementation.
  std::mt19937_64 random(20150101);
  // The powers reach past both ends of the type: the smallest values round to zero and those from
  // 1e15 up are out of range, so both branches of the comparison below are used.
  for (int power = -6; power <= 16; ++power)
    for (int i = 0; i < 400; ++i) {
      const double mantissa = std::uniform_real_distribution<double>(1.0, 10.0)(random);
      values.push_back(mantissa * std::pow(10.0, power));
      // Values near a whole number of ten-thousandths, where the rounding decides.
      values.push_back(std::round(mantissa * 1e4) / 1e4 * std::pow(10.0, power / 2));
    }
  for (double value : values)
    for (double signedValue : {value, -value}) {
      // An empty reference means out of range, and fromDouble must then throw. Seventeen digits in
      // the failure output are enough to identify the double exactly.
      const auto expected = fromFifteenDigitText(signedValue);
      if (expected) {
        EXPECT_EQ(Currency::fromDouble(signedValue).raw(), expected->raw()) << std::setprecision(17) << signedValue;
      } else {
        EXPECT_THROW(Currency::fromDouble(signedValue), core::Error) << std::setprecision(17) << signedValue;
      }
    }
}

TEST(Currency, ExactArithmetic) {
  EXPECT_EQ((amount("0.1") + amount("0.2")).toString(), QStringLiteral("0.3"));
  EXPECT_EQ((amount("1234.5678") * 3).toString(), QStringLiteral("3703.7034"));
  EXPECT_EQ((amount("1234.56") * amount("0.35")).toString(), QStringLiteral("432.096"));
  // Products and quotients are rounded half to even on the fifth decimal.
  EXPECT_EQ((amount("0.0001") * amount("0.5")).toString(), QStringLiteral("0"));
  // In raw counts this is 3 * 5000 / 10000 = 1.5, which goes to 2. The case above gives 0.5 and
  // goes to 0.
  EXPECT_EQ((amount("0.0003") * amount("0.5")).toString(), QStringLiteral("0.0002"));
  EXPECT_EQ((amount("-0.0003") * amount("0.5")).toString(), QStringLiteral("-0.0002"));
  EXPECT_EQ((amount("1") / amount("3")).toString(), QStringLiteral("0.3333"));
  EXPECT_EQ((amount("2") / amount("3")).toString(), QStringLiteral("0.6667"));
  // Minus half a ten-thousandth rounds to zero and must print without a sign.
  EXPECT_EQ((amount("-0.0001") / amount("2")).toString(), QStringLiteral("0"));
  EXPECT_EQ((amount("-0.0003") / amount("2")).toString(), QStringLiteral("-0.0002"));
  // The intermediate product needs more than 64 bits.
  EXPECT_EQ((amount("900000000000") * amount("1000") / amount("1000")).toString(), QStringLiteral("900000000000"));
  // floor goes towards minus infinity and trunc towards zero, so they part only on negative
  // amounts with a fraction.
  EXPECT_EQ(amount("-2.5").floor().toString(), QStringLiteral("-3"));
  EXPECT_EQ(amount("-2.5").trunc().toString(), QStringLiteral("-2"));
  EXPECT_EQ(amount("2").floor().toString(), QStringLiteral("2"));
}

TEST(Currency, OverflowAndDivisionByZeroAreErrors) {
  const Currency top = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
  const Currency bottom = Currency::fromRaw(std::numeric_limits<std::int64_t>::min());
  const Currency one = Currency::fromInt(1);
  // Even rounding can overflow: the floor of -922337203685477.5808 would be -922337203685478,
  // which lies below the smallest amount.
  const struct {
    const char* what;
    std::function<void()> action;
    int number;
  } cases[] = {
      {"sum", [&] { (void)(top + Currency::fromRaw(1)); }, core::errc::kOverflow},
      {"difference", [&] { (void)(bottom - Currency::fromRaw(1)); }, core::errc::kOverflow},
      {"negation", [&] { (void)(-bottom); }, core::errc::kOverflow},
      {"whole factor", [&] { (void)(top * 2); }, core::errc::kOverflow},
      {"product", [&] { (void)(top * Currency::fromInt(2)); }, core::errc::kOverflow},
      {"quotient", [&] { (void)(top / amount("0.5")); }, core::errc::kOverflow},
      {"floor", [&] { (void)bottom.floor(); }, core::errc::kOverflow},
      {"from whole", [] { (void)Currency::fromInt(std::numeric_limits<std::int64_t>::max() / 1000); }, core::errc::kOverflow},
      {"from double", [] { (void)Currency::fromDouble(1e15); }, core::errc::kOverflow},
      {"from infinity", [] { (void)Currency::fromDouble(std::numeric_limits<double>::infinity()); }, core::errc::kOverflow},
      {"division by zero", [&] { (void)(one / Currency()); }, core::errc::kDivisionByZero},
  };
  for (const auto& c : cases) EXPECT_EQ(errorNumber(c.action), c.number) << c.what;
  // A double could not hold this raw count exactly, so the way there and back also shows that no
  // digit is lost.
  EXPECT_EQ((top - one + one), top);
}

// The value is the digits times ten to the exponent: "15" with -5 is 0.00015 and rounds to 0.0002.
// A value far too small becomes zero, but one too large is refused. The last case fits only with
// its minus sign, as its magnitude is one above the largest raw count.
TEST(Currency, FromDecimalDigits) {
  EXPECT_EQ(Currency::fromDecimal(false, "12345", -2)->toString(), QStringLiteral("123.45"));
  EXPECT_EQ(Currency::fromDecimal(true, "15", -5)->toString(), QStringLiteral("-0.0002"));
  EXPECT_EQ(Currency::fromDecimal(false, "25", -5)->toString(), QStringLiteral("0.0002"));
  EXPECT_EQ(Currency::fromDecimal(false, "5", -5)->toString(), QStringLiteral("0"));
  EXPECT_EQ(Currency::fromDecimal(false, "0001", 3)->toString(), QStringLiteral("1000"));
  EXPECT_EQ(Currency::fromDecimal(false, "9", -100000)->toString(), QStringLiteral("0"));
  EXPECT_FALSE(Currency::fromDecimal(false, "1", 15).has_value());
  EXPECT_EQ(Currency::fromDecimal(true, "9223372036854775808", -4)->raw(), std::numeric_limits<std::int64_t>::min());
}

}  // namespace
