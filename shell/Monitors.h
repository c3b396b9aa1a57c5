#pragma once

#include <QPoint>
#include <QSize>

#include <cstdint>

class QWidget;

// The monitors are the screens of the display, numbered from 1 in the order the display
// lists them; 0 stands for none.
namespace shell {

// The monitor that holds the point; 0 when none does.
std::int32_t MonitorFromPoint(const QPoint& point);
std::int32_t PrimaryMonitor();

// Centres the window on the work area of the monitor; false when there is no such monitor.
bool CenterFormOnMonitor(QWidget& window, std::int32_t monitor);

// The primary screen's size in twips (1440 per logical inch).
QSize ScreenSizeTwips();

}  // namespace shell
