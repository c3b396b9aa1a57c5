#include "setup/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace setup {
namespace {

const QColor kBlue(0x1f, 0x4e, 0x8c);

}  // namespace

QPixmap headerPicture(QSize size) {
  QPixmap picture(size);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box(size.width() * 0.15, size.height() * 0.45, size.width() * 0.7, size.height() * 0.45);
  painter.setPen(QPen(kBlue, 2));
  painter.setBrush(QColor(0xdd, 0xe6, 0xf3));
  painter.drawRect(box);
  QPainterPath arrow;
  const double mid = size.width() / 2.0;
  arrow.moveTo(mid - size.width() * 0.08, size.height() * 0.08);
  arrow.lineTo(mid + size.width() * 0.08, size.height() * 0.08);
  arrow.lineTo(mid + size.width() * 0.08, size.height() * 0.35);
  arrow.lineTo(mid + size.width() * 0.2, size.height() * 0.35);
  arrow.lineTo(mid, size.height() * 0.62);
  arrow.lineTo(mid - size.width() * 0.2, size.height() * 0.35);
  arrow.lineTo(mid - size.width() * 0.08, size.height() * 0.35);
  arrow.closeSubpath();
  painter.setBrush(kBlue);
  painter.drawPath(arrow);
  return picture;
}

QPixmap finishPicture(QSize size) {
  QPixmap picture(size);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(0, 0, 0, size.height());
  gradient.setColorAt(0, kBlue);
  gradient.setColorAt(1, QColor(0x7f, 0xa6, 0xd9));
  painter.fillRect(picture.rect(), gradient);
  const double r = size.width() * 0.3;
  const QPointF centre(size.width() / 2.0, size.height() * 0.3);
  painter.setPen(QPen(Qt::white, size.width() * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, r, r);
  QPainterPath tick;
  tick.moveTo(centre.x() - r * 0.5, centre.y());
  tick.lineTo(centre.x() - r * 0.1, centre.y() + r * 0.4);
  tick.lineTo(centre.x() + r * 0.55, centre.y() - r * 0.4);
  painter.drawPath(tick);
  return picture;
}

QPixmap shieldPicture(int index, QSize size) {
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const double w = size.width() - 1;
  const double h = size.height() - 1;
  QPainterPath shield;
  shield.moveTo(0.5, 0.5);
  shield.lineTo(w, 0.5);
  shield.lineTo(w, h * 0.55);
  shield.quadTo(w, h, w / 2, h);
  shield.quadTo(0.5, h, 0.5, h * 0.55);
  shield.closeSubpath();
  const QColor first = QColor::fromHsv((index * 47) % 360, 160, 200);
  const QColor second = index % 3 == 0 ? Qt::white : QColor::fromHsv((index * 47 + 180) % 360, 60, 240);
  painter.setClipPath(shield);
  painter.fillRect(QRectF(0, 0, w / 2 + 0.5, h + 1), first);
  painter.fillRect(QRectF(w / 2 + 0.5, 0, w / 2 + 1, h + 1), second);
  painter.setClipping(false);
  painter.setPen(QPen(Qt::darkGray, 1));
  painter.drawPath(shield);
  return picture;
}

}  // namespace setup
