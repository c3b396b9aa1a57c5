#include "core/Currency.h"

#include <gtest/gtest.h>

namespace {

using core::Currency;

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
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(parsed->raw(), c.raw) << c.text;
    EXPECT_EQ(parsed->toString(), QString::fromLatin1(c.printed)) << c.text;
  }
}

TEST(Currency, RefusesWhatIsNoNumber) {
  for (const char* text : {"", "-", ".", "1.2.3", "1'000", "1,5", "abc", "1e3", "922337203685477.5808", "99999999999999999"})
    EXPECT_FALSE(Currency::parse(QString::fromLatin1(text)).has_value()) << text;
}

TEST(Currency, SmallestValuePrints) {
  EXPECT_EQ(Currency::fromRaw(std::numeric_limits<std::int64_t>::min()).toString(),
            QStringLiteral("-922337203685477.5808"));
}

}  // namespace
