/*
 * Checks the conversions between numbers and text that the other core functions build on. One test
 * turns doubles into text; another reads each text as a double, as an amount and as a yes/no
 * answer to whether it is a number, which shows where the three differ. The last one covers values
 * too large for a double or for an amount.
 */
#include "core/DecimalText.h"
#include "core/Error.h"
#include "core/NumericValue.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Plain notation ends at both sides: 0.0001 stays as it is but 0.00001 becomes "1E-05", and
// 999999999999999 stays but 1e15 becomes "1E+15". Negative zero loses its sign. The widened float
// 0.35f shows that its binary error lies within fifteen digits and stays visible.
TEST(DecimalText, FifteenDigitsWithoutLocale) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {3.9, "3.9"},
      {-0.01, "-0.01"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {0.1 + 0.2, "0.3"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {-0.000012345, "-1.2345E-05"},
      {1e-300, "1E-300"},
      {999999999999999, "999999999999999"},
      {1e15, "1E+15"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {432.096, "432.096"},
      {static_cast<double>(0.35f), "0.349999994039536"},
  };
  for (const auto& c : cases) EXPECT_EQ(core::decimalText(c.value), QString::fromLatin1(c.text)) << c.text;
  // Infinity has no decimal text and raises an Error.
  EXPECT_THROW(core::decimalText(std::numeric_limits<double>::infinity()), core::Error);
}

// Reading stops at the first character that cannot continue the number: "12abc" is 12, "1E+" is 1
// and "abc" is 0, without an error.
TEST(NumericValue, ReadsTheNumberTheTextBeginsWith) {
  const struct {
    const char* text;
    double value;
    // Amounts keep four decimals, so 1.23456 becomes 1.2346. On a tie the last digit kept ends up
    // even: 2.00005 goes down to 2, 2.00015 up to 2.0002.
    const char* amount;
    // True only if the whole text, apart from surrounding blanks, is one number; a false here can
    // still go with a usable value.
    bool numeric;
  } cases[] = {
      {"", 0, "0", false},
      {"12.5", 12.5, "12.5", true},
      {"  -12.5  ", -12.5, "-12.5", true},
      {"1 234.5", 1234.5, "1234.5", false},  // blanks are skipped, but inside they are no number
      {"1\t2\n3", 123, "123", false},
      {"1'234", 1, "1", false},
      {"1,5", 1, "1", false},
      {"&H1F", 31, "31", true},
      {"&h1f", 31, "31", true},
      {"&O17", 15, "15", true},
      {"&H", 0, "0", false},
      {"1D2", 100, "100", true},
      {"1e-2", 0.01, "0.01", true},
      {"2.5E+3", 2500, "2500", true},
      {"1E", 1, "1", false},
      {"1E+", 1, "1", false},
      {".5", 0.5, "0.5", true},
      {"5.", 5, "5", true},
      {"+.5", 0.5, "0.5", true},
      {"-", 0, "0", false},
      {".", 0, "0", false},
      {"--1", 0, "0", false},
      {"abc", 0, "0", false},
      {"12abc", 12, "12", false},
      {"2.00005", 2.00005, "2", true},  // exact half to even
      {"2.00015", 2.00015, "2.0002", true},
      {"0.123456789012345678901234567890", 0.123456789012345678901234567890, "0.1235", true},
      {"1E-400", 0, "0", true},
      {"\r1", 0, "0", false},  // a carriage return is no blank
      {"000000000000000000000000000000000000000000000000000000000000000000000000000012.5", 12.5, "12.5", true},
      {"1.00000000000000000000000000000000000000000000000000000000000000000000000000001", 1, "1", true},
      {"123456789012345678901234567890123456789012345678901234567890123456789012E-70", 12.345678901234568,
       "12.3457", true},
      {"92233720368547.7580", 92233720368547.758, "92233720368547.758", true},
      {"-0.0001", -0.0001, "-0.0001", true},
      {"+5", 5, "5", true},
      {"1.23456", 1.23456, "1.2346", true},
      {"12345678901234.5", 12345678901234.5, "12345678901234.5", true},
      {"123456789012345", 123456789012345, "123456789012345", true},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromLatin1(c.text);
    // Compared without tolerance, so even the very long digit strings must give exactly the double
    // of the literal.
    EXPECT_EQ(core::numericValue(text), c.value) << c.text;
    EXPECT_EQ(core::amountOf(text).toString(), QString::fromLatin1(c.amount)) << c.text;
    EXPECT_EQ(core::isNumeric(text), c.numeric) << c.text;
  }
}

TEST(NumericValue, OutOfRangeIsAnOverflow) {
  for (const char* text : {"1E400", "&HFFFFFFFFFFFFFFFFF"})
    EXPECT_THROW(core::numericValue(QString::fromLatin1(text)), core::Error) << text;
  // Amounts end much earlier than doubles, a little above 922337203685477, so 922337203685478
  // already overflows although a double holds it exactly.
  for (const char* text : {"1E15", "922337203685478", "&HFFFFFFFFFFFFFFFF"})
    EXPECT_THROW(core::amountOf(QString::fromLatin1(text)), core::Error) << text;
}

}  // namespace
