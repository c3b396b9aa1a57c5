/*
 * Checks core::RatioRounded on amounts parsed from decimal text, comparing either the text of the
 * rounded result or the number of the error it throws.
 */
#include "core/Currency.h"
#include "core/Error.h"
#include "core/Numbers.h"

#include <gtest/gtest.h>

namespace {

using core::Currency;

// The text must be a valid amount, since the parse result is dereferenced without a check.
Currency amount(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

// a x b / c is rounded once, half away from zero, to the places asked: never first to the
// four places of an amount and then again.
TEST(RatioRounded, RoundsOnceHalfAwayFromZero) {
  struct Case {
    const char *a, *b, *c;
    int places;
    const char* expected;
  };
  const Case cases[] = {
      {"24691", "100", "200000", 3, "12.346"},     // 12.3455
      {"1234549", "100", "10000000", 3, "12.345"}, // 12.34549, not 12.3455 then 12.346
      {"1", "100", "800", 2, "0.13"},              // 0.125
      {"-1", "100", "800", 2, "-0.13"},
      {"9999", "100", "2000000", 0, "0"},          // 0.49995, not 0.5 then 1
      {"10000", "100", "2000000", 0, "1"},         // 0.5
      {"-5", "1", "2", 0, "-3"},
      {"1", "100", "3", 4, "33.3333"},
      {"2", "100", "3", 4, "66.6667"},
      {"60", "15.13", "100", 4, "9.078"},
      {"1000.6", "5", "100", 0, "50"},
  };
  // Results are compared as text without trailing zeros, so 60 x 15.13 / 100 to four places reads
  // "9.078".
  for (const Case& c : cases)
    EXPECT_EQ(core::RatioRounded(amount(c.a), amount(c.b), amount(c.c), c.places).toString(),
              QString::fromLatin1(c.expected))
        << c.a << " x " << c.b << " / " << c.c;
}

TEST(RatioRounded, ADivisorOfZeroAndAResultBeyondRangeAreErrors) {
  // Returns 0 when nothing was thrown, so a missing error shows up as a plain mismatch.
  const auto errorOf = [](Currency a, Currency b, Currency c) {
    try {
      core::RatioRounded(a, b, c, 2);
    } catch (const core::Error& error) {
      return error.number();
    }
    return 0;
  };
  EXPECT_EQ(errorOf(amount("1"), amount("1"), Currency()), core::errc::kDivisionByZero);
  // The quotient, 9 x 10^16, lies beyond the largest Currency of about 9.2 x 10^14.
  EXPECT_EQ(errorOf(amount("900000000000000"), amount("100"), amount("1")), core::errc::kOverflow);
  // Here the product alone is already 8.1 x 10^29, and the small divisor enlarges it further; this
  // must end in the same overflow error.
  EXPECT_EQ(errorOf(amount("900000000000000"), amount("900000000000000"), amount("0.0001")), core::errc::kOverflow);
}

}  // namespace
