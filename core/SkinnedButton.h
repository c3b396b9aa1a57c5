#pragma once

#include <QCursor>
#include <QPixmap>
#include <QPushButton>

#include <optional>

// The program's skinned command button: navy text over the skin bitmap of its state, stretched
// to the button. Without a bitmap the button is drawn plainly.
namespace core {

class SkinnedButton : public QPushButton {
  Q_OBJECT

 public:
  explicit SkinnedButton(QWidget* parent = nullptr);
  // The pictures at rest, pressed or focused, and under the pointer (a dialog's preview of
  // another skin).
  void setImages(const QPixmap& up, const QPixmap& down, const QPixmap& over);
  const QPixmap& imageUp() const { return up_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void showImage(const QPixmap& image, bool handCursor);

  QPixmap up_;
  QPixmap down_;
  QPixmap over_;
  QPixmap shown_;
};

// The cursor of a cursor file ("Move.Cur") with its hot spot; none when it cannot be read.
std::optional<QCursor> LoadCursorFile(const QString& path);

// The hand cursor of the skin: H_point.Cur of the bitmap folder when it can be read, else the
// system's pointing hand.
QCursor SkinHandCursor();

// A bitmap of the skin by its path as the application object holds it; null when missing.
QPixmap LoadSkinBitmap(const QString& path);

}  // namespace core
