/*
 * Turns twip layouts into pixel geometry and centres windows in the screen area that taskbars
 * leave free.
 */
#include "core/WindowPlacement.h"

#include "core/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace core {

void placeTwips(QWidget& widget, int x, int y, int width, int height) {
  widget.setGeometry(Twips(widget).toPixels(QRect(x, y, width, height)));
}

void centreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // The frame includes title bar and borders, and move() positions that frame.
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

}  // namespace core
