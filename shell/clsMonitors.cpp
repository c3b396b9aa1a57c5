/*
 * Keeps a snapshot of the display's screens and uses it to find the monitor of a window or point
 * and to centre windows. Refresh fills the map that the lookups read, while the desktop values and
 * the pixel density are asked of Qt at call time, so a changed display reaches the map only
 * through another Refresh. The getMonitor queries turn a reference window into a handle, look up
 * its entry and convert pixels to twips; centring stays in pixels.
 */
#include "shell/clsMonitors.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace shell {
namespace {

constexpr double kTwipsPerInch = 1440.0;

// A null screen, or one that reports no density, counts as 96 dpi: 1440 / 96 = 15 twips per pixel,
// against 10 at 144 dpi. The test also keeps the divisor above zero.
double twipsPerPixelX(const QScreen* screen) {
  const double dpi = screen && screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96.0;
  return kTwipsPerInch / dpi;
}

double twipsPerPixelY(const QScreen* screen) {
  const double dpi = screen && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0;
  return kTwipsPerInch / dpi;
}

// Handle 1 is list index 0. The values 0 and -1, which the lookups return when they find no
// monitor, give null here, as does a handle beyond the present list.
QScreen* screenOf(std::int32_t handle) {
  const auto screens = QGuiApplication::screens();
  if (handle < 1 || handle > screens.size()) return nullptr;
  return screens.at(handle - 1);
}

QRect virtualGeometry() {
  const QScreen* primary = QGuiApplication::primaryScreen();
  return primary ? primary->virtualGeometry() : QRect();
}

std::int32_t toInt(double value) { return static_cast<std::int32_t>(std::lround(value)); }

}  // namespace

void clsMonitors::Refresh() {
  monitors_.clear();
  const auto screens = QGuiApplication::screens();
  for (qsizetype i = 0; i < screens.size(); ++i) {
    const QRect r = screens.at(i)->geometry();
    // Without a valid work area the full geometry stands in, so the Work fields are filled for
    // each entry.
    const QRect w = screens.at(i)->availableGeometry().isValid() ? screens.at(i)->availableGeometry() : r;
    clsMonitor m;
    m.Handle = static_cast<std::int32_t>(i + 1);
    m.Left = r.left();
    m.Top = r.top();
    // Right and Bottom are exclusive: a screen at 0 that is 1920 wide gets Right 1920, where
    // QRect::right() would say 1919. The point test with < depends on this.
    m.Right = r.left() + r.width();
    m.Bottom = r.top() + r.height();
    m.Width = r.width();
    m.Height = r.height();
    m.WorkLeft = w.left();
    m.WorkTop = w.top();
    m.WorkRight = w.left() + w.width();
    m.WorkBottom = w.top() + w.height();
    monitors_.emplace(m.Handle, m);
  }
}

// The pointer leads into the map, so it must not be kept across a Refresh, which clears it.
const clsMonitor* clsMonitors::find(std::int32_t handle) const {
  const auto it = monitors_.find(handle);
  return it == monitors_.end() ? nullptr : &it->second;
}

std::int32_t clsMonitors::DesktopLeft() const { return virtualGeometry().left(); }
std::int32_t clsMonitors::DesktopTop() const { return virtualGeometry().top(); }
std::int32_t clsMonitors::DesktopWidth() const { return virtualGeometry().width(); }
std::int32_t clsMonitors::DesktopHeight() const { return virtualGeometry().height(); }

std::int32_t clsMonitors::GetMonitorFromWindow(const QWidget& window) const {
  const QRect frame = window.frameGeometry();
  std::int32_t best = 0;
  long bestArea = 0;
  // The comparison is strict and the map runs by ascending handle, so with equal overlaps the
  // lowest handle wins.
  for (const auto& [handle, m] : monitors_) {
    const QRect overlap = frame.intersected(QRect(m.Left, m.Top, m.Width, m.Height));
    const long area = overlap.isValid() ? static_cast<long>(overlap.width()) * overlap.height() : 0;
    if (area > bestArea) {
      bestArea = area;
      best = handle;
    }
  }
  if (best != 0) return best;
  // A window that overlaps no monitor belongs to the primary screen's list position; 0, a handle
  // no entry has, means there is no primary screen.
  const auto index = QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen());
  return index < 0 ? 0 : static_cast<std::int32_t>(index + 1);
}

std::int32_t clsMonitors::GetMonitorFromXYPoint(std::int32_t x, std::int32_t y) const {
  for (const auto& [handle, m] : monitors_)
    if (x >= m.Left && x < m.Right && y >= m.Top && y < m.Bottom) return handle;
  return -1;
}

std::int32_t clsMonitors::getMonitorKey(const QWidget* reference) const {
  if (reference) return GetMonitorFromWindow(*reference);
  return GetMonitorFromXYPoint(1, 1);
}

std::int32_t clsMonitors::getMonitorLeft(const QWidget* reference) const {
  const clsMonitor* m = find(getMonitorKey(reference));
  return m ? toInt(m->Left * twipsPerPixelX(screenOf(m->Handle))) : 0;
}

std::int32_t clsMonitors::getMonitorTop(const QWidget* reference) const {
  const clsMonitor* m = find(getMonitorKey(reference));
  return m ? toInt(m->Top * twipsPerPixelX(screenOf(m->Handle))) : 0;
}

std::int32_t clsMonitors::getMonitorWidth(const QWidget* reference) const {
  const clsMonitor* m = find(getMonitorKey(reference));
  const QScreen* screen = m ? screenOf(m->Handle) : QGuiApplication::primaryScreen();
  // This fallback measures the whole primary screen, not its work area.
  if (!m) return screen ? toInt(screen->geometry().width() * twipsPerPixelX(screen)) : 0;
  return toInt((m->WorkRight - m->WorkLeft) * twipsPerPixelX(screen));
}

std::int32_t clsMonitors::getMonitorHeight(const QWidget* reference) const {
  const clsMonitor* m = find(getMonitorKey(reference));
  const QScreen* screen = m ? screenOf(m->Handle) : QGuiApplication::primaryScreen();
  if (!m) return screen ? toInt(screen->geometry().height() * twipsPerPixelY(screen)) : 0;
  return toInt((m->WorkBottom - m->WorkTop) * twipsPerPixelY(screen));
}

void clsMonitors::CenterFormOnMonitor(QWidget& window, const QWidget* reference, std::int32_t monitor) const {
  std::int32_t handle = getMonitorKey(reference);
  // An explicit handle overrides the reference window; one that is not in the map ends in the
  // primary-screen fallback below.
  if (monitor > 0) handle = monitor;
  const QSize size = window.frameGeometry().size();
  if (const clsMonitor* m = find(handle)) {
    // The size comes from the work area, the offset from the monitor's rectangle.
    const int workWidth = m->WorkRight - m->WorkLeft;
    const int workHeight = m->WorkBottom - m->WorkTop;
    // For a work area of 1920 x 1040, a frame of 800 x 600 and a monitor at 1920, 0, the window
    // goes to x = 560 + 1920 = 2480 and y = 220.
    window.move((workWidth - size.width()) / 2 + m->Left, (workHeight - size.height()) / 2 + m->Top);
    return;
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QSize whole = screen->geometry().size();
  window.move((whole.width() - size.width()) / 2, (whole.height() - size.height()) / 2);
}

clsMonitors& gMonitors() {
  // Built on the first call, whose constructor runs Refresh; the Qt application must exist by
  // then, or the list starts empty.
  static clsMonitors monitors;
  return monitors;
}

}  // namespace shell
