#pragma once

class QWidget;

// Proportional resizing: a window that calls ResizeFormControls from its resize event has
// every named control scaled from the place and size it had when the window was first
// measured, by the ratio of the window's inner size to that first size. The window's
// property "Tag" holds "Ausnahme" (rescaled also at the design width) or "L" (measured);
// a control of a control array carries its index in the property "Index".
namespace shell {

void ResizeFormControls(QWidget& window);

// Forgets every measured window (tests).
void resetResizeForms();

}  // namespace shell
