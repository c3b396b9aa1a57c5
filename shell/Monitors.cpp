/*
 * Numbers the screens by their index in Qt's screen list plus one, and places windows by that
 * number. The list is read afresh on each call, so a stored number holds only while the screens
 * keep their order.
 */
#include "shell/Monitors.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace shell {
namespace {

constexpr double kTwipsPerInch = 1440.0;

QScreen* screenOf(std::int32_t monitor) {
  const auto screens = QGuiApplication::screens();
  if (monitor < 1 || monitor > screens.size()) return nullptr;
  return screens.at(monitor - 1);
}

}  // namespace

std::int32_t MonitorFromPoint(const QPoint& point) {
  const auto screens = QGuiApplication::screens();
  for (qsizetype i = 0; i < screens.size(); ++i) {
    if (screens.at(i)->geometry().contains(point)) return static_cast<std::int32_t>(i + 1);
  }
  return 0;
}

std::int32_t PrimaryMonitor() {
  // Without a primary screen indexOf gives -1, so the result becomes 0, the number for none.
  const auto index = QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen());
  return static_cast<std::int32_t>(index + 1);
}

bool CenterFormOnMonitor(QWidget& window, std::int32_t monitor) {
  QScreen* screen = screenOf(monitor);
  if (!screen) return false;
  const QRect area = screen->availableGeometry().isValid() ? screen->availableGeometry() : screen->geometry();
  // The frame includes title bar and borders, and move() sets the frame's corner too, so the
  // window is centred as the user sees it.
  QRect frame = window.frameGeometry();
  frame.moveCenter(area.center());
  window.move(frame.topLeft());
  return true;
}

QSize ScreenSizeTwips() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const double dpiX = screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96.0;
  const double dpiY = screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0;
  const QSize pixels = screen->geometry().size();
  // Adding 0.5 rounds to the nearest twip: 1920 pixels at 96 dpi give 1920 * 1440 / 96 = 28800.
  return {static_cast<int>(pixels.width() * kTwipsPerInch / dpiX + 0.5),
          static_cast<int>(pixels.height() * kTwipsPerInch / dpiY + 0.5)};
}

}  // namespace shell
