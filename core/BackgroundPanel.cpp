/*
 * Keeps a pixmap and tiles it over the whole widget at each repaint; setPicture schedules that
 * repaint, and a null picture paints nothing.
 */
#include "core/BackgroundPanel.h"

#include <QPainter>

namespace core {

BackgroundPanel::BackgroundPanel(QWidget* parent) : QWidget(parent) {}

void BackgroundPanel::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void BackgroundPanel::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter p(this);
  p.drawTiledPixmap(rect(), picture_);
}

}  // namespace core
