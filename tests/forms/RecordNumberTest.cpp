// The page descriptions' own number rule and the number patterns of the display texts.
#include "forms/Columns.h"
#include "forms/RecordNumber.h"
#include "forms/ValueFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>

namespace {

using forms::RecordNumber;

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, while 2.5000001 is past the half and
// gives 3. Blanks inside are skipped, so " 1 2 " is 12. A second point or sign ends the reading
// with what stands so far: "1.2.9" is read as 1.2 and gives 1, "--5" has no digit yet and gives 0.
TEST(RecordNumber, ReadsSignDigitsAndOnePointIgnoringBlanksAndStopsAtAnythingElse) {
  const std::pair<const char*, std::int64_t> cases[] = {
      {"", 0},       {"abc", 0},    {"0|", 0},      {" 0", 0},    {"00", 0},      {"80", 80},   {" 1 2 ", 12},
      {"12abc", 12}, {"1e5", 1},    {"&H10", 0},    {"1,9", 1},   {"1'234", 1},   {"+7", 7},    {"- 7", -7},
      {"2.5", 2},    {"3.5", 4},    {"-2.5", -2},   {"2.51", 3},  {"2.5000001", 3}, {"1.2.9", 1}, {".5", 0},
      {"0.5000", 0}, {"1.5|2", 2},  {"--5", 0},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(RecordNumber::read(QString::fromUtf8(text)).rounded(kMin, kMax), expected) << text;
}

// The range is checked after rounding: 32767.5 lies below 32768 but rounds to the even 32768, so
// it yields no value. Callers get nothing, not a clamped or wrapped number.
TEST(RecordNumber, AWholeNumberOutsideItsRangeIsNothing) {
  EXPECT_EQ(RecordNumber::read(u"32767").rounded(INT16_MIN, INT16_MAX), 32767);
  EXPECT_EQ(RecordNumber::read(u"-32768").rounded(INT16_MIN, INT16_MAX), -32768);
  EXPECT_FALSE(RecordNumber::read(u"32768").rounded(INT16_MIN, INT16_MAX));
  EXPECT_FALSE(RecordNumber::read(u"32767.5").rounded(INT16_MIN, INT16_MAX));
  EXPECT_FALSE(RecordNumber::read(u"2147483648").rounded(INT32_MIN, INT32_MAX));
  EXPECT_FALSE(RecordNumber::read(u"123456789012345678901234").rounded(kMin, kMax));
}

// The whole part is cut and the rest is rounded to one digit, half to even: 9.65 gives 9 and 6,
// 9.75 gives 9 and 8. Working on the decimal text matters here, since a binary fraction can fall
// on either side of the half.
TEST(RecordNumber, SplitsTheSizeColumnFromTheExactDecimal) {
  const std::tuple<const char*, int, int> cases[] = {
      {"10.2", 10, 2}, {"8", 8, 0}, {"9.6", 9, 6}, {"0.1", 0, 1}, {"12.0", 12, 0},
      {"9.65", 9, 6},  {"9.75", 9, 8}, {"9.66", 9, 7}, {"", 0, 0},
  };
  for (const auto& [text, integers, digits] : cases) {
    const auto places = RecordNumber::read(QString::fromUtf8(text)).places();
    ASSERT_TRUE(places) << text;
    EXPECT_EQ(places->first, integers) << text;
    EXPECT_EQ(places->second, digits) << text;
  }
  EXPECT_FALSE(RecordNumber::read(u"40000.2").places());
}

TEST(RecordNumber, FloatsComeFromTheDecimalAndOverflowIsNothing) {
  EXPECT_FLOAT_EQ(*RecordNumber::read(u"20.25").toFloat(), 20.25f);
  EXPECT_FLOAT_EQ(*RecordNumber::read(u"-0.5").toFloat(), -0.5f);
  EXPECT_FLOAT_EQ(*RecordNumber::read(u"x").toFloat(), 0.0f);
  // Fifty nines are about 1e50, beyond the float maximum of about 3.4e38, so the result is empty
  // and not infinity.
  EXPECT_FALSE(RecordNumber::read(QString(50, QLatin1Char('9'))).toFloat());
}

// Columns read as floats give exactly what the decimal reader gives, on short coordinates
// and on texts of every shape (long, signed, blanks inside, several points, other letters).
TEST(RecordNumber, ColumnFloatsAgreeWithTheDecimalReader) {
  std::vector<QString> texts = {QString(),          QStringLiteral("0"),        QStringLiteral("-0"),
                                QStringLiteral("-"), QStringLiteral("+5"),      QStringLiteral("123.45"),
                                QStringLiteral(" 1 2.5"), QStringLiteral(".5."), QStringLiteral("0.000123"),
                                QStringLiteral("99999.99"), QStringLiteral("-17.3x4"), QStringLiteral("123456789012345"),
                                QStringLiteral("1234567890123456"), QStringLiteral("0.1234567890123456789012345"),
                                QStringLiteral("1.00000000000000000000000000"), QStringLiteral("3.4028235e38")};
  // The fixed seed makes the generator give the same 20000 texts on each run, so a failure can be
  // repeated.
  std::mt19937 random(20151231);
  // Zero stands four times among the 19 characters and the point twice, which favours leading and
  // trailing zeros and texts with several points.
  const QString alphabet = QStringLiteral("0123456789000.. -+x");
  for (int n = 0; n < 20000; ++n) {
    QString text;
    const int length = static_cast<int>(random() % 24);
    for (int k = 0; k < length; ++k) text += alphabet[static_cast<qsizetype>(random() % alphabet.size())];
    texts.push_back(text);
  }
  for (const QString& text : texts) {
    const auto expected = forms::RecordNumber::read(text).toFloat();
    // The two readers report the same condition differently: the decimal reader returns nothing,
    // the column reader throws ColumnError.
    if (!expected) {
      EXPECT_THROW(forms::columnNumber(text, 1), forms::ColumnError) << text.toStdString();
      continue;
    }
    const float read = forms::columnNumber(text, 1);
    // Comparing bits also tells -0 from 0, which compare equal as floats.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(*expected)) << text.toStdString();
  }
}

// Display rounding differs from RecordNumber::rounded: halves go away from zero, so 2.5 shows as
// 3. A carry may open a new group, as 999.996 becoming 1'000.00. A "#" leaves out a zero, so 0
// under "#,###" is empty text, and -0.4 rounded to 0 loses its sign.
TEST(ValueFormat, WritesPatternsWithTheSwissApostrophe) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"1234", "#,###", "1'234"},
      {"1234567", "###,###,##0", "1'234'567"},
      {"1234.5", "###,###,##0.00", "1'234.50"},
      {"1234", "###0", "1234"},
      {"0", "#,###", ""},
      {"0", "0.00", "0.00"},
      {"0", "0", "0"},
      {"-1234.567", "#,##0.00", "-1'234.57"},
      {"2.5", "0", "3"},
      {"-2.5", "0", "-3"},
      {"999.996", "#,##0.00", "1'000.00"},
      {"-0.4", "0", "0"},
      {"1234.5", "#,###.##", "1'234.5"},
      {"12.5", "", "12.5"},
  };
  for (const auto& [value, pattern, expected] : cases)
    EXPECT_EQ(forms::formatNumber(RecordNumber::read(QString::fromUtf8(value)), QString::fromUtf8(pattern)),
              QString::fromUtf8(expected))
        << value << " with " << pattern;
}

}  // namespace
