// The data string of the withholding-tax barcode.
#include "federal/WithholdingBarcode.h"

#include <gtest/gtest.h>

namespace {

using federal::buildWithholdingBarcode;
using federal::ShareSchedule;

// A page with number, three dates and amount due. The other fields are empty and come out as
// zeros, so a test can change one value and see its field alone.
core::ValueArrays example() {
  core::ValueArrays form{core::ValueArray(60), core::ValueArray(60), core::ValueArray(60), core::ValueArray(60), core::ValueArray(60)};
  form.VA(0, 8) = QStringLiteral("1234567");
  form.VA(0, 12) = QStringLiteral("31.12.2015");
  form.VA(0, 13) = QStringLiteral("15.04.2015");
  form.VA(0, 14) = QStringLiteral("20.04.2015");
  form.VN(0, 12) = QStringLiteral("3500.00");
  return form;
}

// Lets the expected string be written in groups, one per field; the blanks are not part of the
// data.
QString joined(const char* fields) { return QString::fromLatin1(fields).remove(QLatin1Char(' ')); }

const QString kExample = joined(
    "100 1234567 103 311215 150415 200415 212 0 00000350000 00000 000000000 000000000 000000000 0000 0 "
    "100 1234567 103 311215 00000 000000000 0000 00000 000000000 0000 00000 000000000 0000");

TEST(WithholdingBarcode, TheExampleOfForms103And110) {
  const core::ValueArrays form = example();
  EXPECT_EQ(buildWithholdingBarcode(QStringLiteral("VSA"), form, std::nullopt), kExample);
  EXPECT_EQ(kExample.size(), 156);
  QString form110 = kExample;
  // Form 110 differs from 103 in three places: the form number in both blocks and the code after
  // the dates. The replacements have equal length, so the later positions stay valid.
  form110.replace(10, 3, QStringLiteral("110")).replace(31, 3, QStringLiteral("213")).replace(93, 3, QStringLiteral("110"));
  EXPECT_EQ(buildWithholdingBarcode(QStringLiteral("PGA"), form, std::nullopt), form110);
}

// Each case changes one value of the example; the field at the position (from 0) reads so.
TEST(WithholdingBarcode, FieldsOfFixedWidth) {
  const struct {
    const char* name;
    void (*change)(core::ValueArrays&);
    int position;
    const char* expected;
  } cases[] = {
      {"amount due too large", [](auto& f) { f.VN(0, 12) = QStringLiteral("1000000000.00"); }, 35, "99999999999"},
      {"amount due negative", [](auto& f) { f.VN(0, 12) = QStringLiteral("-1234.00"); }, 35, "0000-123400"},
      {"amount due not numeric", [](auto& f) { f.VN(0, 12) = QStringLiteral("abc"); }, 35, "00000000000"},
      {"line 2 rounded down", [](auto& f) { f.VN(0, 3) = QStringLiteral("12345678.40"); }, 107, "012345678"},
      {"line 2 rounded up", [](auto& f) { f.VN(0, 3) = QStringLiteral("12345678.50"); }, 107, "012345679"},
      {"line 1 keeps its fraction", [](auto& f) { f.VN(0, 1) = QStringLiteral("1234.5"); }, 51, "0001234.5"},
      {"line 1 whole", [](auto& f) { f.VN(0, 1) = QStringLiteral("1234"); }, 51, "000001234"},
      {"tax of 106 and 108", [](auto& f) { f.VN(0, 8) = QStringLiteral("10000000"); }, 60, "010000000"},
      {"other deduction too large", [](auto& f) { f.VN(0, 9) = QStringLiteral("1000000000"); }, 69, "999999999"},
      {"line 1 number and code", [](auto& f) { f.VA(0, 17) = QStringLiteral("12 Stk"); f.VA(0, 43) = QStringLiteral("101"); }, 46, "00012"},
      {"further date box", [](auto& f) { f.VA(0, 29) = QStringLiteral("x"); }, 34, "1"},
      {"question box", [](auto& f) { f.VA(0, 27) = QStringLiteral("x"); }, 82, "1"},
      {"date typed without leading zeros", [](auto& f) { f.VA(0, 13) = QStringLiteral("1.3.2015"); }, 19, "010315"},
      {"line 4 code", [](auto& f) { f.VA(0, 46) = QStringLiteral("0105"); }, 152, "0105"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new example, so changes do not add up.
    core::ValueArrays form = example();
    c.change(form);
    const QString text = buildWithholdingBarcode(QStringLiteral("VSA"), form, std::nullopt);
    // A field of the wrong width would shift those behind it, so the total length is checked along
    // with the field.
    EXPECT_EQ(text.size(), 156);
    EXPECT_EQ(text.mid(c.position, static_cast<int>(qstrlen(c.expected))), QLatin1String(c.expected)) << text.toStdString();
  }
}

TEST(WithholdingBarcode, MissingDatesAndLongCodesChangeTheLength) {
  core::ValueArrays form = example();
  form.VA(0, 12).clear();
  // A missing date is left out, not filled with zeros. The first date appears in both blocks: 156
  // - 2 * 6 = 144.
  EXPECT_EQ(buildWithholdingBarcode(QStringLiteral("VSA"), form, std::nullopt).size(), 144);
  form = example();
  form.VA(0, 13) = QStringLiteral("no date");
  // Text that is no date counts as missing. This date appears once, so 6 characters go.
  EXPECT_EQ(buildWithholdingBarcode(QStringLiteral("VSA"), form, std::nullopt).size(), 150);
  form = example();
  form.VA(0, 43) = QStringLiteral("12345");
  const QString text = buildWithholdingBarcode(QStringLiteral("VSA"), form, std::nullopt);
  // A code longer than its four places is not cut, so the string grows by one and the fields after
  // it move.
  EXPECT_EQ(text.size(), 157);
  EXPECT_EQ(text.mid(78, 5), QStringLiteral("12345"));
}

TEST(WithholdingBarcode, ShareLinesFromTheSchedule) {
  core::ValueArrays form = example();
  // This switch makes the share lines come from the schedule.
  form.VD(0, 20) = QStringLiteral("1");
  form.VA(0, 17) = QStringLiteral("99");  // the page's own lines no longer count
  // Rows and columns, then per row six cells: kind, designation, capital, number, amount, code.
  QString six = QStringLiteral("6¦6¦");
  // %1 stands twice in the pattern, so one arg call fills both the number and the end of the code.
  // Row 2 reads 2, 200 and 0102. Cells are separated by tabs here and by the bar in the shorter
  // schedule below; both are read.
  for (int r = 1; r <= 6; ++r) six += QStringLiteral("k\td\t1000\t%1\t%2\t010%1¦").arg(r).arg(r * 100);
  const QString text = buildWithholdingBarcode(QStringLiteral("VSA"), form, ShareSchedule{six, 6});
  EXPECT_EQ(text.mid(46, 14), QStringLiteral("00001000000100"));
  EXPECT_EQ(text.mid(78, 4), QStringLiteral("0101"));
  EXPECT_EQ(text.mid(102, 18), QStringLiteral("000020000002000102"));
  // This is the fourth and last line of the string, so rows 5 and 6 find no place.
  EXPECT_EQ(text.mid(138, 18), QStringLiteral("000040000004000104"));

  const QString two = QStringLiteral("2¦6¦k¦d¦1¦7¦700¦0107¦k¦d¦1¦8¦800¦0108¦");
  const QString short_ = buildWithholdingBarcode(QStringLiteral("VSA"), form, ShareSchedule{two, 6});
  EXPECT_EQ(short_.mid(102, 18), QStringLiteral("000080000008000108"));
  EXPECT_EQ(short_.mid(120, 36), QStringLiteral("000000000000000000000000000000000000"));
  // Too few cells count as empty; no schedule at all gives zero fields.
  EXPECT_EQ(buildWithholdingBarcode(QStringLiteral("VSA"), form, ShareSchedule{QStringLiteral("3¦6¦k¦d¦"), 6}).size(), 156);
  // The switch alone decides: without a schedule the 99 on the page is still not used.
  EXPECT_EQ(buildWithholdingBarcode(QStringLiteral("VSA"), form, std::nullopt).mid(46, 14), QStringLiteral("00000000000000"));
}

}  // namespace
