/*
 * Draws single form elements into images and checks the result by looking at pixels. Positions are
 * given in millimetres and the image's resolution turns them into pixels, so the expected places
 * follow from 96 dpi for the screen and 600 dpi for paper. The tests count colours or measure the
 * inked area with some slack, because glyph shapes and antialiasing depend on the fonts at hand.
 * They also check what drawing writes back into an element. The print run is shared state, which
 * the fixture resets around each test.
 */
#include "forms/ElementDrawing.h"

#include "forms/Eingaben.h"
#include "forms/Linie.h"
#include "forms/Oval.h"
#include "forms/PrintRun.h"
#include "forms/Texte.h"
#include "forms/WinColor.h"
#include "tests/support/DruckerStub.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

// 96 dpi, which makes 3.78 px per millimetre: 10 mm lie at 37.8 px.
constexpr int kScreenDotsPerMeter = 3780;
// 600 dpi, or 23.6 px per millimetre.
constexpr int kPrinterDotsPerMeter = 23622;

// The resolution is set before a painter opens the image, since the drawing takes its dpi from the
// painter's device. RGB32 keeps alpha at 255, so pixels compare equal to qRgb values.
QImage page(int widthPx, int heightPx, int dotsPerMeter) {
  QImage image(widthPx, heightPx, QImage::Format_RGB32);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  return image;
}

// A visible field from 10 to 60 mm across and 10 to 15 mm down. Fontcolor 0xFF0000 is blue, as
// Windows colours hold blue in the high byte. ClientX and ClientY are the end of the visible area
// in millimetres; 200 lies beyond the field, so it is not skipped.
forms::Eingaben field(const QString& name, std::int32_t backColor, const QString& value) {
  forms::Eingaben f;
  f.Name = name;
  f.X = 10;
  f.Y = 10;
  f.X2 = 60;
  f.Y2 = 15;
  f.Visible = -1;
  f.FontSize = 10;
  f.BackColor = backColor;
  f.Fontcolor = 0xFF0000;
  f.HAlign = 0;
  f.Text = value;
  f.ClientX = 200;
  f.ClientY = 200;
  return f;
}

// Counts exact matches, so half-covered pixels at the edge of a glyph are left out. The area must
// lie inside the image; bottom() and right() of a QRect are still part of it, hence the <=.
int countPixels(const QImage& image, const QRect& area, QRgb colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) == colour) ++count;
  return count;
}

// Text pixels of blue text, antialiased over any light background.
int countBlue(const QImage& image, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      // Blue over a light band keeps its blue part high while red and green fall with the
      // coverage. Over white, 60 percent coverage gives red 102 and counts, 50 percent gives 128
      // and does not; the bare bands, with red at 210 or 192, never count.
      if (qBlue(p) > 200 && qRed(p) < 120 && qGreen(p) < 120) ++count;
    }
  return count;
}

int countNonWhite(const QImage& image) { return image.width() * image.height() - countPixels(image, image.rect(), qRgb(255, 255, 255)); }

// A 10-point Arial text in its box, in millimetres.
forms::Texte boxedText(double x, double y, double x2, double y2, const QString& value) {
  forms::Texte t;
  t.X = x;
  t.Y = y;
  t.X2 = x2;
  t.Y2 = y2;
  t.FontName = QStringLiteral("Arial");
  t.FontSize = 10;
  t.Letterspacing = 1;
  t.ClientX = 200;
  t.ClientY = 200;
  t.Text = value;
  return t;
}

// The smallest rectangle holding every pixel that is not white; empty on a white image.
QRect inkExtent(const QImage& image) {
  // Starts as a null rectangle, which leaves the other side unchanged when united, so the first
  // inked pixel sets the extent.
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
  return ink;
}

}  // namespace

class ElementDrawing : public testing::Test {
 protected:
  // The print run outlives a test, so it is reset before, against leftovers, and after, for the
  // tests that follow.
  void SetUp() override { forms::resetPrintRun(); }
  void TearDown() override { forms::resetPrintRun(); }

  // The device keeps a bare pointer, so the painter must live as long as the device is used. Tests
  // that print switch onScreen off themselves.
  forms::DrawDevice screen(QPainter& painter) {
    forms::DrawDevice d;
    d.painter = &painter;
    d.dpiY = painter.device()->logicalDpiY();
    return d;
  }
};

TEST_F(ElementDrawing, FieldBandsOnScreenAreLightBlueOrGreyWithBlueText) {
  struct Case {
    const char* name;
    std::int32_t back;
    QRgb band;
  };
  for (const Case& c : {Case{"VA", forms::Eingaben::kInputBlue, qRgb(210, 233, 249)},
                        Case{"VR", forms::Eingaben::kComputedGrey, qRgb(192, 192, 192)}}) {
    QImage image = page(300, 100, kScreenDotsPerMeter);
    QPainter painter(&image);
    forms::Eingaben f = field(QString::fromLatin1(c.name), c.back, QStringLiteral("Muster"));
    ASSERT_TRUE(forms::DrawEingaben(f, screen(painter), 0, QString()));
    painter.end();
    // The band starts at the field's top (10 mm = 37 px) and is one font cell high.
    EXPECT_EQ(image.pixel(200, 39), c.band) << c.name;
    EXPECT_GT(countBlue(image, image.rect()), 20) << c.name;
    // At least one pixel must be pure blue, which rules out a text in a merely similar colour.
    EXPECT_GT(countPixels(image, image.rect(), qRgb(0, 0, 255)), 0) << c.name;
    // Outside the field nothing is painted.
    EXPECT_EQ(image.pixel(20, 80), qRgb(255, 255, 255));
  }
}

// Both calls return true: having nothing to draw is no failure. Drawing changes the element
// itself, as an empty Text becomes one blank and a FontSize of 0 becomes 10. The final count finds
// no blue, which the hidden "X" would have left.
TEST_F(ElementDrawing, AnEmptyFieldBecomesABlankAndAHiddenOneIsNotDrawn) {
  QImage image = page(300, 100, kScreenDotsPerMeter);
  QPainter painter(&image);
  forms::Eingaben hidden = field(QStringLiteral("VA"), forms::Eingaben::kInputBlue, QStringLiteral("X"));
  hidden.Visible = 0;
  EXPECT_TRUE(forms::DrawEingaben(hidden, screen(painter), 0, QString()));
  forms::Eingaben empty = field(QStringLiteral("VA"), forms::Eingaben::kInputBlue, QString());
  empty.FontSize = 0;
  EXPECT_TRUE(forms::DrawEingaben(empty, screen(painter), 0, QString()));
  painter.end();
  EXPECT_EQ(empty.Text, QStringLiteral(" "));
  EXPECT_EQ(empty.FontSize, 10);
  EXPECT_EQ(countPixels(image, image.rect(), qRgb(0, 0, 255)), 0);
}

TEST_F(ElementDrawing, ElementsOutsideTheVisibleAreaAreSkippedUnlessTurned) {
  QImage image = page(300, 100, kScreenDotsPerMeter);
  QPainter painter(&image);
  // The visible area ends at 5 mm; the elements start at 10 mm.
  forms::Texte text;
  text.X = 10;
  text.X2 = 60;
  text.Y = 10;
  text.Y2 = 15;
  text.FontName = QStringLiteral("Arial");
  // A size of 0 serves as a probe: drawing that gets as far as the font replaces it with 10, so a
  // size that is still 0 shows that the element was skipped earlier.
  text.FontSize = 0;
  text.Letterspacing = 1;
  text.Fontcolor = 0xFF0000;
  text.Text = QStringLiteral("Gewinn");
  text.ClientX = 5;
  text.ClientY = 5;
  EXPECT_TRUE(forms::DrawTexte(text, screen(painter)));
  EXPECT_EQ(text.FontSize, 0) << "no font is made for a text that is not seen";

  forms::Eingaben f = field(QStringLiteral("VA"), forms::Eingaben::kInputBlue, QStringLiteral("Muster"));
  f.FontSize = 0;
  f.ClientX = 5;
  f.ClientY = 5;
  EXPECT_TRUE(forms::DrawEingaben(f, screen(painter), 0, QString()));
  EXPECT_EQ(f.FontSize, 0);
  painter.end();
  EXPECT_EQ(countNonWhite(image), 0);

  // A turned text may reach into the area, so its font is made.
  text.Escapement = 900;
  QPainter again(&image);
  EXPECT_TRUE(forms::DrawTexte(text, screen(again)));
  again.end();
  EXPECT_EQ(text.FontSize, 10);
}

TEST_F(ElementDrawing, ACheckBoxTickShowsAsAGlyph) {
  QImage image = page(300, 100, kScreenDotsPerMeter);
  QPainter painter(&image);
  // Character 252 is the tick in Wingdings but a letter in ordinary fonts. Whatever glyph is drawn
  // for it, Text must still hold 252 afterwards, as the last check shows.
  forms::Eingaben box = field(QStringLiteral("VA"), -1, QString(QChar(252)));
  box.FontName = QStringLiteral("Wingdings");
  box.X2 = 15;
  ASSERT_TRUE(forms::DrawEingaben(box, screen(painter), 0, QString()));
  painter.end();
  EXPECT_GT(countBlue(image, QRect(37, 37, 20, 20)), 5);
  EXPECT_EQ(box.Text, QString(QChar(252)));
}

// A check box fills its whole square with its band and a frame, ticked or not, where the cell
// of its one blank alone would be a sliver; the tick stands in the middle.
TEST_F(ElementDrawing, ACheckBoxOnTheScreenIsAWholeBox) {
  for (const QString& value : {QString(), QString(QChar(252))}) {
    SCOPED_TRACE(value.isEmpty() ? "empty" : "ticked");
    QImage image = page(300, 100, kScreenDotsPerMeter);
    QPainter painter(&image);
    forms::Eingaben box = field(QStringLiteral("VA"), forms::Eingaben::kInputBlue, value);
    box.Defaults = QStringLiteral("#C1,C1");
    box.FontName = QStringLiteral("Wingdings");
    box.X2 = 15;  // 10 to 15 mm square: 37 to 55 px
    ASSERT_TRUE(forms::DrawEingaben(box, screen(painter), 0, QString()));
    painter.end();
    const QRgb band = qRgb(210, 233, 249);
    // The four points lie 2 px inside the corners of the 37 to 55 px square, past the frame, so a
    // band as narrow as one blank would miss the right-hand ones.
    for (const QPoint at : {QPoint(39, 39), QPoint(53, 39), QPoint(39, 53), QPoint(53, 53)})
      EXPECT_EQ(image.pixel(at), band) << at.x() << "," << at.y();
    EXPECT_EQ(image.pixel(37, 47), qRgb(128, 128, 128)) << "the frame at its left";
    EXPECT_EQ(image.pixel(60, 47), qRgb(255, 255, 255)) << "nothing beyond the box";
    // Compares two truths: a ticked box must have more than 5 blue pixels in its middle and an
    // empty one must not. The area leaves out the border, so a tick pushed into a corner fails.
    EXPECT_EQ(countBlue(image, QRect(42, 42, 11, 11)) > 5, !value.isEmpty());
  }
}

TEST_F(ElementDrawing, PrintedFieldsAreBlackOnTransparentAndRotationIsNotStored) {
  QImage image = page(1600, 1600, kPrinterDotsPerMeter);
  QPainter painter(&image);
  forms::DrawDevice device = screen(painter);
  // On paper the same field has no band and its text is black, although BackColor and Fontcolor
  // are set.
  device.onScreen = false;
  forms::Eingaben f = field(QStringLiteral("VA"), forms::Eingaben::kInputBlue, QStringLiteral("Muster"));
  f.FontSize = 12;
  ASSERT_TRUE(forms::DrawEingaben(f, device, 0, QStringLiteral("PRINTER")));
  painter.end();
  EXPECT_EQ(countPixels(image, image.rect(), qRgb(210, 233, 249)), 0);
  EXPECT_EQ(countPixels(image, image.rect(), qRgb(0, 0, 255)), 0);
  EXPECT_GT(countPixels(image, image.rect(), qRgb(0, 0, 0)), 100);
  // The element keeps its own size; printing uses 10 as a local.
  EXPECT_EQ(f.FontSize, 12);

  testing_support::DruckerStub& printer = testing_support::installDruckerStub();
  printer.printableWidth = 100;
  printer.printableHeight = 277;
  // Has to run while the stub is installed, because the side length comes from the page printer:
  // the shorter of 100 and 277, so H is 100. The device keeps the result after resetDrucker.
  device.turn = forms::currentPageTurn();
  core::resetDrucker();
  device.bolRotate = true;
  forms::Texte t;
  t.X = 20;
  t.Y = 20;
  t.X2 = 80;
  t.Y2 = 26;
  t.FontName = QStringLiteral("Arial");
  t.FontSize = 10;
  t.Text = QStringLiteral("Gedreht");
  t.Letterspacing = 1;
  t.Fontcolor = 0x0000FF;
  t.ClientX = 300;
  t.ClientY = 300;
  device.colorMode = 1;
  QImage first = page(2000, 2000, kPrinterDotsPerMeter);
  QImage second = page(2000, 2000, kPrinterDotsPerMeter);
  // The same element is drawn on two equal pages. A turn stored in the element would be applied
  // again the second time, and the pages would differ.
  for (QImage* target : {&first, &second}) {
    QPainter p(target);
    device.painter = &p;
    ASSERT_TRUE(forms::DrawTexte(t, device));
  }
  EXPECT_EQ(t.Escapement, 0);
  EXPECT_EQ(first, second);
  // Without this check two blank pages would pass as equal.
  EXPECT_GT(countNonWhite(first), 50);
  // Red text prints in its grey in monochrome mode.
  EXPECT_EQ(countPixels(first, first.rect(), qRgb(255, 0, 0)), 0);
  // 76 is the grey of pure red: 0.299 * 255 = 76.2.
  EXPECT_GT(countPixels(first, first.rect(), qRgb(76, 76, 76)), 10);
  // Turned counter-clockwise the text reads upwards inside its turned box (x 20..26 mm).
  int first_x = first.width();
  for (int y = 0; y < first.height(); ++y)
    for (int x = 0; x < first.width(); ++x)
      if (first.pixel(x, y) != qRgb(255, 255, 255)) first_x = std::min(first_x, x);
  // The box's 20 mm edge lies at 472 px; 460 leaves 12 px for glyphs that reach over it. The upper
  // limit takes 24 px per millimetre for the 26 mm edge and adds 50.
  EXPECT_GE(first_x, 460);
  EXPECT_LE(first_x, 26 * 24 + 50);
}

// Two reasons to draw nothing, both reported as success: first the text starts at 10 mm while the
// area ends at 5, then it lies inside the area but holds only blanks.
TEST_F(ElementDrawing, TextsOutsideTheAreaAndEmptyTextsDrawNothing) {
  QImage image = page(300, 100, kScreenDotsPerMeter);
  QPainter painter(&image);
  forms::Texte t;
  t.X = 10;
  t.Y = 10;
  t.X2 = 50;
  t.Y2 = 15;
  t.FontName = QStringLiteral("Arial");
  t.FontSize = 10;
  t.Letterspacing = 1;
  t.ClientX = 5;
  t.ClientY = 5;
  t.Text = QStringLiteral("Weit weg");
  EXPECT_TRUE(forms::DrawTexte(t, screen(painter)));
  t.ClientX = 200;
  t.ClientY = 200;
  t.Text = QStringLiteral("   ");
  EXPECT_TRUE(forms::DrawTexte(t, screen(painter)));
  painter.end();
  EXPECT_EQ(countNonWhite(image), 0);
}

TEST_F(ElementDrawing, TextsAlignInsideTheirBox) {
  // The box runs from 10 mm (38 px) to 90 mm (340 px) across the screen page and from 10 mm
  // (38 px) to 40 mm (151 px) down it; each case checks the side its alignment names.
  struct Case {
    int halign;
    int valign;
    // A box ending at 16 mm tests the alignment across, one ending at 40 mm the alignment down;
    // the distance below is chosen by this value.
    double y2;
  } cases[] = {{0, 0, 16}, {1, 0, 16}, {2, 0, 16}, {0, 0, 40}, {0, 1, 40}, {0, 2, 40}};
  for (const Case& c : cases) {
    QImage image = page(400, 200, kScreenDotsPerMeter);
    QPainter painter(&image);
    forms::Texte t = boxedText(10, 10, 90, c.y2, QStringLiteral("Mitte"));
    t.HAlign = c.halign;
    t.VAlign = c.valign;
    ASSERT_TRUE(forms::DrawTexte(t, screen(painter)));
    painter.end();
    const QRect ink = inkExtent(image);
    ASSERT_FALSE(ink.isEmpty()) << c.halign << c.valign;
    const bool across = c.y2 < 20;
    // Distance of the ink from where it should be. Across, that is the left edge at 38, the middle
    // at 189 or the right edge at 340; down, it is 38, 94 or 151. Centred ink is measured as an
    // absolute distance, so it may lie off to either side.
    const int distance = across ? (c.halign == 0   ? ink.left() - 38
                                   : c.halign == 1 ? std::abs(ink.center().x() - (38 + 340) / 2)
                                                   : std::abs(ink.right() - 340))
                                : (c.valign == 0   ? ink.top() - 38
                                   : c.valign == 1 ? std::abs(ink.center().y() - (38 + 151) / 2)
                                                   : 151 - ink.bottom());
    // Across, a glyph may reach up to 6 px over the left edge. Down, a negative distance means ink
    // above or below the box and fails for top and bottom alignment.
    EXPECT_GE(distance, across ? -6 : 0) << c.halign << c.valign << " " << ink.left() << "," << ink.top() << " " << ink.right()
                                         << "," << ink.bottom();
    EXPECT_LT(distance, across ? 6 : 8) << c.halign << c.valign << " " << ink.left() << "," << ink.top() << " " << ink.right()
                                        << "," << ink.bottom();
  }
}

TEST_F(ElementDrawing, ThinLinesAreOnePixelAndBoxesAndOvalsFill) {
  QImage image = page(400, 400, kScreenDotsPerMeter);
  QPainter painter(&image);
  forms::Linie line;
  line.X = 10;
  line.Y = 10;
  line.X2 = 90;
  line.Y2 = 10;
  line.setWidth(20);
  line.ClientX = 200;
  line.ClientY = 200;
  forms::DrawLinie(line, screen(painter), 1);
  forms::Linie box;
  box.shape = 1;
  box.X = 10;
  box.Y = 30;
  box.X2 = 40;
  box.Y2 = 50;
  box.setWidth(100);
  box.FillColor = forms::WinRGB(0, 200, 0);
  box.ClientX = 200;
  box.ClientY = 200;
  forms::DrawLinie(box, screen(painter), 1);
  forms::Oval oval;
  oval.X = 70;
  oval.Y = 70;
  oval.Radius = 10;
  oval.Ratio = 1;
  oval.FillColor = forms::WinRGB(200, 0, 0);
  oval.ClientX = 200;
  oval.ClientY = 200;
  // X and Y are the oval's centre: 70 mm is 265 px, and that pixel is checked for the fill below.
  forms::DrawOval(oval, screen(painter), 1);
  // The second call, with 7 instead of 1, must leave the fill in the centre as it is.
  forms::DrawOval(oval, screen(painter), 7);
  painter.end();
  int dark = 0;
  // Walks down one column across the line, which lies at 10 mm or about 38 px. Exactly one black
  // pixel means a pen one pixel wide and not smoothed over two rows.
  for (int y = 30; y < 45; ++y)
    if (image.pixel(150, y) == qRgb(0, 0, 0)) ++dark;
  EXPECT_EQ(dark, 1);
  // The middle of the box: 25 mm across is 95 px and 40 mm down is 151 px.
  EXPECT_EQ(image.pixel(95, 150), qRgb(0, 200, 0));
  EXPECT_EQ(image.pixel(265, 265), qRgb(200, 0, 0));
}
