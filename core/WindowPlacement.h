#pragma once

class QWidget;

// Placing a window's controls by layouts given in twips, as the separate tools lay them out.
namespace core {

// Gives the widget the rectangle, in twips of its own screen.
void placeTwips(QWidget& widget, int x, int y, int width, int height);
// Centres the window on its screen.
void centreOnScreen(QWidget& window);

}  // namespace core
