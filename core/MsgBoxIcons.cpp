/*
 * Paints the message box pictures with QPainter instead of loading images. MsgBoxIcon prepares a
 * transparent pixmap and scales the painter, so that the draw functions can use fixed coordinates
 * from 0 to 100 at any pixel size. MsgBoxIconTwips gives the size a picture is meant to have, and
 * its 0 also marks the numbers without a picture. The draw functions share the painter's pen and
 * brush, so each sets them before it draws.
 */
#include "core/MsgBoxIcons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace core {
namespace {

const QColor kRed(204, 24, 30);
const QColor kBlue(30, 90, 190);
const QColor kYellow(250, 200, 20);
const QColor kNavy(0, 0, 128);

void drawCentredText(QPainter& p, const QRectF& box, const QString& text, double size, const QColor& colour) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  // The size is in units of the 100-unit square, since the painter's scale applies to text too.
  // QFont needs a pixel size above 0, hence the lower limit of 1.
  font.setPixelSize(std::max(1, static_cast<int>(size)));
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, text);
}

void drawCircleSign(QPainter& p, const QColor& fill) {
  p.setPen(QPen(fill.darker(140), 4));
  p.setBrush(fill);
  // Half of the 4-unit pen lies outside the ellipse, so the sign reaches from 2 to 98 and is not
  // cut off at the edge.
  p.drawEllipse(QRectF(4, 4, 92, 92));
}

void drawError(QPainter& p) {
  drawCircleSign(p, kRed);
  p.setPen(QPen(Qt::white, 13, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(32, 32), QPointF(68, 68));
  p.drawLine(QPointF(68, 32), QPointF(32, 68));
}

void drawQuestion(QPainter& p) {
  drawCircleSign(p, kBlue);
  drawCentredText(p, QRectF(0, 2, 100, 100), QStringLiteral("?"), 70, Qt::white);
}

QPolygonF triangle() { return QPolygonF({QPointF(50, 6), QPointF(96, 92), QPointF(4, 92)}); }

void drawWarning(QPainter& p) {
  p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kYellow);
  p.drawPolygon(triangle());
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawRoundedRect(QRectF(44, 32, 12, 36), 5, 5);
  p.drawEllipse(QRectF(43, 73, 14, 13));
}

void drawInformation(QPainter& p) {
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(4, 4, 92, 72), 24, 24);
  QPainterPath tail;
  tail.addPolygon(QPolygonF({QPointF(24, 66), QPointF(18, 96), QPointF(48, 70)}));
  p.setPen(QPen(kBlue, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  // The two shapes are united before drawing; drawn singly, the bubble's lower edge at y = 76
  // would show as a line across the tail.
  p.drawPath(bubble.united(tail));
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  p.drawEllipse(QRectF(43, 12, 14, 14));
  p.drawRoundedRect(QRectF(43, 31, 14, 36), 4, 4);
}

void drawStop(QPainter& p) {
  QPolygonF octagon;
  for (int corner = 0; corner < 8; ++corner) {
    // Starting at 22.5 degrees and going on in steps of 45 gives the octagon level top and bottom
    // sides; the first corner lies at about (93.4, 68.0).
    const double angle = std::numbers::pi / 8 + corner * std::numbers::pi / 4;
    octagon << QPointF(50 + 47 * std::cos(angle), 50 + 47 * std::sin(angle));
  }
  p.setPen(QPen(Qt::white, 4));
  p.setBrush(kRed);
  p.drawPolygon(octagon);
  drawCentredText(p, QRectF(0, 0, 100, 100), QStringLiteral("STOP"), 27, Qt::white);
}

// A form sheet with a folded corner, ruled lines and a red tick: the program's own sign.
void drawProgram(QPainter& p) {
  const QPolygonF sheet({QPointF(14, 4), QPointF(66, 4), QPointF(86, 24), QPointF(86, 96), QPointF(14, 96)});
  p.setPen(QPen(kNavy, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::white);
  p.drawPolygon(sheet);
  p.drawPolyline(QPolygonF({QPointF(66, 4), QPointF(66, 24), QPointF(86, 24)}));
  p.setPen(QPen(kNavy, 5));
  for (double y : {40.0, 56.0, 72.0}) p.drawLine(QPointF(26, y), QPointF(56, y));
  p.setPen(QPen(kRed, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(56, 66), QPointF(66, 80), QPointF(84, 52)}));
}

}  // namespace

// At 96 dpi a pixel is 15 twips, so 576 twips are 38.4 pixels, 384 are 25.6 and 192 are 12.8.
int MsgBoxIconTwips(int picture) {
  switch (picture) {
    case 1: case 2: case 3: case 4: case 5: return 576;
    case 6: return 384;
    case 7: return 192;
    default: return 0;
  }
}

QPixmap MsgBoxIcon(int picture, int side) {
  if (MsgBoxIconTwips(picture) == 0 || side <= 0) return {};
  QPixmap pixmap(side, side);
  // A new pixmap has undefined content, so it must be filled before painting; the transparent fill
  // lets the background show around the picture.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Every picture is drawn on a square of 100 × 100 units.
  p.scale(side / 100.0, side / 100.0);
  switch (picture) {
    case 1: drawError(p); break;
    case 2: drawQuestion(p); break;
    // Both numbers share one drawing and differ in the size from MsgBoxIconTwips.
    case 3: case 7: drawWarning(p); break;
    case 4: drawInformation(p); break;
    case 5: drawStop(p); break;
    case 6: drawProgram(p); break;
    default: break;
  }
  return pixmap;
}

}  // namespace core
