#pragma once

class QWidget;

namespace platform {

// Moves the window to the centre of the work area of the screen that holds the reference
// window (the primary screen without one); the whole screen when no work area is known.
void CenterFormOnMonitor(QWidget& window, const QWidget* reference = nullptr);

}  // namespace platform
