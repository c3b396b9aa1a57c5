/*
 * Paints the background of the progress window: a shaded area with a dividing line, then one of
 * three symbols. BitteWartenBild prepares the pixmap and the painter, and the symbol functions
 * draw in a box of 100 units that a translation and a scale map onto the window. Each of them sets
 * the pens and brushes it needs.
 */
#include "core/BitteWartenBilder.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace core {
namespace {

// The symbol is drawn in a box of 100 × 100 units placed at the left of the window.
constexpr double kSymbolLeft = 12;
constexpr double kSymbolTop = 24;
// From 12 the symbol reaches to 68, just short of the dividing line at 72.5.
constexpr double kSymbolSide = 56;

const QColor kFrame(64, 64, 64);
const QColor kSand(222, 178, 84);
const QColor kGlass(214, 232, 246);
const QColor kPdfRed(196, 30, 36);
const QColor kSteel(122, 138, 156);

void drawBackground(QPainter& p, const QSize& size) {
  QLinearGradient shade(0, 0, 0, size.height());
  shade.setColorAt(0, QColor(255, 255, 255));
  shade.setColorAt(1, QColor(214, 224, 236));
  p.fillRect(QRect(QPoint(0, 0), size), shade);
  p.setPen(QPen(QColor(170, 184, 200), 1));
  // The half pixel puts the line on the middle of a pixel column; on a whole number antialiasing
  // would spread it over two.
  p.drawLine(QPointF(72.5, 12), QPointF(72.5, size.height() - 12.0));
}

void drawHourglass(QPainter& p) {
  p.setPen(QPen(kFrame, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kGlass);
  // The two bulbs meet in a neck 8 units wide, from 46 to 54 at height 50.
  p.drawPolygon(QPolygonF(
      {QPointF(24, 12), QPointF(76, 12), QPointF(54, 50), QPointF(76, 88), QPointF(24, 88), QPointF(46, 50)}));
  p.setPen(Qt::NoPen);
  p.setBrush(kSand);
  p.drawPolygon(QPolygonF({QPointF(34, 26), QPointF(66, 26), QPointF(50, 46)}));
  p.drawPolygon(QPolygonF({QPointF(50, 66), QPointF(70, 84), QPointF(30, 84)}));
  p.setBrush(kFrame);
  // The caps come last because they cover the upper and lower edges of the glass at 12 and 88.
  p.drawRoundedRect(QRectF(16, 4, 68, 9), 3, 3);
  p.drawRoundedRect(QRectF(16, 87, 68, 9), 3, 3);
}

void drawPdf(QPainter& p) {
  QPainterPath sheet;
  sheet.moveTo(18, 4);
  sheet.lineTo(64, 4);
  sheet.lineTo(84, 24);
  sheet.lineTo(84, 96);
  sheet.lineTo(18, 96);
  sheet.closeSubpath();
  p.setPen(QPen(kFrame, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(sheet);
  // Draws the folded corner along the edge that the sheet's outline cuts off.
  p.drawPolyline(QPolygonF({QPointF(64, 4), QPointF(64, 24), QPointF(84, 24)}));
  p.setPen(QPen(QColor(150, 150, 150), 3));
  // The text lines lie at 34, 43 and 52, above the red label that starts at 64.
  for (int line = 0; line < 3; ++line) p.drawLine(QPointF(28, 34 + line * 9.0), QPointF(74, 34 + line * 9.0));
  p.setPen(Qt::NoPen);
  p.setBrush(kPdfRed);
  p.drawRect(QRectF(10, 64, 68, 24));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  // The size is in box units; scaled by 0.56 the letters come out at about 10.6 pixels.
  font.setPixelSize(19);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(10, 64, 68, 24), Qt::AlignCenter, QStringLiteral("PDF"));
}

void drawGear(QPainter& p) {
  constexpr int kTeeth = 10;
  constexpr double kOuter = 46;
  constexpr double kInner = 36;
  QPolygonF outline;
  for (int tooth = 0; tooth < kTeeth; ++tooth) {
    const double step = 2 * std::numbers::pi / kTeeth;
    const double base = tooth * step;
    // Each tooth takes a step of 36 degrees: its root points lie 10.8 degrees to either side on
    // radius 36, its tip points about 6.5 degrees on radius 46. The straight line to the next
    // tooth closes the gap.
    for (const auto& [angle, radius] : {std::pair{base - step * 0.30, kInner}, std::pair{base - step * 0.18, kOuter},
                                        std::pair{base + step * 0.18, kOuter}, std::pair{base + step * 0.30, kInner}})
      outline << QPointF(50 + radius * std::cos(angle), 50 + radius * std::sin(angle));
  }
  QPainterPath gear;
  gear.addPolygon(outline);
  gear.closeSubpath();
  // Lies in the same path as the outline, so the odd-even fill rule of QPainterPath leaves it open
  // as the hole of the gear.
  gear.addEllipse(QPointF(50, 50), 14, 14);
  p.setPen(QPen(kFrame, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kSteel);
  p.drawPath(gear);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kSteel.lighter(140), 3));
  p.drawEllipse(QPointF(50, 50), 26, 26);
}

}  // namespace

QPixmap BitteWartenBild(int picID, const QSize& size, qreal devicePixelRatio) {
  if (picID < 0 || picID > 2) return {};
  // The pixmap is made in physical pixels: 400 x 100 at ratio 2 gives 800 x 200. Setting the ratio
  // next lets the painter go on in device-independent units.
  QPixmap picture(size * devicePixelRatio);
  picture.setDevicePixelRatio(devicePixelRatio);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // Must come before the translation and the scale, as it draws in window coordinates.
  drawBackground(p, size);
  p.translate(kSymbolLeft, kSymbolTop);
  p.scale(kSymbolSide / 100, kSymbolSide / 100);
  switch (picID) {
    case 0: drawHourglass(p); break;
    case 1: drawPdf(p); break;
    default: drawGear(p); break;
  }
  return picture;
}

}  // namespace core
