#pragma once

#include <QString>

class QLabel;
class QWidget;

// Placing the installer's controls by their layouts in twips.
namespace setup {

// Gives the widget the rectangle, in twips of its own screen.
void placeTwips(QWidget& widget, int x, int y, int width, int height);
// A plain-text label (package texts never draw markup), a carriage return breaking its line.
void setPlainText(QLabel& label, const QString& text);
// Centres the window on its screen.
void centreOnScreen(QWidget& window);

}  // namespace setup
