/*
 * Paints a circle whose colour follows the last setFound call and reports a left click released
 * inside the widget.
 */
#include "import/StatusDot.h"

#include "core/Twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace clientimport {

StatusDot::StatusDot(QWidget* parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }

void StatusDot::setFound(bool found) {
  found_ = found;
  update();
}

void StatusDot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const core::Twips twips(*this);
  const int w = twips.toPixelsX(200), h = twips.toPixelsY(200);
  const QRect circle((width() - w) / 2, (height() - h) / 2, w, h);
  painter.setPen(Qt::black);
  painter.setBrush(found_ ? QColor(0, 255, 0) : QColor(255, 0, 0));
  painter.drawEllipse(circle);
}

// The release position decides: dragging the pointer off the widget before letting go calls the
// click off.
void StatusDot::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace clientimport
