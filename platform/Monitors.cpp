/*
 * Centres a window's frame on one screen, trying the reference's screen, then the one at point (1,
 * 1), then the primary; with no screen found the window stays put.
 */
#include "platform/Monitors.h"

#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QWidget>

namespace platform {

void CenterFormOnMonitor(QWidget& window, const QWidget* reference) {
  QScreen* screen = nullptr;
  if (reference) screen = reference->screen();
  if (!screen) screen = QGuiApplication::screenAt(QPoint(1, 1));
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect area = screen->availableGeometry();
  if (area.isEmpty()) area = screen->geometry();
  const QRect frame = window.frameGeometry();
  // A frame 2000 wide on an area 1920 wide starting at 0 lands at x = -40.
  window.move(area.left() + (area.width() - frame.width()) / 2, area.top() + (area.height() - frame.height()) / 2);
}

}  // namespace platform
