/*
 * Checks the arithmetic behind the drawing with fixed numbers: rectangles and page turns, font
 * heights, spreading of letters and blanks, pen widths, bold runs and colours. Nearly all of it
 * calls plain functions whose results follow from their arguments. The page turn is the exception,
 * as it reads the print run and the installed printer, so its test sets up and resets both.
 */
#include "forms/DrawMetrics.h"
#include "forms/PrintRun.h"
#include "forms/Rotate.h"
#include "forms/WinColor.h"
#include "tests/support/DruckerStub.h"

#include <gtest/gtest.h>

#include <QImage>

#include <vector>

using forms::DeviceRect;
using forms::PageTurn;
using forms::RotateInput;

namespace {

// A field of 40 by 5 mm at X 20 and Y 100. A position is scaled by m, reduced by the shift and
// then multiplied by k, the pixels per millimetre.
RotateInput field(double m, double sx, double sy, double k, bool rotate = false, bool clockwise = false) {
  RotateInput in;
  in.X = 20;
  in.X2 = 60;
  in.Y = 100;
  in.Y2 = 105;
  in.m = m;
  in.shiftX = sx;
  in.shiftY = sy;
  in.k = k;
  in.bolRotate = rotate;
  in.bolClockWise = clockwise;
  return in;
}

}  // namespace

TEST(Rotate, TextsRoundEachCornerAndFieldsKeepTheirPixelSize) {
  const PageTurn none;
  // Left is (20 * 1.5 - 10) * 3.7795 = 75.6. Texts round it to 76, fields cut it to 75. Fields
  // then add their cut size, 40 * 1.5 * 3.7795 = 226.8, so 75 + 226 = 301; since the size does not
  // depend on the position, a field keeps it wherever it lies.
  EXPECT_EQ(forms::RotateTexte(field(1.5, 10, 50, 3.7795), none), (DeviceRect{76, 378, 302, 406}));
  EXPECT_EQ(forms::RotateEingaben(field(1.5, 10, 50, 3.7795), none), (DeviceRect{75, 377, 301, 405}));
  // The same field further down keeps its pixel size.
  RotateInput lower = field(1.5, 10, 50, 3.7795);
  lower.Y += 33.3;
  lower.Y2 += 33.3;
  const DeviceRect moved = forms::RotateEingaben(lower, none);
  EXPECT_EQ(moved.bottom - moved.top, 28);
  EXPECT_EQ(moved.right - moved.left, 226);
}

TEST(Rotate, TurnsByNinetyDegreesEitherWayAndBy180) {
  PageTurn turn;
  turn.H = 200;
  // Clockwise, x comes from H - Y, (200 - 100) * 2 = 200, and y from X2, 60 * 2 = 120. Fields
  // leave the corners in turned order, with left greater than right; texts sort them, as the third
  // check shows.
  EXPECT_EQ(forms::RotateEingaben(field(1, 0, 0, 2, true, true), turn), (DeviceRect{200, 120, 190, 40}));
  EXPECT_EQ(forms::RotateEingaben(field(1, 0, 0, 2, true, false), turn), (DeviceRect{200, 280, 280, 360}));
  EXPECT_EQ(forms::RotateTexte(field(1, 0, 0, 2, true, true), turn), (DeviceRect{190, 40, 200, 120}));

  PageTurn inner;
  inner.turn180 = true;
  inner.W = 420;
  inner.V = 297;
  // By 180 degrees each edge is taken from the far side: left is 420 - 60 = 360 and top is 297 -
  // 105 = 192.
  EXPECT_EQ(forms::RotateTexte(field(1, 0, 0, 1), inner), (DeviceRect{360, 192, 400, 197}));
  const forms::DeviceRectF line = forms::RotateLinie(field(1, 0, 0, 1), inner);
  EXPECT_FLOAT_EQ(line.left, 360);
  EXPECT_FLOAT_EQ(line.bottom, 197);
}

TEST(Rotate, ThePrintRunGivesTheShorterPrintableSideAndTheTurnOnlyOnInnerSides) {
  forms::resetPrintRun();
  EXPECT_DOUBLE_EQ(forms::currentPageTurn().H, 0);  // no page printer
  testing_support::DruckerStub& printer = testing_support::installDruckerStub();
  printer.printableWidth = 190;
  printer.printableHeight = 280;
  // Asking for the turn is not enough; it takes effect once gPageTurned180 marks the current page
  // as well.
  forms::printRun().gTurn180 = true;
  EXPECT_DOUBLE_EQ(forms::currentPageTurn().H, 190);
  EXPECT_FALSE(forms::currentPageTurn().turn180);
  forms::printRun().gPageTurned180 = true;
  EXPECT_TRUE(forms::currentPageTurn().turn180);
  core::resetDrucker();
  forms::resetPrintRun();
}

TEST(FontHeight, TextsAndFieldsOnScreenAndOnPaper) {
  EXPECT_DOUBLE_EQ(forms::DeviceFactor(96), 3.7795);
  struct Case {
    double m;
    std::int32_t height;
  };
  // Negative heights follow the Windows convention for character height. 10 points at 96 dpi are
  // 13.3 px, hence -13, but the height does not grow in proportion to the zoom: 1.5 gives -18, not
  // -20.
  for (const Case& c : {Case{1, -13}, Case{1.2, -15}, Case{1.25, -16}, Case{1.5, -18}})
    EXPECT_EQ(forms::TexteLfHeight(10, c.m, true, 0, 96), c.height) << c.m;
  EXPECT_EQ(forms::TexteLfHeight(10, 1.5, false, 1, 600), -91);
  EXPECT_EQ(forms::EingabenLfHeight(7.5, 1.5, true, 96), -16);
  EXPECT_EQ(forms::EingabenLfHeight(7.5, 1.5, false, 96), -11);
}

TEST(Spreading, StretchAndCompressFollowTheRemainderRule) {
  std::vector<std::int32_t> advances(5, 10);
  // The last letter has no gap after it, so 8 is shared by 4 letters, 2 each.
  forms::StretchAdvances(advances, 8, 1);
  EXPECT_EQ(advances, (std::vector<std::int32_t>{12, 12, 12, 12, 10}));

  advances.assign(5, 10);
  // 3 is less than the 4 gaps, so all of it is remainder. With n = 5 and r = 3 the rule reaches
  // the even positions 0 and 2 and no odd one, so 2 of the 3 pixels are given out.
  forms::StretchAdvances(advances, 3, 1);
  EXPECT_EQ(advances, (std::vector<std::int32_t>{11, 10, 11, 10, 10}));

  advances.assign(5, 10);
  forms::CompressAdvances(advances, 7, 1);
  // 1 from each, the remainder 2 at positions 0 and 2.
  EXPECT_EQ(advances, (std::vector<std::int32_t>{8, 9, 8, 9, 9}));

  // Remainder above half the run: even positions up to n - 2 and odd ones up to 2r - n - 1.
  advances.assign(6, 0);
  forms::SpreadRemainder(advances, 5, 1);
  // n = 6 and r = 5: even positions up to 4, odd ones up to 2 * 5 - 6 - 1 = 3.
  EXPECT_EQ(advances, (std::vector<std::int32_t>{1, 1, 1, 1, 1, 0}));

  // A single letter has no gap to widen and keeps its width.
  advances.assign(1, 10);
  forms::StretchAdvances(advances, 4, 1);
  EXPECT_EQ(advances, (std::vector<std::int32_t>{10}));
}

TEST(Spreading, BlankFillingByAlignment) {
  // Centred blanks are halved and rounded for both sides alike, so the sum can differ from the
  // input: 1.5 becomes 2 and 2, 0.5 becomes 0 and 0.
  EXPECT_EQ(forms::FillBlanks(1, 3), (forms::BlankFill{2, 2}));
  EXPECT_EQ(forms::FillBlanks(1, 1), (forms::BlankFill{0, 0}));
  EXPECT_EQ(forms::FillBlanks(0, 3), (forms::BlankFill{0, 3}));
  EXPECT_EQ(forms::FillBlanks(2, 3), (forms::BlankFill{3, 0}));
}

TEST(PenWidth, ThinLinesAreOnePixelAndAComputedZeroKeepsThePen) {
  const double p = forms::PointsToPixels(96);
  // Widths are hundredths of a point. 20 would be 0.27 px but counts as a thin line and gets 1; 30
  // at zoom 0.2 comes to 0.08 and yields no width at all.
  EXPECT_EQ(forms::PenWidth(20, 1, p), 1);
  EXPECT_EQ(forms::PenWidth(100, 1.5, p), 2);
  EXPECT_EQ(forms::PenWidth(200, 1, p), 3);
  EXPECT_EQ(forms::PenWidth(30, 0.2, p), std::nullopt);
}

TEST(Runs, LightBelow125PercentOnScreenElseAlternating) {
  EXPECT_FALSE(forms::RunIsBold(true, 1, true, 0));
  EXPECT_FALSE(forms::RunIsBold(true, 1.2, true, 1));
  // The third argument tells whether the even runs are the bold ones; with false, on paper, the
  // odd ones are.
  EXPECT_TRUE(forms::RunIsBold(true, 1.25, true, 0));
  EXPECT_FALSE(forms::RunIsBold(true, 1.25, true, 1));
  EXPECT_TRUE(forms::RunIsBold(false, 1, false, 1));
  EXPECT_FALSE(forms::RunIsBold(false, 1, false, 2));
  // Numbers stand in columns of five characters, in pairs of start and length: 1 and 5, then 6 and
  // 12.
  const auto runs = forms::ParseTextRuns(QStringLiteral("    1    5    6   12"));
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].start, 6);
  EXPECT_EQ(runs[1].length, 12);
}

TEST(Colours, WindowsValuesAndGreyInMonochrome) {
  // 16378322 is 0xF9E9D2: the low byte D2 is red 210, E9 is green 233 and F9 is blue 249.
  EXPECT_EQ(forms::WinColor(16378322), QColor(210, 233, 249));
  EXPECT_EQ(forms::WinColor(0xFF0000), QColor(0, 0, 255));
  struct Case {
    std::int32_t colour;
    int grey;
  };
  // Grey is 0.299 red + 0.587 green + 0.114 blue, rounded: for 100, 150, 200 that is 29.9 + 88.05
  // + 22.8 = 140.75, so 141. Pictures must give the same values, as checked at the end.
  for (const Case& c : {Case{0x0000FF, 76}, Case{0xFF0000, 29}, Case{0x00FF00, 150}, Case{forms::WinRGB(100, 150, 200), 141}})
    EXPECT_EQ(forms::GreyColour(c.colour, QStringLiteral("LINE"), 1), forms::WinRGB(c.grey, c.grey, c.grey)) << c.colour;
  EXPECT_EQ(forms::GreyColour(0xFFFFFF, QStringLiteral("TEXT"), 1), 0xFFFFFF);
  EXPECT_EQ(forms::GreyColour(0, QStringLiteral("TEXT"), 1), 0);
  // Mode 2 keeps the colour.
  EXPECT_EQ(forms::GreyColour(0x0000FF, QStringLiteral("TEXT"), 2), 0x0000FF);

  QImage picture(2, 1, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(255, 0, 0));
  picture.setPixel(1, 0, qRgb(100, 150, 200));
  const QImage grey = forms::PictureToGrey(picture);
  EXPECT_EQ(grey.pixel(0, 0), qRgb(76, 76, 76));
  EXPECT_EQ(grey.pixel(1, 0), qRgb(141, 141, 141));
}
