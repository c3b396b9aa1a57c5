#pragma once

class QWidget;

// Placing the tool's controls by their layouts in twips.
namespace clientimport {

void placeTwips(QWidget& widget, int x, int y, int width, int height);
void centreOnScreen(QWidget& window);

}  // namespace clientimport
