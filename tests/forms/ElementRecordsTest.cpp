// Column lists of the element records: columns, optional columns, defaults and recovery.
#include "forms/Bilder.h"
#include "forms/Eingaben.h"
#include "forms/Linie.h"
#include "forms/Options.h"
#include "forms/Oval.h"
#include "forms/Texte.h"

#include <gtest/gtest.h>

namespace {

using forms::Eingaben;
using forms::Linie;
using forms::Oval;
using forms::Texte;

// Exactly 19 columns and no "|" behind the last one. The optional-column cases append their own
// tails to it, so a separator at the end here would move each appended value one column to the
// right.
const QString kNineteen = QStringLiteral("20|10|190|18|255|Arial|14|2|1|A title|700|1|0|-1|3|0000100004|1|900|1.5");

// Coordinates returns an empty optional when the record was read and a reason when it was not.
// Nineteen columns are enough; what columns 20 and 21 would set is checked at its defaults,
// Printable 0 and Letterspacing 1.
TEST(Texte, NineteenColumnsEndWithTheFontRaiseAndReadPrintable0AndSpacing1) {
  Texte text;
  EXPECT_EQ(text.Coordinates(kNineteen), std::nullopt);
  EXPECT_FLOAT_EQ(text.X, 20);
  EXPECT_FLOAT_EQ(text.Y, 10);
  EXPECT_FLOAT_EQ(text.X2, 190);
  EXPECT_FLOAT_EQ(text.Y2, 18);
  EXPECT_EQ(text.Fontcolor, 255);
  EXPECT_EQ(text.FontName, "Arial");
  EXPECT_FLOAT_EQ(text.FontSize, 14);
  EXPECT_EQ(text.VAlign, 2);
  EXPECT_EQ(text.HAlign, 1);
  EXPECT_EQ(text.Text, "A title");
  EXPECT_EQ(text.FontBold(), 700);
  // Columns 12 to 14 hold 1, 0 and -1. Both 1 and -1 read as true, so a flag must not be compared
  // with 1 alone.
  EXPECT_TRUE(text.FontUnderline);
  EXPECT_FALSE(text.FontStrikethru);
  EXPECT_TRUE(text.FontItalic);
  EXPECT_EQ(text.AdjustToFit, 3);
  EXPECT_EQ(text.TextRuns(), "0000100004");
  EXPECT_EQ(text.FirstRunBold(), 1);
  EXPECT_EQ(text.Escapement, 900);
  EXPECT_FLOAT_EQ(text.PrintFontRaise, 1.5f);
  EXPECT_EQ(text.Printable, 0);
  EXPECT_FLOAT_EQ(text.Letterspacing, 1);
}

// Column 20 sets Printable and column 21 a percentage added to 100: "|3|10" gives (100 + 10) / 100
// = 1.1 and "|0|-50|x" gives 0.5. A result of 0, as from -100, falls back to a spacing of 1.
TEST(Texte, OptionalColumnsAreTakenOnlyWhenAnotherSeparatorFollows) {
  const std::tuple<const char*, int, float> cases[] = {
      {"|0", 0, 1.0f},        // column 20 empty
      {"|3", 3, 1.0f},        // column 20 is the last
      {"|3|10", 3, 1.1f},     // 100 + 10 percent
      {"|0|-100", 0, 1.0f},   // works out to 0
      {"|0|0", 0, 1.0f},
      {"|0|-50|x", 0, 0.5f},  // the last column runs to the end of the text
  };
  for (const auto& [tail, printable, spacing] : cases) {
    Texte text;
    EXPECT_EQ(text.Coordinates(kNineteen + QString::fromUtf8(tail)), std::nullopt) << tail;
    // Column 19 stands right before the tail, so this shows that the appended text was not read as
    // part of the font raise.
    EXPECT_FLOAT_EQ(text.PrintFontRaise, 1.5f) << tail;
    EXPECT_EQ(text.Printable, printable) << tail;
    EXPECT_FLOAT_EQ(text.Letterspacing, spacing) << tail;
  }
}

// Names and texts are taken untrimmed, line breaks included. The weight is clamped on both ways
// in: 300 from the record becomes 400, and 900 through the setter becomes 700. Column 16 is empty
// here without making the record fail.
TEST(Texte, TextColumnsKeepTheirBlanksAndTheWeightStaysWithin400And700) {
  Texte text;
  ASSERT_EQ(text.Coordinates(QStringLiteral("0|0|0|0|0| Arial |9|0|0|  two\r\nlines |300|7|0|0|0||0|0|0")), std::nullopt);
  EXPECT_EQ(text.FontName, " Arial ");
  EXPECT_EQ(text.Text, "  two\r\nlines ");
  EXPECT_EQ(text.FontBold(), 400);
  EXPECT_TRUE(text.FontUnderline);
  text.setFontBold(900);
  EXPECT_EQ(text.FontBold(), 700);
}

// The reason names what to look for: the number of columns found when there are too few, or the
// column at fault. The second record has its 19 columns, but its 18th holds 40000, more than the
// 32767 of a signed 16-bit number.
TEST(Texte, ARecordWithTooFewColumnsOrANumberOutOfRangeGivesTheReason) {
  Texte text;
  const auto eighteen = text.Coordinates(QStringLiteral("20|40|200|47|0|Arial|10|2|0|Eighteen|400|0|0|0|0||0|0"));
  // The reason is dereferenced next, which is undefined for an empty optional, so the test has to
  // stop here if the record was accepted.
  ASSERT_TRUE(eighteen);
  EXPECT_TRUE(eighteen->contains(QLatin1String("18 columns"))) << eighteen->toStdString();
  const auto escapement = Texte().Coordinates(QStringLiteral("0|0|0|0|0|Arial|9|0|0|x|400|0|0|0|0||0|40000|0"));
  ASSERT_TRUE(escapement);
  EXPECT_TRUE(escapement->contains(QLatin1String("column 18"))) << escapement->toStdString();
}

// Border and fill colour are columns 7 and 8. When they differ, column 10 is kept as the draw
// style; when they are equal, the style becomes 5 whatever that column says.
TEST(Linie, ReadsItsColumnsAndHidesTheOutlineOfEqualColours) {
  Linie line;
  line.Coordinates(QStringLiteral("10|48|200|48.5|2|1|255|16777215|1|3|3"));
  EXPECT_FLOAT_EQ(line.X, 10);
  EXPECT_FLOAT_EQ(line.Y, 48);
  EXPECT_FLOAT_EQ(line.X2, 200);
  EXPECT_FLOAT_EQ(line.Y2, 48.5f);
  EXPECT_EQ(line.Width(), 2);
  EXPECT_EQ(line.shape, 1);
  EXPECT_EQ(line.BorderColor, 255);
  EXPECT_EQ(line.FillColor, 16777215);
  EXPECT_EQ(line.FillStyle(), 1);
  EXPECT_EQ(line.DrawStyle, 3);
  EXPECT_EQ(line.Printable, 3);

  Linie equal;
  // Ten columns suffice, and the missing 11th leaves Printable at 0. Width 0 is raised to 1, and
  // fill style 3 is stored as 0.
  equal.Coordinates(QStringLiteral("10|47|200|47|0|0|255|255|3|0"));
  EXPECT_EQ(equal.DrawStyle, 5);
  EXPECT_EQ(equal.Width(), 1);
  EXPECT_EQ(equal.FillStyle(), 0);
  EXPECT_EQ(equal.Printable, 0);
}

// The reading is all or nothing: a width of 70000, nine columns or two leave none of the values,
// not even the X of 10 that stood before the fault. The blank line differs from zeros in its width
// and draw style, both 1.
TEST(Linie, AConversionErrorLeavesABlankLineWithDrawStyle1) {
  for (const char* columns : {"10|50|200|50|70000|0|255|0|1|0", "10|50|200|50|1|0|255|255|1", "1|2"}) {
    Linie line;
    line.Coordinates(QString::fromUtf8(columns));
    EXPECT_FLOAT_EQ(line.X, 0) << columns;
    EXPECT_FLOAT_EQ(line.X2, 0) << columns;
    EXPECT_EQ(line.Width(), 1) << columns;
    EXPECT_EQ(line.shape, 0) << columns;
    EXPECT_EQ(line.BorderColor, 0) << columns;
    EXPECT_EQ(line.FillColor, 0) << columns;
    EXPECT_EQ(line.FillStyle(), 0) << columns;
    EXPECT_EQ(line.DrawStyle, 1) << columns;
  }
}

// Unlike a line, an oval with equal colours keeps its own draw style, here 1. Styles other than 0
// and 1 are stored as 0: fill style 3 in the first record, draw style 2 in the second.
TEST(Oval, KeepsItsOwnStyleForEqualColoursAndStoresOnly0Or1) {
  Oval oval;
  oval.Coordinates(QStringLiteral("150|130|8|0.5|0|255|255|3|1|3"));
  EXPECT_FLOAT_EQ(oval.X, 150);
  EXPECT_FLOAT_EQ(oval.Y, 130);
  EXPECT_FLOAT_EQ(oval.Radius, 8);
  EXPECT_FLOAT_EQ(oval.Ratio, 0.5f);
  EXPECT_EQ(oval.Width(), 1);
  EXPECT_EQ(oval.FillStyle(), 0);
  EXPECT_EQ(oval.DrawStyle(), 1);
  EXPECT_EQ(oval.Printable, 3);

  Oval dotted;
  dotted.Coordinates(QStringLiteral("150|130|8|1|2|0|255|1|2"));
  EXPECT_EQ(dotted.DrawStyle(), 0);
  EXPECT_EQ(dotted.FillStyle(), 1);

  Oval damaged;
  // Eight columns are one short of the nine that the record before it got by with, so the oval is
  // blank again, with draw style 1.
  damaged.Coordinates(QStringLiteral("150|130|8|1|2|0|255|1"));
  EXPECT_FLOAT_EQ(damaged.X, 0);
  EXPECT_EQ(damaged.DrawStyle(), 1);
}

// The record gives edges, the picture keeps sizes: 190 - 150 = 40 wide and 40.5 - 20 = 20.5 high.
// An error does not undo what was read: with 99999 in the last column the name and the size stay
// and Printable remains 0.
TEST(Bilder, StoresSizesFromTheEdgesAndKeepsColumnsReadBeforeAnError) {
  forms::Bilder picture;
  picture.Coordinates(QStringLiteral("150|20|190|40.5|1|logo.bmp|3"));
  EXPECT_FLOAT_EQ(picture.X, 150);
  EXPECT_FLOAT_EQ(picture.Width, 40);
  EXPECT_FLOAT_EQ(picture.Height, 20.5f);
  EXPECT_TRUE(picture.Outline);
  EXPECT_EQ(picture.Picture, "logo.bmp");
  EXPECT_EQ(picture.Printable, 3);

  forms::Bilder damaged;
  damaged.Coordinates(QStringLiteral("150|20|190|40|0|BARCODE|99999"));
  EXPECT_EQ(damaged.Picture, "BARCODE");
  EXPECT_FLOAT_EQ(damaged.Height, 20);
  EXPECT_EQ(damaged.Printable, 0);
}

// A field's columns are read by position as if they were a picture's: "VA" gives X 0 and 065 gives
// Y 65. The sizes follow as 20 - 0 = 20 and 30 - 65 = -35, so a negative height is expected here.
// What follows the fifth separator goes into Picture whole, separators included.
TEST(Options, TakesTheFieldsColumnListInThePictureLayout) {
  forms::Options icon;
  icon.Coordinates(QStringLiteral("VA|065|20|30|80|35|0|A064|A066|0|0|-1||#OL|0"));
  EXPECT_FLOAT_EQ(icon.X, 0);
  EXPECT_FLOAT_EQ(icon.Y, 65);
  EXPECT_FLOAT_EQ(icon.Width, 20);
  EXPECT_FLOAT_EQ(icon.Height, -35);
  EXPECT_TRUE(icon.Outline);
  EXPECT_EQ(icon.Picture, "35|0|A064|A066|0|0|-1||#OL|0");
}

TEST(Eingaben, AFreshFieldHasItsDefaults) {
  const Eingaben field;
  EXPECT_EQ(field.VAlign, 2);
  EXPECT_EQ(field.Fontcolor, 0xFF0000);
  EXPECT_EQ(field.FontName, "Arial");
  EXPECT_FLOAT_EQ(field.FontSize, 11);
  EXPECT_EQ(field.AdjustToFit, 2);
  // The default text is one blank, not an empty string, while Value starts empty.
  EXPECT_EQ(field.Text, " ");
  EXPECT_EQ(field.BackColor, 0xFFFFFF);
  EXPECT_EQ(field.Visible, 0);
  EXPECT_EQ(field.FontBold, 0);
  EXPECT_TRUE(field.Value().isEmpty());
  EXPECT_EQ(field.Magnification(), core::Currency::fromInt(1));
}

// Column 13 is passed over, so RelatedForm stays empty although the record holds "GHS GHB" there.
// Column 14 fills both Defaults and Ziffern, and Visible keeps the -1 as it was read.
TEST(Eingaben, ReadsItsColumnsSkippingThe13th) {
  Eingaben field;
  field.Coordinates(QStringLiteral("VA|065|20|30|80|35|1|A064|A066|0|1|-1|GHS GHB|#OL|3"));
  EXPECT_EQ(field.Name, "VA");
  EXPECT_EQ(field.Index, 65);
  EXPECT_FLOAT_EQ(field.X, 20);
  EXPECT_FLOAT_EQ(field.Y, 30);
  EXPECT_FLOAT_EQ(field.X2, 80);
  EXPECT_FLOAT_EQ(field.Y2, 35);
  EXPECT_EQ(field.HAlign, 1);
  EXPECT_EQ(field.From, "A064");
  EXPECT_EQ(field.ToField, "A066");
  EXPECT_TRUE(field.ShowNull());
  EXPECT_EQ(field.Visible, -1);
  EXPECT_TRUE(field.RelatedForm.isEmpty());
  EXPECT_EQ(field.Defaults, "#OL");
  EXPECT_EQ(field.Ziffern, "#OL");
  EXPECT_EQ(field.Printable, 3);

  Eingaben chainEnd;
  // Trailing blanks belong to the names and defaults: "one " and "## " come back with theirs. A
  // print column without a number, " x", gives 0.
  chainEnd.Coordinates(QStringLiteral("VN|001|0|0|0|0|2|one |ONE|8|0|-1||## | x"));
  EXPECT_EQ(chainEnd.From, "one ");
  EXPECT_EQ(chainEnd.ToField, "ONE");
  EXPECT_EQ(chainEnd.Defaults, "## ");
  EXPECT_EQ(chainEnd.Printable, 0);

  Eingaben lastColumn;
  // Without a 15th column, Defaults runs to the end of the record and still keeps its blank.
  lastColumn.Coordinates(QStringLiteral("VN|001|0|0|0|0|2|one |one |8|0|-1||#OL "));
  EXPECT_EQ(lastColumn.Defaults, "#OL ");
}

// The part before the point counts integer places and the part behind it decimals, so 10.2 means
// 10 and 2. Without a point there are no decimals.
TEST(Eingaben, SplitsTheSizeColumnIntoIntegerAndDecimalPlaces) {
  const std::tuple<const char*, int, int> cases[] = {{"10.2", 10, 2}, {"8", 8, 0}, {"9.6", 9, 6}};
  for (const auto& [size, integers, digits] : cases) {
    Eingaben field;
    field.Coordinates(QStringLiteral("VN|001|0|0|0|0|2|one |one |%1|0|-1||").arg(QString::fromUtf8(size)));
    EXPECT_EQ(field.NoOfIntegers(), integers) << size;
    EXPECT_EQ(field.NoOfDigits(), digits) << size;
  }
}

// The first column picks the background: VA and VN share one colour, VR has its own, and the
// unknown VX stays white.
TEST(Eingaben, TakesItsBackgroundByKindAndKeepsTheAttributesAsRead) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"VA", 16378322}, {"VN", 16378322}, {"VR", 12632256}, {"VX", 0xFFFFFF}};
  for (const auto& [kind, colour] : cases) {
    Eingaben field;
    field.Coordinates(QStringLiteral("%1|001|0|0|0|0|2|one |one |8|0|-1||#C1,C1|0").arg(QString::fromUtf8(kind)));
    EXPECT_EQ(field.BackColor, colour) << kind;
    EXPECT_EQ(field.Ziffern, "#C1,C1") << kind;
  }
}

// The 40000 in column 15 does not fit, and RelatedForm then receives everything behind the 12th
// separator, trimmed at both ends. The columns before it stay valid, so the field still gets its
// background and, from size 12.2, its two formats.
TEST(Eingaben, APrintRuleOutOfRangeKeepsTheTextAfterThe12thSeparatorAndCompletesTheField) {
  Eingaben field;
  field.Coordinates(QStringLiteral("VN|014|100|130|150|135|2|N013|N015|12.2|0|-1| rel|#OL|40000 "));
  EXPECT_EQ(field.RelatedForm, "rel|#OL|40000");
  EXPECT_EQ(field.Defaults, "#OL");
  EXPECT_EQ(field.Ziffern, "#OL");
  EXPECT_EQ(field.Printable, 0);
  EXPECT_EQ(field.BackColor, Eingaben::kInputBlue);
  EXPECT_EQ(field.DisplayFormat(), "#,###.##");
  EXPECT_EQ(field.EditFormat(), "0.00");
}

// Here the failure comes at column 12, whose number is too large. Index was read before it and
// stays, but the steps that follow the columns, background and formats, are not reached.
TEST(Eingaben, AnErrorBeforeTheVisibilityColumnLeavesTheFieldWhiteAndWithoutFormats) {
  Eingaben field;
  field.Coordinates(QStringLiteral("VN|014|100|130|150|135|2|N013|N015|12|0|99999999999||#OL|0"));
  EXPECT_EQ(field.Index, 14);
  EXPECT_TRUE(field.ShowNull() == false);
  EXPECT_EQ(field.Visible, 0);
  EXPECT_TRUE(field.Defaults.isEmpty());
  EXPECT_TRUE(field.Ziffern.isEmpty());
  EXPECT_EQ(field.BackColor, Eingaben::kWhite);
  EXPECT_TRUE(field.DisplayFormat().isEmpty());
  EXPECT_TRUE(field.EditFormat().isEmpty());
}

TEST(Eingaben, MagnificationsOf0OrLessAreKeptAs1) {
  Eingaben field;
  field.setMagnification(core::Currency::fromInt(0));
  field.setMagnification_Printer(core::Currency::fromInt(-2));
  EXPECT_EQ(field.Magnification(), core::Currency::fromInt(1));
  EXPECT_EQ(field.Magnification_Printer(), core::Currency::fromInt(1));
  field.setMagnification(*core::Currency::parse(QStringLiteral("1.5")));
  EXPECT_EQ(field.Magnification(), *core::Currency::parse(QStringLiteral("1.5")));
}

}  // namespace
