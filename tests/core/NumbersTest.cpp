/*
 * Runs the rounding, formatting, percentage, minimum/maximum and row-sum functions of core through
 * tables of labelled closures, so one loop checks many calls and a mismatch names its label. The
 * first table compares result texts; the second compares the number carried by a thrown Error.
 * Fn_Fmt also has a test of its own, because it writes back to its width argument and may report
 * through message boxes, neither of which a returned text can show.
 */
#include "core/Currency.h"
#include "core/DecimalText.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "tests/support/CoreFixture.h"

#include <QDate>

#include <functional>

namespace {

using namespace core;

// Dereferences the parse result directly, so pass only literals that Currency::parse accepts.
Currency amount(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }
// Compares doubles by their text of at most fifteen significant digits, so binary noise such as
// that in 1.4 + 2.5 does not decide a case.
QString num(double value) { return decimalText(value); }

// Fn_Fmt can change its width argument and needs a variable for it; the by-value copy n takes that
// change and the caller's literal stays out of it.
QString fmt(const char* text, std::int16_t n, std::int16_t m) { return Fn_Fmt(QString::fromLatin1(text), n, m); }

// Page row of a value array: indexes 1, 3 and 5 hold 1.4, "" and 2.5.
const QStringList kRow = {QStringLiteral("9"), QStringLiteral("1.4"), QStringLiteral("9"), QString(),
                          QStringLiteral("9"), QStringLiteral("2.5")};
// Empty entries separate two functions that otherwise agree: FN_Obj_Add gives an empty text for
// this row, FnGHAdd gives "0".
const QStringList kEmptyRow = {QString(), QString(), QString()};
// The span points into the list's own storage without copying, so the list must outlive it; both
// rows are namespace constants for that reason.
std::span<const QString> row(const QStringList& list) { return {list.constData(), static_cast<std::size_t>(list.size())}; }

class Numbers : public testing_support::CoreFixture {};

// AufRunden takes halves away from zero (-2.5 gives -3, 2.45 gives 2); with true it goes up to the
// next whole number, so 2.01 gives 3 while 7 stays 7. FNRUND works in steps of 0.05 and sends
// halves upwards: 2.025 gives 2.05, but -1.025 gives -1.00. Trm goes down to the whole number, so
// -0.01 gives -1, and 0.99 ends at zero, which is shown as an empty text.
TEST_F(Numbers, EdgeCases) {
  // RundEs multiplies by the factor, divides by the divisor and then rounds: 1234.56 * 0.35 / 1 is
  // 432.096, which becomes 432.10 with step 0.5, and 1000 / 3 becomes 333.35, both multiples of
  // 0.05. Step 0 rounds to whole numbers instead, and a result of zero is then an empty text, as
  // for 0.4.
  const struct {
    // FN_Prozent_Von reads its rate in two ways. A bare fraction is a share of the whole, so "1/3"
    // of 900 is 300.00; a number, with or without a fraction behind it, is a percentage, so "8
    // 1/3" gives 900 * 8.3333 / 100 = 75.00 and "7.5" gives 67.50.
    const char* what;
    // The row sums take first index, last index and step: 1, 5, 2 adds 1.4, an empty entry and 2.5
    // to 3.9, which is rounded to 4 unless the last argument of FN_Obj_Add is true. Going from 5
    // to 1 by -2 gives the same sum, and step 0 ends with an empty text instead of looping
    // forever.
    std::function<QString()> result;
    // In a pattern, 0 forces a digit and # shows one only if needed, so -5 in "000" is "-005" and
    // zero in "#" is empty. Digits beyond the mask are kept: 123456 in "####0" stays whole. A
    // comma groups with an apostrophe; blanks in a mask without commas stand between the digits,
    // while in the grouped mask they drop out.
    const char* expected;
  } cases[] = {
      {"AufRunden 0.5", [] { return num(AufRunden(0.5)); }, "1"},
      {"AufRunden -0.5", [] { return num(AufRunden(-0.5)); }, "-1"},
      {"AufRunden 0.00001", [] { return num(AufRunden(0.00001)); }, "0"},
      {"AufRunden -0.00001", [] { return num(AufRunden(-0.00001)); }, "0"},
      {"AufRunden up 0.00001", [] { return num(AufRunden(0.00001, true)); }, "1"},
      {"AufRunden up 7", [] { return num(AufRunden(7, true)); }, "7"},
      {"AufRunden 2.45", [] { return num(AufRunden(2.45)); }, "2"},
      {"AufRunden -2.5", [] { return num(AufRunden(-2.5)); }, "-3"},
      {"AufRunden up 2.01", [] { return num(AufRunden(2.01, true)); }, "3"},
      {"AufRunden on the text", [] { return num(AufRunden(0.49999999999999994)); }, "1"},  // text "0.5"
      {"AufRunden amount -2.5", [] { return AufRunden(amount("-2.5")).toString(); }, "-3"},
      {"AufRunden amount up 0.0001", [] { return AufRunden(amount("0.0001"), true).toString(); }, "1"},
      {"AufRunden amount 2.4999", [] { return AufRunden(amount("2.4999")).toString(); }, "2"},

      {"RundEs 0.5", [] { return RundEs(QStringLiteral("1234.56"), 1, 0.35f, amount("0.5"), false); }, "432.10"},
      {"RundEs step 0", [] { return RundEs(QStringLiteral("1234.56"), 1, 0.35f, Currency(), false); }, "432"},
      {"RundEs 0.4 step 0", [] { return RundEs(QStringLiteral("0.4"), 1, 1, Currency(), false); }, ""},
      {"RundEs negative", [] { return RundEs(QStringLiteral("-1234.56"), 1, 0.35f, amount("0.5"), false); }, "-432.10"},
      {"RundEs whole", [] { return RundEs(QStringLiteral("1234.56"), 1, 0.35f, amount("0.5"), true); }, "432"},
      {"RundEs divisor", [] { return RundEs(QStringLiteral("1000"), 3, 1, amount("0.5"), false); }, "333.35"},
      {"RundEs empty", [] { return RundEs(QString(), 1, 1, amount("0.5"), false); }, ""},

      {"FNRUND 2.024", [] { return FNRUND(amount("2.024")); }, "2.00"},
      {"FNRUND 2.025", [] { return FNRUND(amount("2.025")); }, "2.05"},
      {"FNRUND -1.025", [] { return FNRUND(amount("-1.025")); }, "-1.00"},
      {"FNRUND 0", [] { return FNRUND(Currency()); }, "0.00"},
      {"FNRUND -0.02", [] { return FNRUND(amount("-0.02")); }, "0.00"},
      {"FNRUND -0.03", [] { return FNRUND(amount("-0.03")); }, "-0.05"},
      {"FNRUND 1234567.88", [] { return FNRUND(amount("1234567.88")); }, "1234567.90"},

      {"Trm -0.01", [] { return Trm(amount("-0.01")); }, "-1"},
      {"Trm 0.99", [] { return Trm(amount("0.99")); }, ""},
      {"Trm -2.5", [] { return Trm(amount("-2.5")); }, "-3"},

      {"RmNull no number", [] { return RmNull(QStringLiteral("abc")); }, ""},
      {"RmNull 0", [] { return RmNull(0); }, ""},
      {"RmNull text 0.00", [] { return RmNull(QStringLiteral("0.00")); }, ""},
      {"RmNull 12.5", [] { return RmNull(12.5); }, "12.5"},
      {"RmNull text 12.50", [] { return RmNull(QStringLiteral("12.50")); }, "12.50"},
      {"RmNull null", [] { return RmNull(QVariant()); }, ""},
      {"RmNull empty", [] { return RmNull(QString()); }, ""},
      {"RmNull date", [] { return RmNull(QDate(2015, 1, 5)); }, ""},
      {"FnMult", [] { return FnMult(QStringLiteral("12.5"), 0.1); }, "1.25"},
      {"FnMult by 0", [] { return FnMult(QStringLiteral("12.5"), 0); }, ""},

      {"Fn_Fmt 3 2", [] { return fmt("1234.5", 3, 2); }, "1234.50"},
      {"Fn_Fmt 3 0", [] { return fmt("1234.5", 3, 0); }, "1235"},
      {"Fn_Fmt 0", [] { return fmt("0", 3, 2); }, ""},
      {"Fn_Fmt half away from zero", [] { return fmt("-2.125", 5, 2); }, "-2.13"},
      {"Fn_Fmt below one", [] { return fmt("0.4", 3, 2); }, "0.40"},
      {"Fn_Fmt rounds to nothing", [] { return fmt("0.4", 3, 0); }, ""},
      {"Fn_Fmt overflow", [] { return fmt("1E20", 3, 2); }, ""},

      {"FN_Prozent", [] { return FN_Prozent(QStringLiteral("25"), QStringLiteral("200"), 3, 1); }, "12.5"},
      {"FN_Prozent whole 0", [] { return FN_Prozent(QStringLiteral("25"), QStringLiteral("0"), 3, 1); }, ""},
      {"FN_Prozent_Von 1/3", [] { return FN_Prozent_Von(QStringLiteral("900"), QStringLiteral("1/3"), 5, 2); }, "300.00"},
      {"FN_Prozent_Von 8 1/3", [] { return FN_Prozent_Von(QStringLiteral("900"), QStringLiteral("8 1/3"), 5, 2); }, "75.00"},
      {"FN_Prozent_Von 7.5", [] { return FN_Prozent_Von(QStringLiteral("900"), QStringLiteral("7.5"), 5, 2); }, "67.50"},
      {"FN_Prozent_Von rate 0", [] { return FN_Prozent_Von(QStringLiteral("900"), QStringLiteral("0"), 5, 2); }, ""},

      {"FnMax no number", [] { return num(FnMax(20, QStringLiteral("abc"))); }, "20"},
      {"FnMax", [] { return num(FnMax(QStringLiteral("3"), 4.5)); }, "4.5"},
      {"FnMin", [] { return num(FnMin(QStringLiteral("3"), QStringLiteral("7"))); }, "3"},
      {"FnMin tie", [] { return num(FnMin(3, 3)); }, "3"},
      {"Fn_Max", [] { return Fn_Max(QStringLiteral("12.7"), QStringLiteral("-4")); }, "12"},
      {"Fn_Min below 1", [] { return Fn_Min(QStringLiteral("12.7"), QStringLiteral("0.5")); }, ""},
      {"FnAdd", [] { return FnAdd({QStringLiteral("1.4"), QStringLiteral("abc"), QString(), QStringLiteral(" 2.5 "), QStringLiteral("1'000")}); }, "4"},
      {"FN_Diff", [] { return FN_Diff(QStringLiteral("10"), QStringLiteral("10.01")); }, "-1"},
      {"FNDiff", [] { return FNDiff(QStringLiteral("10.4"), QStringLiteral("2.5")); }, "7"},

      {"FN_Obj_Add", [] { return FN_Obj_Add(row(kRow), 1, 5, 2, false); }, "4"},
      {"FN_Obj_Add unrounded", [] { return FN_Obj_Add(row(kRow), 1, 5, 2, true); }, "3.9"},
      {"FN_Obj_Add backwards", [] { return FN_Obj_Add(row(kRow), 5, 1, -2, true); }, "3.9"},
      {"FN_Obj_Add step 0", [] { return FN_Obj_Add(row(kRow), 1, 5, 0, true); }, ""},
      {"FN_Obj_Add empty entries", [] { return FN_Obj_Add(row(kEmptyRow), 0, 2, 1, true); }, ""},
      {"FnGHAdd empty entries", [] { return FnGHAdd(row(kEmptyRow), 0, 2, 1, true); }, "0"},
      {"FnGHAdd", [] { return FnGHAdd(row(kRow), 1, 5, 2, false); }, "4"},
      {"Fn_GH_Add", [] { return Fn_GH_Add(row(kRow), 1, 5, 2).toString(); }, "3.9"},

      {"pattern # for 0", [] { return formatPattern(Currency(), u"#"); }, ""},
      {"pattern 0.00 for 0", [] { return formatPattern(Currency(), u"0.00"); }, "0.00"},
      {"pattern wider than the digits", [] { return formatPattern(amount("123456.785"), u"#0.00"); }, "123456.79"},
      {"pattern minimum digits", [] { return formatPattern(amount("-5"), u"000"); }, "-005"},
      {"pattern more decimals", [] { return formatPattern(amount("1.5"), u"0.000000"); }, "1.500000"},
      {"grouped thousands", [] { return formatPattern(amount("1234.5"), u"####,###,##0.00"); }, "1'234.50"},
      {"grouped millions", [] { return formatPattern(amount("-1234567.005"), u"###,##0.00"); }, "-1'234'567.01"},
      {"grouped below a thousand", [] { return formatPattern(amount("0.4"), u"###,##0"); }, "0"},
      {"comb mask with blanks", [] { return formatPattern(amount("1234"), u" # # # # 0").trimmed(); }, "1 2 3 4"},
      {"comb mask overflowing", [] { return formatPattern(amount("123456"), u"####0"); }, "123456"},
      {"comb mask of zero", [] { return formatPattern(Currency(), u" # # 0").trimmed(); }, "0"},
      {"grouped with blanks", [] { return formatPattern(amount("1234567"), u" #,# # #,# # 0"); }, "1'234'567"},
      {"decimals with leading zeros", [] { return formatPattern(amount("3.0005"), u"0.0000"); }, "3.0005"},
      {"decimals beyond the stored", [] { return formatPattern(amount("-0.0205"), u"0.000000"); }, "-0.020500"},
      {"fraction rounding into the whole", [] { return formatPattern(amount("9.996"), u"#,##0.00"); }, "10.00"},
  };
  // QString treats null and empty as equal, so an expected "" accepts either.
  for (const auto& c : cases) EXPECT_EQ(c.result(), QString::fromUtf8(c.expected)) << c.what;
}

// Failures that must reach the caller instead of turning into an empty text. In the overflow case
// each operand fits a Currency, but their difference, 1.8E15, does not. The row sum visits 1, 3, 5
// and then 7, past the end of six entries. A zero denominator raises, whereas FN_Prozent with a
// whole of 0 merely gives an empty text.
TEST_F(Numbers, ErrorsGoToTheCaller) {
  const struct {
    const char* what;
    std::function<void()> action;
    int number;
  } cases[] = {
      {"RundEs divisor 0", [] { RundEs(QStringLiteral("10"), 0, 1, amount("0.5"), false); }, errc::kDivisionByZero},
      {"FN_Prozent_Von 1/0", [] { FN_Prozent_Von(QStringLiteral("900"), QStringLiteral("1/0"), 5, 2); }, errc::kDivisionByZero},
      {"FN_Prozent_Von 8 1/0", [] { FN_Prozent_Von(QStringLiteral("900"), QStringLiteral("8 1/0"), 5, 2); }, errc::kDivisionByZero},
      {"FN_Diff beyond the range", [] { FN_Diff(QStringLiteral("900000000000000"), QStringLiteral("-900000000000000")); }, errc::kOverflow},
      {"FnMax of a value without text", [] { FnMax(QVariant::fromValue(QStringList()), 1); }, errc::kTypeMismatch},
      {"FN_Obj_Add beyond the row", [] { FN_Obj_Add(row(kRow), 1, 7, 2, false); }, errc::kSubscriptOutOfRange},
      {"pattern of another character", [] { formatPattern(Currency(), u"#x##0"); }, errc::kInvalidArgument},
  };
  for (const auto& c : cases) {
    // Zero means that nothing was thrown, so a call that returns normally fails the comparison
    // below, provided the expected number is not zero.
    int number = 0;
    try {
      c.action();
    } catch (const Error& e) {
      number = e.number();
    }
    EXPECT_EQ(number, c.number) << c.what;
  }
}

// Uses Fn_Fmt directly, not the fmt helper, because the helper would hide the corrected width.
TEST_F(Numbers, FnFmtCorrectsAZeroWidthAndReportsInInternalMode) {
  std::int16_t n = 0;
  EXPECT_EQ(Fn_Fmt(QStringLiteral("12.5"), n, 0), QStringLiteral("13"));
  // A width of 0 is raised to 1 in the caller's variable, yet the result "13" is wider: the width
  // does not cut digits off.
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(dialogs().msgBoxes.empty());

  // Internal mode changes only the reporting: the same correction that was silent above now shows
  // a message.
  runState().gInternalMode = true;
  dialogs().msgBoxAnswers = {1, 1};
  // The first call left 1 here; without the reset there would be nothing to correct and no first
  // message.
  n = 0;
  EXPECT_EQ(Fn_Fmt(QStringLiteral("12.5"), n, 2), QStringLiteral("12.50"));
  // A valid width, so that the overflow is the sole cause of the second message.
  n = 3;
  EXPECT_EQ(Fn_Fmt(QStringLiteral("1E20"), n, 2), QString());
  // Must stop the test on a wrong count, since the lines below index both entries.
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("Ungültige Eingabe Fn_Fmt$"));
  EXPECT_EQ(dialogs().msgBoxes[0].style, 0);
  EXPECT_EQ(dialogs().msgBoxes[0].title, QString());
  EXPECT_EQ(dialogs().msgBoxes[1].text, QStringLiteral("Overflow 6 Fn_Fmt$"));
}

}  // namespace
