#pragma once

#include <QRect>

#include <cstdint>
#include <map>

class QWidget;

// The monitors of the display: one per screen, its handle being the screen's 1-based
// position in the display's list. Positions and sizes are in pixels unless a member says
// twips.
namespace shell {

struct clsMonitor {
  std::int32_t Handle = 0;
  std::int32_t Height = 0;
  std::int32_t Width = 0;
  std::int32_t Left = 0;
  std::int32_t Right = 0;
  std::int32_t Top = 0;
  std::int32_t Bottom = 0;
  std::int32_t WorkLeft = 0;
  std::int32_t WorkRight = 0;
  std::int32_t WorkTop = 0;
  std::int32_t WorkBottom = 0;
};

class clsMonitors {
 public:
  clsMonitors() { Refresh(); }

  std::int32_t DesktopLeft() const;
  std::int32_t DesktopTop() const;
  std::int32_t DesktopWidth() const;
  std::int32_t DesktopHeight() const;
  // The monitor holding most of the window, the primary one when none does.
  std::int32_t GetMonitorFromWindow(const QWidget& window) const;
  // The monitor of the point; -1 when none holds it.
  std::int32_t GetMonitorFromXYPoint(std::int32_t x, std::int32_t y) const;
  // The monitor of the reference window, or of the point (1, 1) without one; -1 when none.
  std::int32_t getMonitorKey(const QWidget* reference = nullptr) const;
  // The monitor's left and top in twips, 0 when there is none.
  std::int32_t getMonitorLeft(const QWidget* reference = nullptr) const;
  std::int32_t getMonitorTop(const QWidget* reference = nullptr) const;
  // The monitor's work area in twips; the screen's size when there is no monitor.
  std::int32_t getMonitorWidth(const QWidget* reference = nullptr) const;
  std::int32_t getMonitorHeight(const QWidget* reference = nullptr) const;
  // Centres the window on the work area of the monitor (a handle above 0), else of the
  // reference window's monitor; on the screen when no monitor is known.
  void CenterFormOnMonitor(QWidget& window, const QWidget* reference = nullptr, std::int32_t monitor = 0) const;
  void Refresh();

  const std::map<std::int32_t, clsMonitor>& monitors() const { return monitors_; }

 private:
  const clsMonitor* find(std::int32_t handle) const;
  std::map<std::int32_t, clsMonitor> monitors_;
};

// The program's list, made at start-up.
clsMonitors& gMonitors();

}  // namespace shell
