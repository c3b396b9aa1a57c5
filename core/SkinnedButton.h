#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QString>

class QEnterEvent;

namespace core {

// A command button in the program's skin: navy text over a stretched skin bitmap that follows
// the mouse and the focus (Projekt.Bttnup, Bttnov, Bttndn), with the hand cursor while the mouse
// is over it. A bitmap that cannot be read gives the plain button.
class SkinnedButton final : public QPushButton {
  Q_OBJECT

 public:
  explicit SkinnedButton(QWidget* parent = nullptr);

  // The path of the skin bitmap now shown.
  const QString& imagePath() const { return imagePath_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void showImage(const QString& path, bool handCursor);

  QString up_, down_, over_;
  QString imagePath_;
  QPixmap image_;
};

}  // namespace core
