#include "setup/TwipsLayout.h"

#include "core/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace setup {

void placeTwips(QWidget& widget, int x, int y, int width, int height) {
  widget.setGeometry(core::Twips(widget).toPixels(QRect(x, y, width, height)));
}

void setPlainText(QLabel& label, const QString& text) {
  label.setTextFormat(Qt::PlainText);
  label.setText(QString(text).replace(QChar(13), QChar(10)));
}

void centreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

}  // namespace setup
