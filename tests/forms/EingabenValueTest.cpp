// Display and edit formats of an input field and the text shown for its value.
#include "forms/Eingaben.h"

#include <gtest/gtest.h>

namespace {

using forms::Eingaben;

// Builds a field from one definition line, the way Coordinates reads it. field("VN", "12.2", true)
// passes "VN|001|0|0|0|0|2|one |one |12.2|-1|-1||", where -1 stands for true. The four values go
// into one arg call, which fills the places in a single pass, so a percent sign in a value would
// not be taken for a place.
Eingaben field(const char* kind, const char* size, bool showNull, const char* defaults = "") {
  Eingaben f;
  f.Coordinates(QStringLiteral("%1|001|0|0|0|0|2|one |one |%2|%3|-1||%4")
                    .arg(QString::fromUtf8(kind), QString::fromUtf8(size), showNull ? QStringLiteral("-1") : QStringLiteral("0"),
                         QString::fromUtf8(defaults)));
  return f;
}

// Neighbouring rows mostly differ in one input. "##" takes the grouping away at size 8 but not at
// 7, and "#A" brings it in at size 4. Without decimals the zero display changes the format of VN
// and VR but not of VA. The edit format follows the decimals alone and has no grouping.
TEST(BuildFormats, FollowsDecimalsZeroDisplayIntegerPlacesAndAttributes) {
  const std::tuple<const char*, const char*, bool, const char*, const char*, const char*> cases[] = {
      {"VN", "12.2", true, "", "#,##0.00", "0.00"},
      {"VN", "12.2", false, "", "#,###.##", "0.00"},
      {"VA", "0.3", true, "", "#,##0.000", "0.000"},
      {"VN", "4", false, "", "###0", "0"},
      {"VN", "4", false, "#A", "#,###", "0"},
      {"VN", "8", false, "##", "###0", "0"},
      {"VN", "8", false, "", "#,###", "0"},
      {"VN", "7", false, "##", "#,###", "0"},
      {"VN", "12", true, "", "#,##0", "0"},
      {"VR", "12", true, "", "#,##0", "0"},
      {"VA", "12", true, "", "#,###", "0"},
  };
  for (const auto& [kind, size, showNull, defaults, display, edit] : cases) {
    const Eingaben f = field(kind, size, showNull, defaults);
    EXPECT_EQ(f.DisplayFormat(), QString::fromUtf8(display)) << kind << " " << size << " " << defaults;
    EXPECT_EQ(f.EditFormat(), QString::fromUtf8(edit)) << kind << " " << size << " " << defaults;
  }
}

// The setters must rebuild both formats, not just store their number. At the end ShowNull is still
// true, yet three integer places without decimals give "###0".
TEST(BuildFormats, RunsAgainWhenThePlacesOrTheZeroDisplayChange) {
  Eingaben f = field("VN", "12", false);
  f.setNoOfDigits(2);
  EXPECT_EQ(f.DisplayFormat(), "#,###.##");
  f.setShowNull(true);
  EXPECT_EQ(f.DisplayFormat(), "#,##0.00");
  f.setNoOfDigits(0);
  f.setNoOfIntegers(3);
  EXPECT_EQ(f.DisplayFormat(), "###0");
  EXPECT_EQ(f.EditFormat(), "0");
}

// The comma of the format appears as an apostrophe in the text. ShowNull decides what an empty
// value shows: "0" or "0.00" with it, nothing without it; a 0 that was entered shows either way.
// Reading a number stops at the first character that does not belong to it, so "1'234" gives 1.
TEST(EingabenValue, ShowsNumbersByKindPlacesAndZeroDisplay) {
  const std::tuple<const char*, const char*, bool, const char*, const char*, const char*> cases[] = {
      // kind, size, ShowNull, Defaults, value, text
      {"VN", "4", false, "", "", ""},
      {"VN", "4", false, "", "0", "0"},
      {"VN", "4", false, "", "1234", "1234"},
      {"VN", "8", false, "##", "1234", "1234"},
      {"VN", "8", false, "", "1234", "1'234"},
      {"VN", "4", false, "#A", "1234", "1'234"},
      {"VN", "12", false, "", "-1234567", "-1'234'567"},
      {"VN", "12", true, "", "1234", "1'234"},
      {"VN", "12", true, "", "", "0"},
      {"VN", "12.2", false, "", "1234.5", "1'234.50"},
      {"VN", "12.2", true, "", "1234.5", "1'234.50"},
      {"VN", "12.2", true, "", "", "0.00"},
      {"VN", "12.2", false, "", "", ""},
      {"VN", "12.2", false, "", "0.00", "0.00"},
      {"VR", "12", true, "", "  ", "0"},
      {"VR", "4", false, "", "1234", "1234"},
      {"VN", "4", false, "", "1'234", "1"},
      {"VA", "0", false, "", "  ab  ", "ab"},
      {"VA", "0", false, "", "0", "0"},
  };
  for (const auto& [kind, size, showNull, defaults, value, text] : cases) {
    Eingaben f = field(kind, size, showNull, defaults);
    f.setValue(QString::fromUtf8(value));
    EXPECT_EQ(f.Text, QString::fromUtf8(text)) << kind << " " << size << " \"" << value << '"';
  }
}

// Value and Text are separate: " 12 " keeps its blanks in Value while Text shows "12". Numeric
// input that reads as 0, "abc" included, is stored as "0"; a VA field keeps "abc".
TEST(EingabenValue, ANumberOf0IsStoredAs0AndOtherValuesAsGiven) {
  Eingaben numeric = field("VN", "4", false);
  numeric.setValue(QStringLiteral("abc"));
  EXPECT_EQ(numeric.Value(), "0");
  EXPECT_EQ(numeric.Text, "0");
  numeric.setValue(QStringLiteral("0.00"));
  EXPECT_EQ(numeric.Value(), "0");
  numeric.setValue(QStringLiteral(" 12 "));
  EXPECT_EQ(numeric.Value(), " 12 ");
  EXPECT_EQ(numeric.Text, "12");

  Eingaben text = field("VA", "0", false);
  text.setValue(QStringLiteral("  ab  "));
  EXPECT_EQ(text.Value(), "  ab  ");
  text.setValue(QStringLiteral("abc"));
  EXPECT_EQ(text.Value(), "abc");
}

}  // namespace
