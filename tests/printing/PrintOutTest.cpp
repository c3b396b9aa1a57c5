/*
 * Checks how a single text is formatted, placed and drawn by PrintOut, and when the user is asked
 * about it. A test fills a PrintOutArgs through at(), adjusts the process-wide run state where
 * needed, prints, and then looks at the recorder and the recorded message boxes. Positions are
 * verified by drawing the same text again at the expected millimetres and comparing both
 * rectangles. PadForWidth, which decides on the blank between digits, is tested on its own.
 */
#include "tests/printing/PrintingFixture.h"

#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "forms/PrintRun.h"
#include "printing/PrintOut.h"
#include "shell/ShellHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace printing_tests {
namespace {

class PrintOutTest : public PrintingFixture {
 protected:
  // Set before each test because one of them changes the factors. 1.28 leaves positions unscaled.
  void SetUp() override {
    PrintingFixture::SetUp();
    core::runState().gDrMultX = 1.28;
    core::runState().gDrMultY = 1.28;
  }
  // The printable area ends at 200 by 287 mm; tests that place text beyond it raise these limits,
  // set NoCheck or expect the warning.
  static printing::PrintOutArgs at(double x, double y, const char* size, const char* value) {
    printing::PrintOutArgs a;
    a.X = x;
    a.Y = y;
    a.SizeText = QString::fromUtf8(size);
    a.Text1 = QString::fromUtf8(value);
    a.MaxX = 200;
    a.MaxY = 287;
    return a;
  }
  // The last text drawn, and where the same text lands when drawn with its top-left at the
  // given millimetres (so the comparison does not depend on the font's ink).
  void expectLastAt(const QString& text, double xMm, double yMm, std::int32_t angle) {
    // The list is copied because the reference draw below is added to the same recorder. Each call
    // therefore leaves one more recorded text behind, which matters to a test that counts them.
    const std::vector<platform::RecordedDraw> before = recorder().texts();
    ASSERT_FALSE(before.empty());
    const platform::RecordedDraw printed = before.back();
    EXPECT_EQ(printed.text, text);
    EXPECT_EQ(printed.angle, angle);
    // Positions are rounded to whole device dots before drawing: at 300 dpi, 20 mm is 236.2 and
    // becomes 236. An unrounded reference could miss the 0.1 tolerance.
    const double px = std::round(xMm * recorder().dpi / 25.4);
    const double py = std::round(yMm * recorder().dpi / 25.4);
    recorder().TextAt(QPointF(px, py), angle, text);
    const platform::RecordedDraw reference = recorder().texts().back();
    EXPECT_NEAR(printed.rect.x(), reference.rect.x(), 0.1) << text.toStdString();
    EXPECT_NEAR(printed.rect.y(), reference.rect.y(), 0.1) << text.toStdString();
  }
};

TEST_F(PrintOutTest, NumbersInTheirLayoutEndAtTheFieldsRightEdge) {
  // cells is the field width that sets the right edge, even when the text is wider. 1234.5 gets
  // its thousands separator in 10 cells but none in 5, format "0" prints 12.35 as 1235 without a
  // decimal point, and a value that is no number stays as it is.
  const struct {
    const char* size;
    const char* value;
    const char* format;
    const char* expected;
    double cells;
  } cases[] = {
      {"10.2", "1234.5", "", "1'234.50", 10},
      {"5.2", "1234.5", "", "1234.50", 5},
      {"8", "-1234567", "", "-1'234'567", 8},
      {"6.2", "12.35", "0", "1235", 6},
      {"10", "1234", " # # # # 0", "1 2 3 4", 10},
      {"10", "123456", "####0", "123456", 10},
      {"10.2", "abc", "", "abc", 10},
  };
  for (const auto& c : cases) {
    printing::PrintOutArgs a = at(20, 30, c.size, c.value);
    a.Format = QString::fromUtf8(c.format);
    a.RandLinks = 3;
    a.RandOben = 4;
    printing::PrintOut(a);
    const QString text = QString::fromUtf8(c.expected);
    // Measured after printing, while the recorder still has the font PrintOut selected.
    const double width = recorder().TextWidth(text);
    // Margin, position and field width add up to the right edge, and the text width is taken off:
    // for 10 cells the edge is 3 + 20 + 21.2 = 44.2 mm. The line is at 4 + 30 = 34 mm.
    expectLastAt(text, 3 + 20 + 2.12 * c.cells - width, 34, 0);
  }
}

TEST_F(PrintOutTest, WithoutAFormatTheDataFontIsUsed) {
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QStringLiteral("Font_Name"), QStringLiteral("Courier New"));
  // A stored size of 0 is not usable and has to come out as 10 points.
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QStringLiteral("Font_Size"), QStringLiteral("0"));
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QStringLiteral("Font_Bold"), QStringLiteral("-1"));
  printing::PrintOut(at(20, 30, "4", "12"));
  EXPECT_EQ(recorder().FontName(), QStringLiteral("Courier New"));
  EXPECT_EQ(recorder().FontSize(), 10);
  EXPECT_TRUE(recorder().texts().back().bold);
}

TEST_F(PrintOutTest, SizeZeroPrintsTheTextAsItIsAndTheFactorsScaleThePosition) {
  // Positions are multiplied by the factor over 1.28, so 126 becomes 125.
  core::runState().gDrMultX = 1.28 * 125 / 126;
  core::runState().gDrMultY = 1.28 * 125 / 126;
  printing::PrintOutArgs a = at(126, 126, "0", "1234.5");
  a.RandLinks = 5;
  a.OffsetX = 1.5;
  printing::PrintOut(a);
  // Margin and offset are added after scaling: 5 + 1.5 + 125 = 131.5 mm. Size "0" also leaves
  // 1234.5 without separator or padding.
  expectLastAt(QStringLiteral("1234.5"), 5 + 1.5 + 125, 125, 0);
}

TEST_F(PrintOutTest, RotationCasesTurnThePosition) {
  const double a = 4;
  const double b = 7;
  // Input is always X 20, Y 30. Case 1 swaps the axes and gives 30 and 8 + 297 - 20 = 285; the
  // cases 0, 4 and 7 leave the position alone.
  const struct {
    std::int16_t rotationCase;
    double x, y;
  } cases[] = {
      {1, 30, 2 * a + 297 - 20}, {2, 2 * b + 210 - 30, 20}, {3, 2 * b + 297 - 30, 20},  {5, -b + 210 + 30, a + 297 - (20 - 210)},
      {6, 30, b + 190},          {7, 20, 30},               {8, 30 - 210, 2 * b + 420 - 20}, {0, 20, 30},
      {4, 20, 30},
  };
  for (const auto& c : cases) {
    forms::printRun().gRotationCase = c.rotationCase;
    // The angle is taken from here in every case, also where the position is not turned.
    forms::printRun().gEscapement = 900;
    printing::PrintOutArgs args = at(20, 30, "0", "R");
    args.SheetA = a;
    args.SheetB = b;
    // Several results lie outside the area, such as y 491 in case 5 or x -180 in case 8, and would
    // otherwise bring up the margin warning.
    args.NoCheck = true;
    printing::PrintOut(args);
    SCOPED_TRACE(c.rotationCase);
    expectLastAt(QStringLiteral("R"), c.x, c.y, 900);
  }
}

TEST_F(PrintOutTest, InnerSidesTurnedBy180Degrees) {
  forms::PrintRun& run = forms::printRun();
  run.gTurn180 = true;
  run.gPageTurned180 = true;
  // Both coordinates are mirrored at the sheet's extent, which depends on paper, orientation and
  // sheet position: on A4, 20 and 30 become 277 and 180. On A3 with sheet position 1 the second
  // extent is 630, giving 600.
  const struct {
    std::int16_t paper;
    std::int16_t orientation;
    std::int16_t sheetPos;
    double x, y;
  } cases[] = {
      {platform::PaperA4, 1, 0, 297 - 20, 210 - 30},
      {platform::PaperA3, 1, 2, 297 - 20, 210 - 30},
      {platform::PaperA3, 1, 1, 297 - 20, 630 - 30},
      {platform::PaperA3, 2, 0, 420 - 20, 297 - 30},
  };
  for (const auto& c : cases) {
    recorder().setPaperSize(c.paper);
    recorder().setOrientation(c.orientation);
    run.gA3SheetPos = c.sheetPos;
    printing::PrintOutArgs args = at(20, 30, "0", "T");
    // The limits are raised because mirrored positions such as y 600 exceed the usual area.
    args.MaxX = 1000;
    args.MaxY = 1000;
    printing::PrintOut(args);
    SCOPED_TRACE(c.x);
    // Angles are in tenths of a degree, so 1800 is the half turn.
    expectLastAt(QStringLiteral("T"), c.x, c.y, 1800);
  }
}

TEST_F(PrintOutTest, OutsideThePrintableAreaAsksUntilTheUserDeclines) {
  const struct {
    std::int16_t language;
    const char* title;
    const char* start;
  } languages[] = {
      {1, "Formular-Ausdruck", "Das Feld mit dem Inhalt ( 99 ) liegt nicht mehr"},
      {2, "Impression formulaire", "Le champ dont le contenu est ( 99 )"},
      {3, "Stampa modulo", " Il campo contenente ( 99 )"},
  };
  for (const auto& l : languages) {
    // Declining in the previous pass switched the warning off, so it is switched on again for each
    // language.
    forms::printRun().gNoMarginWarning = false;
    core::gProjekt().Sprachwahl = l.language;
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {7};
    // The text starts inside the area at 199 mm but runs past 200, so its end is what counts here.
    printing::PrintOut(at(199, 30, "0", "99"));
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(dialogs().msgBoxes[0].title, QString::fromUtf8(l.title));
    EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(QString::fromUtf8(l.start))) << dialogs().msgBoxes[0].text.toStdString();
    // The && marker in the message must have been replaced.
    EXPECT_FALSE(dialogs().msgBoxes[0].text.contains(QStringLiteral("&&")));
    EXPECT_EQ(dialogs().msgBoxes[0].style, 4 + 48 + 256);
    EXPECT_TRUE(forms::printRun().gNoMarginWarning);
    // Declining stops further warnings, not the printing: the text is drawn all the same.
    EXPECT_EQ(recorder().texts().back().text, QStringLiteral("99"));
  }
  const int beeps = dialogs().beeps;
  // This lies below the limit of 287, yet neither box nor beep follows, since the last answer
  // above turned warnings off.
  printing::PrintOut(at(10, 290, "0", "98"));
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().beeps, beeps);

  forms::printRun().gNoMarginWarning = false;
  dialogs().msgBoxAnswers = {6};
  printing::PrintOut(at(199, 30, "0", "97"));
  // A blank text outside the area opens no box: the two prints add two beeps but a single message.
  printing::PrintOut(at(199, 30, "0", "   "));
  EXPECT_FALSE(forms::printRun().gNoMarginWarning);
  EXPECT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(dialogs().beeps, beeps + 2);
}

// The quick answer from the font's widest glyph never differs from the measured one, also
// just before and after the edge and for characters outside the font's Latin-1 glyphs.
TEST_F(PrintOutTest, WhetherATextEndsBeforeTheEdgeIsAnsweredAsMeasured) {
  const platform::Printer& p = recorder();
  for (const char* utf8 : {"99", "WWWWWWWW", "iiiiiiii", "Ölberg SA", "€ 100", "漢字", ""}) {
    const QString text = QString::fromUtf8(utf8);
    const double width = p.TextWidth(text);
    // The two middle positions put the end 0.01 mm before and after the edge. For the empty text
    // the width is 0, so they are 199.99 and 200.01.
    for (const double x : {0.0, 100.0, 200.0 - width - 0.01, 200.0 - width + 0.01, 199.0})
      EXPECT_EQ(p.TextEndsBefore(text, x, 200), x + width < 200) << utf8 << ' ' << x;
  }
}

TEST_F(PrintOutTest, APrinterErrorOffersRetryAndCancel) {
  // A capability of 0 makes the calculation in PrintOut fail with error 11, the number shown in
  // the box.
  shell::setPrinterCapability([](std::int32_t) { return 0; });
  dialogs().msgBoxAnswers = {4};
  printing::PrintOut(at(20, 30, "0", "5"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(QStringLiteral("Fehler beim Ausdruck (Error Nr.: 11) ")));
  EXPECT_TRUE(dialogs().msgBoxes[0].text.endsWith(QStringLiteral("\r\n5")));
  EXPECT_EQ(dialogs().msgBoxes[0].style, 5 + 64 + 256);
  EXPECT_EQ(recorder().texts().size(), 1u);  // Retry goes on with the text output

  dialogs().msgBoxAnswers = {2};
  printing::PrintOut(at(20, 30, "0", "6"));
  // Cancel gives up this text, so the count stays at the one drawn after Retry.
  EXPECT_EQ(recorder().texts().size(), 1u);
  // The replacement outlives the test, so it is removed for the tests that follow.
  shell::setPrinterCapability({});
}

// Four digits need 8 of 10 cells and get a blank between them, six would need 12 and get none.
// With size "8.2" the limit lies between three and four digits before the point; an empty value
// yields the blank even for size 0.
TEST(PadForWidth, BlankWhenTheDigitsFitEverySecondCell) {
  const struct {
    const char* value;
    const char* size;
    const char* expected;
  } cases[] = {
      {"1234", "10", " "}, {"123456", "10", ""}, {"12.0", "8.0", " "}, {"1234.5", "8.2", ""}, {"123.4", "8.2", " "}, {"12345.6", "8.2", ""}, {"", "0", " "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(printing::PadForWidth(QString::fromUtf8(c.value), QString::fromUtf8(c.size)), QString::fromUtf8(c.expected)) << c.value;
}

}  // namespace
}  // namespace printing_tests
