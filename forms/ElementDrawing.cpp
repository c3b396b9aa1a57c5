/*
 * Draws texts, input fields, lines and ovals with a QPainter, on screen or on paper. Each draw
 * function takes the element's magnification, turns its box for the page and gives up early when
 * the box misses the client area; then it works out colours, fonts or pens in device pixels. Texts
 * and fields fit their character advances to the box and mostly end in writeGlyphs, which places
 * each glyph itself. The text functions also write defaults back into the element and report their
 * lower edge through KeepMaxCurrentY; lines and ovals leave their pen and brush on the painter.
 */
#include "forms/ElementDrawing.h"

#include "forms/DrawMetrics.h"
#include "forms/Eingaben.h"
#include "forms/ElementFont.h"
#include "forms/Linie.h"
#include "forms/Oval.h"
#include "forms/PrintRun.h"
#include "forms/Texte.h"
#include "forms/WinColor.h"

#include <QGlyphRun>
#include <QPen>
#include <QHash>
#include <QPaintEngine>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace forms {
namespace {

std::int32_t roundEven(double value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

double toDouble(core::Currency amount) { return static_cast<double>(amount.raw()) / core::Currency::kScale; }

double magnification(const Drawable& element, bool onScreen) {
  return toDouble(onScreen ? element.Magnification() : element.Magnification_Printer());
}

// Turning a page can swap edges, so they are sorted first. Touching the border does not count as
// visible, and a box without width or height never does. The 64-bit client sizes leave room for
// callers that scale them.
bool intersectsClient(const DeviceRect& r, std::int64_t clientX, std::int64_t clientY) {
  const std::int64_t left = std::min(r.left, r.right);
  const std::int64_t right = std::max(r.left, r.right);
  const std::int64_t top = std::min(r.top, r.bottom);
  const std::int64_t bottom = std::max(r.top, r.bottom);
  return left < clientX && right > 0 && top < clientY && bottom > 0 && left < right && top < bottom;
}

// Collects what the Rotate functions need. With k = 1 the result stays in the units of ClientX and
// ClientY, as the visibility tests need it; with the device factor it comes out in pixels.
RotateInput rotateInput(double x, double x2, double y, double y2, const Drawable& element, double m, double k,
                        const DrawDevice& device) {
  RotateInput in;
  in.X = x;
  in.X2 = x2;
  in.Y = y;
  in.Y2 = y2;
  in.bolRotate = device.bolRotate;
  in.bolClockWise = device.bolClockWise;
  in.m = m;
  in.shiftX = element.ShiftX;
  in.shiftY = element.ShiftY;
  in.k = k;
  return in;
}

std::int32_t escapementFor(std::int32_t escapement, const DrawDevice& device) {
  // Angles are tenths of a degree. A text at 900 on a page turned clockwise gives (900 + 2700) %
  // 3600 = 0 and so is written level, which is why DrawTexte looks at both the original and the
  // resulting angle.
  if (device.bolRotate) escapement = (escapement + (device.bolClockWise ? 2700 : 900)) % 3600;
  if (device.innerSide) escapement = (escapement + 1800) % 3600;
  return escapement;
}

QRect normalized(int left, int top, int right, int bottom) {
  // QRect counts its bottom right corner as inside, so 1 is taken off to make right and bottom
  // exclusive: 10 to 20 is 10 wide, and equal edges give an empty rectangle.
  return QRect(QPoint(std::min(left, right), std::min(top, bottom)), QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
}

// Only the screen's and the PDF's engines take glyph runs as they are; any other engine gets
// the characters one by one.
bool takesGlyphRuns(const QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  return engine && (engine->type() == QPaintEngine::Raster || engine->type() == QPaintEngine::Pdf);
}

// Whether the glyphs, unturned at their advances from the origin, leave no ink outside the clip.
// Blanks that are not drawn leave none.
bool inkInside(const QRawFont& raw, const QList<quint32>& glyphs, const QString& characters, bool blanksDrawn,
               const std::vector<std::int32_t>& advances, double ascent, QPoint origin, const QRect& clip) {
  const QRectF area(clip);
  double x = origin.x();
  for (qsizetype i = 0; i < glyphs.size(); ++i) {
    const bool skipped = !blanksDrawn && characters[i] == QLatin1Char(' ');
    const QRectF ink = skipped ? QRectF() : raw.boundingRect(glyphs[i]).translated(x, origin.y() + ascent);
    if (!ink.isEmpty() && !area.contains(ink)) return false;
    x += i < static_cast<qsizetype>(advances.size()) ? advances[static_cast<std::size_t>(i)] : 0;
  }
  return true;
}

// Writes the characters from the reference point (the top left of the first cell) along the
// escapement, one by one at the given advances, clipped to `clip`; an opaque background fills
// the cells of the drawn characters, one font cell high.
void writeGlyphs(QPainter& painter, const ElementFont& font, const QString& text, const std::vector<std::int32_t>& advances,
                 QPoint origin, std::int32_t escapement, const std::optional<QRect>& clip, const QColor& colour,
                 const std::optional<QColor>& background) {
  const QString characters = font.shown(text);
  // The characters go out as one glyph run with each glyph at its own advance: the places of
  // drawing them one by one, without laying out every character on its own. A character the
  // font has no glyph for is drawn on its own, so that a fallback font can show it.
  const QFont& qfont = font.font();
  const bool runEngine = takesGlyphRuns(painter);
  const QRawFont raw = runEngine ? font.rawFont() : QRawFont();
  const QList<quint32> glyphs = raw.isValid() ? raw.glyphIndexesForString(characters) : QList<quint32>();
  // Advances and glyphs are matched by index, so a run needs exactly one glyph per QChar. A
  // surrogate pair or a missing glyph, which has index 0, sends the whole text down the path of
  // single characters.
  const bool asRun = runEngine && glyphs.size() == characters.size() && !glyphs.contains(0u);
  // A clip that cuts nothing is left out: every clip costs the PDF a graphics state. Without
  // one only the transformation, pen and font are put back afterwards.
  const bool decorated = qfont.underline() || qfont.strikeOut() || qfont.overline();
  // The clip may go only if inkInside can vouch for the result: it tests unturned glyphs and knows
  // nothing of background cells, so a turned text or one with a background keeps its clip.
  const bool clipped = clip && !(asRun && !background && escapement == 0 &&
                                 inkInside(raw, glyphs, characters, decorated, advances, font.ascent(), origin, *clip));
  const QTransform oldTransform = painter.transform();
  const QPen oldPen = painter.pen();
  // A glyph run carries its own font; only characters drawn one by one need the painter's.
  const std::optional<QFont> oldFont = asRun ? std::nullopt : std::optional(painter.font());
  if (clipped) {
    painter.save();
    painter.setClipRect(*clip);
  }
  // An unturned line is placed by its glyph positions alone: a change of the transformation
  // costs the PDF more than the positions do.
  const bool turned = escapement != 0;
  // The origin enters either through the transformation or through this offset, never both;
  // otherwise the text would be shifted twice.
  const QPointF offset = turned ? QPointF() : QPointF(origin);
  if (turned) {
    painter.translate(origin);
    // Escapement counts tenths of a degree counter-clockwise, while QPainter turns clockwise in
    // degrees: 900 becomes -90, and the text runs upwards.
    painter.rotate(-escapement / 10.0);
  }
  if (oldFont) painter.setFont(font.font());
  painter.setPen(colour);
  // A blank leaves no ink; only its advance counts, unless a line runs through it.
  QList<quint32> inked;
  // Runs parallel to inked: both lists must grow together, since the glyph run pairs them by
  // index.
  QList<QPointF> positions;
  inked.reserve(characters.size());
  positions.reserve(characters.size());
  double x = 0;
  for (qsizetype i = 0; i < characters.size(); ++i) {
    const double advance = i < static_cast<qsizetype>(advances.size()) ? advances[static_cast<std::size_t>(i)] : 0;
    // Blanks get their background too, which is how a field padded with blanks is filled across
    // its width. A glyph run is drawn after the loop, so no cell covers a glyph of it.
    if (background) painter.fillRect(QRectF(x, 0, advance, font.cellHeight()).translated(offset), *background);
    const bool blank = characters[i] == QLatin1Char(' ');
    if (asRun && (!blank || decorated)) {
      inked << glyphs[i];
      positions << QPointF(x, font.ascent()) + offset;
    } else if (!asRun && !blank) {
      painter.drawText(QPointF(x, font.ascent()) + offset, QString(characters[i]));
    }
    x += advance;
  }
  if (asRun && !inked.isEmpty()) {
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(inked);
    run.setPositions(positions);
    run.setUnderline(qfont.underline());
    run.setStrikeOut(qfont.strikeOut());
    run.setOverline(qfont.overline());
    painter.drawGlyphRun(QPointF(0, 0), run);
  }
  // restore also brings back the transformation, pen and font, so the steps below are only for the
  // case without save.
  if (clipped) {
    painter.restore();
    return;
  }
  if (turned) painter.setTransform(oldTransform);
  if (painter.pen() != oldPen) painter.setPen(oldPen);
  if (oldFont && painter.font() != *oldFont) painter.setFont(*oldFont);
}

int alignmentFlags(std::int32_t halign, std::int32_t valign) {
  int flags = Qt::TextSingleLine;
  flags |= halign == 1 ? Qt::AlignHCenter : halign == 2 ? Qt::AlignRight : Qt::AlignLeft;
  flags |= valign == 1 ? Qt::AlignVCenter : valign == 2 ? Qt::AlignBottom : Qt::AlignTop;
  return flags;
}

void writeLine(QPainter& painter, const ElementFont& font, const QString& text, const QRect& rect, int flags,
               const QColor& colour) {
  painter.save();
  painter.setFont(font.font());
  painter.setPen(colour);
  QString line = font.shown(text);
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  painter.drawText(rect, flags, line);
  painter.restore();
}

// One line of a text in its box, left-aligned, at the top, middle or bottom, clipped to the
// box. Where the engine takes glyph runs it goes out at the font's own advances, as the text
// was measured for its alignment; laying it out again would cost more than the drawing.
void writeBoxed(QPainter& painter, const ElementFont& font, const QString& text, const QRect& box, std::int32_t valign,
                const QColor& colour) {
  if (!takesGlyphRuns(painter)) {
    writeLine(painter, font, text, box, alignmentFlags(0, valign), colour);
    return;
  }
  QString line = text;
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  // Negative when the cell is higher than the box; a text at the bottom then starts above the box
  // and the clip cuts its top.
  const int spare = box.height() - font.cellHeight();
  const int top = valign == 1 ? box.top() + spare / 2 : valign == 2 ? box.top() + spare : box.top();
  writeGlyphs(painter, font, line, font.advances(line), {box.left(), top}, 0, box, colour, std::nullopt);
}

bool hasLineBreak(const QString& text) { return text.contains(QStringLiteral("\r\n")); }

}  // namespace

bool DrawTexte(Texte& text, const DrawDevice& device) {
  if (text.Text.trimmed().isEmpty()) return true;
  QPainter& painter = *device.painter;
  const double m = magnification(text, device.onScreen);
  const DeviceRect visible = RotateTexte(rotateInput(text.X, text.X2, text.Y, text.Y2, text, m, 1, device), device.turn);
  // The box is tested in unscaled units before any font is built. A text with an escapement is
  // drawn even if its box lies outside.
  if (!intersectsClient(visible, text.ClientX, text.ClientY) && text.Escapement == 0) return true;

  const double k = DeviceFactor(device.dpiY);
  const QColor colour = WinColor(device.onScreen ? text.Fontcolor : GreyColour(text.Fontcolor, QStringLiteral("TEXT"), device.colorMode));
  // The default is written into the element and stays there after drawing.
  if (text.FontSize <= 0) text.FontSize = 10;
  const std::int32_t e0 = text.Escapement;
  LogFont logFont;
  logFont.lfHeight = TexteLfHeight(text.FontSize, m, device.onScreen, text.PrintFontRaise, device.dpiY);
  logFont.lfEscapement = escapementFor(e0, device);
  logFont.lfWeight = 200;
  logFont.italic = text.FontItalic;
  logFont.underline = text.FontUnderline;
  logFont.strikeOut = text.FontStrikethru;
  logFont.faceName = text.FontName;
  const ElementFont baseFont(logFont, painter.device());
  const std::int32_t fontHeight = baseFont.cellHeight();
  const std::int32_t escapement = logFont.lfEscapement;

  DeviceRect r = RotateTexte(rotateInput(text.X, text.X2, text.Y, text.Y2, text, m, k, device), device.turn);

  std::vector<TextRun> runs = ParseTextRuns(text.TextRuns());
  // Run starts count from 1, hence the start - 1 in the calls of mid below. A text without runs is
  // treated as one run over its whole length.
  if (runs.empty()) runs.push_back({1, static_cast<int>(text.Text.size())});
  // Below this zoom RunIsBold is false for every run, so baseFont, which has the same light
  // weight, can measure and draw them all without a font being built per run.
  const bool singleFont = device.onScreen && m < 1.25;
  auto fontOfRun = [&](int index) {
    LogFont runFont = logFont;
    runFont.lfWeight = RunIsBold(device.onScreen, m, text.FirstRunBold() != 0, index) ? 800 : 200;
    return ElementFont(runFont, painter.device());
  };
  std::vector<std::int32_t> measured;
  std::vector<std::int32_t> widths;
  std::int32_t total = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const QString part = text.Text.mid(runs[i].start - 1, runs[i].length);
    const std::int32_t width = singleFont ? baseFont.textWidth(part) : fontOfRun(static_cast<int>(i)).textWidth(part);
    measured.push_back(width);
    total += width;
  }
  // measured keeps the natural widths, which the loop below compares with the fitted ones in
  // widths.
  widths = measured;
  const std::int32_t available = device.bolRotate ? std::abs(r.bottom - r.top) : r.right - r.left;
  // An empty total counts as 1 to keep the division defined. The four decimals also let a tiny
  // difference pass as an exact fit, which skips fitting and alignment.
  const double ratio = std::nearbyint(available / static_cast<double>(total == 0 ? 1 : total) * 10000.0) / 10000.0;
  if (ratio != 1) {
    if (text.AdjustToFit != 0) {
      std::int32_t others = 0;
      for (std::size_t i = 1; i < widths.size(); ++i) {
        widths[i] = static_cast<std::int32_t>(std::floor(widths[i] * ratio));
        others += widths[i];
      }
      // The first run takes what flooring leaves, so the widths add up to the available room. With
      // 100 available and runs of 30, 40 and 50 the ratio is 0.8333; the later runs become 33 and
      // 41, and the first gets 26.
      widths[0] = available - others;
    }
    // Alignment uses the natural total, not the fitted widths: with 300 units of room and a total
    // of 200, a centred text moves in by 50 on both sides and a right-aligned one by 100 on the
    // left.
    const std::int32_t spare = std::max(0, r.right - r.left - total);
    if (text.HAlign == 1) {
      r.left += roundEven(spare / 2.0);
      r.right -= roundEven(spare / 2.0);
    } else if (text.HAlign == 2) {
      r.left += spare;
    }
  }

  for (std::size_t i = 0; i < runs.size(); ++i) {
    const QString part = text.Text.mid(runs[i].start - 1, runs[i].length);
    const ElementFont runFont = singleFont ? baseFont : fontOfRun(static_cast<int>(i));
    if (e0 != 900) r.right = r.left + widths[i];
    const std::int32_t clipRight = roundEven((r.right + 30) * text.Letterspacing);
    if (text.AdjustToFit != 0 && !hasLineBreak(text.Text)) {
      std::vector<std::int32_t> advances = runFont.advances(part);
      const auto n = static_cast<std::int32_t>(advances.size());
      const std::int32_t room = r.right - r.left;
      const std::int32_t f = std::abs(room - measured[i]);
      // A single character has no neighbours to share a difference with. Longer runs are widened
      // only when AdjustToFit is -1, but narrowed for every non-zero value.
      if (n != 1) {
        if (measured[i] < room && text.AdjustToFit == -1) StretchAdvances(advances, f, text.Letterspacing);
        else if (measured[i] > room) CompressAdvances(advances, f, text.Letterspacing);
      }
      // Turned runs are fitted through the font's average character width instead of the advances:
      // a run measured at 200 that must fill 300 with an average width of 8 gets 12. A run of no
      // measured width keeps factor 1.
      auto stretched = [&](std::int32_t length) {
        LogFont wide = logFont;
        wide.lfWeight = runFont.font().weight();
        const double factor = measured[i] == 0 ? 1.0 : static_cast<double>(length) / measured[i];
        wide.lfWidth = static_cast<std::int32_t>(std::lround(runFont.averageWidth() * factor));
        return ElementFont(wide, painter.device());
      };
      // The switch uses the angle on the device, while e0 inside the cases is the text's own angle
      // before the page was turned. The reference point moves to the corner from which the glyphs
      // run into the box.
      switch (escapement) {
        case 900: {
          if (!device.bolRotate) r.left += fontHeight;
          const ElementFont wide = stretched(r.bottom - r.top);
          writeGlyphs(painter, wide, part, wide.advances(part), {r.left, r.bottom}, escapement, std::nullopt, colour, std::nullopt);
          break;
        }
        case 1800: {
          if (e0 == 900) r.bottom -= fontHeight;
          const ElementFont wide = stretched(r.right - r.left);
          writeGlyphs(painter, wide, part, wide.advances(part), {r.right, r.bottom}, escapement, std::nullopt, colour, std::nullopt);
          break;
        }
        case 2700: {
          r.left += fontHeight;
          const ElementFont wide = stretched(std::abs(r.bottom - r.top));
          writeGlyphs(painter, wide, part, wide.advances(part), {r.left, r.top}, escapement, std::nullopt, colour, std::nullopt);
          break;
        }
        case 0:
          if (e0 == 900) r.top += fontHeight;
          writeGlyphs(painter, runFont, part, advances, {r.left, r.top}, 0,
                      normalized(r.left, r.top, clipRight, r.top + fontHeight), colour, std::nullopt);
          break;
        default: break;
      }
    } else if (device.bolRotate || escapement != 0) {
      r.left += fontHeight;
      writeGlyphs(painter, runFont, part, runFont.advances(part), {r.left, device.bolRotate ? r.top : r.bottom}, escapement,
                  std::nullopt, colour, std::nullopt);
    } else {
      // The spare room has aligned the run already; the 30 units beyond its end only keep the
      // last glyph from being cut, so the run is written from its left.
      writeBoxed(painter, runFont, part, normalized(r.left, r.top, clipRight, std::max(r.bottom, r.top + fontHeight)),
                 text.VAlign, colour);
    }
    // The next run starts where this one ended, so the runs must be drawn in order.
    r.left = r.right;
  }
  // Dividing by k takes the device's resolution out again, so edges from different devices are
  // comparable.
  KeepMaxCurrentY(r.bottom / k);
  return true;
}

bool DrawEingaben(Eingaben& field, const DrawDevice& device, float sizeOverride, const QString& target) {
  const bool forPrinter = target == QStringLiteral("PRINTER");
  // PrintWithForm lets a hidden field through, but only for the target "PRINTER".
  if (!(forPrinter && field.PrintWithForm) && field.Visible == 0) return true;
  // A blank keeps an empty field alive through the steps below: it is measured, padded and drawn,
  // so the background still appears.
  if (field.Text.trimmed().isEmpty()) field.Text = QStringLiteral(" ");
  QPainter& painter = *device.painter;
  const double m = magnification(field, device.onScreen);
  const DeviceRect visible = RotateEingaben(rotateInput(field.X, field.X2, field.Y, field.Y2, field, m, 1, device), device.turn);
  if (!intersectsClient(visible, field.ClientX, field.ClientY)) return true;

  const double k = DeviceFactor(device.dpiY);
  std::optional<QColor> background;
  // A negative BackColor means no background, and on paper none is drawn at all.
  if (device.onScreen && field.BackColor >= 0) background = WinColor(field.BackColor);
  const QColor colour = device.onScreen ? WinColor(field.Fontcolor) : QColor(Qt::black);
  if (field.FontSize <= 0) field.FontSize = 10;
  float size = device.onScreen ? field.FontSize : device.printFieldSize;
  // A positive override beats both the field's own size and the print size.
  if (sizeOverride > 0) size = sizeOverride;

  LogFont logFont;
  logFont.lfHeight = EingabenLfHeight(size, m, device.onScreen, device.dpiY);
  logFont.lfEscapement = escapementFor(field.Escapement, device);
  logFont.lfWeight = field.FontBold != 0 ? 800 : 400;
  logFont.italic = field.FontItalic;
  logFont.underline = field.FontUnderline;
  logFont.strikeOut = field.FontStrikethru;
  logFont.faceName = field.FontName;
  const std::int32_t escapement = logFont.lfEscapement;
  std::optional<ElementFont> font;
  font.emplace(logFont, painter.device());

  const DeviceRect r = RotateEingaben(rotateInput(field.X, field.X2, field.Y, field.Y2, field, m, k, device), device.turn);
  // A field lower than its font's cell gets a font made for the box height. That height is passed
  // as a positive number, unlike the negative one from EingabenLfHeight, and everything below has
  // to use the new font.
  if (device.onScreen && r.bottom - r.top < font->cellHeight()) {
    logFont.lfHeight = static_cast<std::int32_t>(std::floor(r.bottom - r.top + 0.9999));
    font.emplace(logFont, painter.device());
  }
  const std::int32_t fontHeight = font->cellHeight();
  // A check box on the screen is its whole field: the background over the box, a thin frame
  // and the tick in the middle, not only the cell of its one character, which is a sliver.
  if (device.onScreen && !device.bolRotate && !device.innerSide && field.Name == QStringLiteral("VA") &&
      field.Defaults.startsWith(QStringLiteral("#C"))) {
    const QRect box = normalized(r.left, r.top, r.right, r.bottom);
    painter.save();
    if (background) painter.fillRect(box, *background);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0));
    painter.setBrush(Qt::NoBrush);
    // The outline of drawRect falls one pixel beyond the right and bottom of its rectangle, so the
    // rectangle is made smaller to keep the frame inside the box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.restore();
    writeLine(painter, *font, field.Text.trimmed(), box, Qt::AlignCenter, colour);
    KeepMaxCurrentY(r.bottom / k);
    return true;
  }
  const std::int32_t b = font->textWidth(QStringLiteral(" "));
  QString shownText = field.Text;

  const bool upward = device.bolRotate && escapement == 900;
  std::int32_t room = r.right - r.left - 7;
  if (device.bolRotate && escapement == 2700 && !device.innerSide) room = r.top - r.bottom - 7;
  std::int32_t spare = room - font->textWidth(shownText);
  // At least one blank must fit, and b > 0 protects the division. With room 100, a text of 60 and
  // blanks of 4, spare is 40 and ten blanks are added: before the text when right-aligned, after
  // it when left-aligned.
  if (!upward && b > 0 && spare >= b) {
    const BlankFill fill = FillBlanks(field.HAlign, spare / b);
    shownText = QString(fill.before, QChar(' ')) + shownText + QString(fill.after, QChar(' '));
    // Padding changes the width, and centring may add one blank more than fits, so spare is
    // measured again and may now be negative; the advances are then compressed.
    spare = room - font->textWidth(shownText);
  }

  if (hasLineBreak(field.Text)) {
    writeLine(painter, *font, shownText, normalized(r.left, r.top, r.right, r.bottom), alignmentFlags(field.HAlign, field.VAlign), colour);
  } else {
    std::vector<std::int32_t> advances = font->advances(shownText);
    const auto n = static_cast<std::int32_t>(advances.size());
    if (n != 1) {
      if (spare < 0) {
        CompressAdvances(advances, -spare, 1);
        // The difference now sits in the advances. Left at its old value, spare would shift a
        // right-aligned field a second time further down.
        spare = 0;
      } else if (spare > 0 && field.AdjustToFit == -1) {
        StretchAdvances(advances, spare, 1);
        spare = 0;
      }
    }
    if (device.innerSide) {
      const std::int32_t left = roundEven(r.right - 0.5);
      if (escapement == 1800) {
        writeGlyphs(painter, *font, shownText, advances, {left, r.bottom}, escapement,
                    normalized(left, roundEven(r.bottom - fontHeight + 0.5), roundEven(r.left + 0.5), r.bottom), colour, background);
      } else if (escapement == 2700) {
        writeGlyphs(painter, *font, shownText, advances, {left, r.top + 7}, escapement,
                    normalized(left, r.bottom + 7, roundEven(left - fontHeight + 0.5), r.top + 7), colour, background);
      }
    } else if (device.bolRotate) {
      std::int32_t bottom = r.bottom;
      if (field.HAlign == 2) bottom = escapement == 2700 ? r.bottom + spare : r.bottom - spare;
      const std::int32_t left = roundEven(r.left - 0.5);
      std::optional<std::int32_t> right;
      if (escapement == 1800) right = roundEven(left + fontHeight + 0.5);
      else if (escapement == 2700) right = roundEven(left - fontHeight + 0.5);
      else if (escapement == 900) right = roundEven(left + fontHeight + 0.5 + spare);
      // Only the three angles above set a right edge; without one nothing is written.
      if (right)
        writeGlyphs(painter, *font, shownText, advances, {left, bottom}, escapement, normalized(left, r.top, *right, bottom),
                    colour, background);
    } else {
      // What whole blanks could not fill is added on the left, so a right-aligned text ends at its
      // edge.
      const std::int32_t left = r.left + (field.HAlign == 2 ? spare : 0);
      // Halves round to even, so an even top stays and an odd one moves up by one: 10 stays 10, 11
      // becomes 10.
      const std::int32_t top = roundEven(r.top - 0.5);
      const std::int32_t bottom = roundEven(top + fontHeight + 0.5);
      writeGlyphs(painter, *font, shownText, advances, {left, top}, escapement, normalized(left, top, r.right + 7, bottom),
                  colour, background);
    }
  }
  KeepMaxCurrentY(r.bottom / k);
  return true;
}

namespace {

Qt::PenStyle penStyle(std::int16_t drawStyle) {
  switch (drawStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

bool visibleHundredths(double left, double top, double right, double bottom, std::int32_t clientX, std::int32_t clientY) {
  // Working in hundredths keeps fractions that whole units would lose: a shape 0.2 wide becomes 20
  // instead of an empty box. The client size is scaled alike, in 64 bits.
  DeviceRect r{static_cast<std::int32_t>(std::nearbyint(left * 100)), static_cast<std::int32_t>(std::nearbyint(top * 100)),
               static_cast<std::int32_t>(std::nearbyint(right * 100)), static_cast<std::int32_t>(std::nearbyint(bottom * 100))};
  return intersectsClient(r, static_cast<std::int64_t>(clientX) * 100, static_cast<std::int64_t>(clientY) * 100);
}

// Sets pen and brush; a pen width of nothing keeps the painter's width.
void preparePainter(QPainter& painter, std::optional<std::int32_t> width, std::int16_t drawStyle, std::int16_t fillStyle,
                    std::int32_t border, std::int32_t fill) {
  QPen pen = painter.pen();
  if (width) pen.setWidth(*width);
  pen.setStyle(penStyle(drawStyle));
  pen.setColor(WinColor(border));
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  // The pen is not put back, so a later shape whose PenWidth is nothing is drawn with the width
  // left here.
  painter.setPen(pen);
  painter.setBrush(fillStyle == 0 ? QBrush(WinColor(fill)) : QBrush(Qt::NoBrush));
}

}  // namespace

void DrawLinie(const Linie& line, const DrawDevice& device, int target) {
  if (target < 0 || target > 2) return;
  // Target 0 takes the printer's scale and, below, the colours for the colour mode; targets 1 and
  // 2 take the window's zoom and the colours as they are.
  const double m = magnification(line, target != 0);
  const double p = PointsToPixels(device.dpiY);
  const DeviceRectF r = RotateLinie(rotateInput(line.X, line.X2, line.Y, line.Y2, line, m, 1, device), device.turn);
  // A level or upright line has a box without height or width, which the visibility test would
  // reject, so it is made one unit larger. A rectangle, shape 1, is tested as it is.
  const double extra = line.shape == 1 ? 0 : 1;
  if (!visibleHundredths(r.left, r.top, r.right + extra, r.bottom + extra, line.ClientX, line.ClientY)) return;
  std::int32_t border = line.BorderColor;
  std::int32_t fill = line.FillColor;
  if (target == 0) {
    fill = GreyColour(fill, QStringLiteral("FILLLINE"), device.colorMode);
    border = GreyColour(border, QStringLiteral("LINE"), device.colorMode);
  }
  QPainter& painter = *device.painter;
  preparePainter(painter, PenWidth(line.Width(), m, p), line.DrawStyle, line.FillStyle(), border, fill);
  const double k = DeviceFactor(device.dpiY);
  // The box was turned with k = 1, so the device factor is applied only here, without rounding to
  // whole pixels.
  const QPointF from(r.left * k, r.top * k);
  const QPointF to(r.right * k, r.bottom * k);
  if (line.shape == 1) painter.drawRect(QRectF(from, to).normalized());
  else painter.drawLine(from, to);
}

void DrawOval(const Oval& oval, const DrawDevice& device, int target) {
  if (target < 0 || target > 2) return;
  const double m = magnification(oval, target != 0);
  const double p = PointsToPixels(device.dpiY);
  const double halfHeight = oval.Radius * oval.Ratio;
  if (!visibleHundredths((oval.X - oval.Radius) * m - oval.ShiftX, (oval.Y - halfHeight) * m - oval.ShiftY,
                         (oval.X + oval.Radius) * m - oval.ShiftX, (oval.Y + halfHeight) * m - oval.ShiftY, oval.ClientX,
                         oval.ClientY))
    return;
  std::int32_t border = oval.BorderColor;
  std::int32_t fill = oval.FillColor;
  if (target == 0) {
    fill = GreyColour(fill, QStringLiteral("FILLOVAL"), device.colorMode);
    border = GreyColour(border, QStringLiteral("OVAL"), device.colorMode);
  }
  QPainter& painter = *device.painter;
  preparePainter(painter, PenWidth(oval.Width(), m, p), oval.DrawStyle(), oval.FillStyle(), border, fill);
  // The centre is passed as a box of no size, so only left and top of the turned result are used.
  const DeviceRectF centre = RotateOval(rotateInput(oval.X, oval.X, oval.Y, oval.Y, oval, m, 1, device), device.turn);
  const double radius = m * oval.Radius;
  const double aspect = target == 1 ? (oval.Ratio == 0 ? 1.0 : 1.0 / oval.Ratio) : m * oval.Ratio;
  // The radius is the longer half-axis: horizontal when the aspect is below 1.
  const double rx = aspect < 1 ? radius : radius / aspect;
  // With a radius of 10, an aspect of 0.5 gives half-axes of 10 across and 5 down; an aspect of 2
  // gives 5 and 10.
  const double ry = aspect < 1 ? radius * aspect : radius;
  const double k = DeviceFactor(device.dpiY);
  painter.drawEllipse(QPointF(centre.left * k, centre.top * k), rx * k, ry * k);
}

}  // namespace forms
