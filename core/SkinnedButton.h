#pragma once

#include <QCursor>
#include <QPixmap>
#include <QPushButton>

#include <optional>

// The program's skinned command button: navy text over the skin bitmap of its state, stretched
// to the button. Without a bitmap the button is drawn plainly.
namespace core {

// How a skinned button answers the pointer and the focus. The defaults are the rule of every
// skinned button; the print dialogs name their few exceptions.
struct SkinRules {
  // Pressing shows the pressed face and the hand; false: only the hand.
  bool pressShowsFace = true;
  // Releasing shows the face at rest and the default pointer; false: not handled.
  bool handleRelease = true;
  enum class Focus {
    DefaultPointer,  // the face changes and the pointer becomes the default one
    KeepPointer,     // the face changes, the pointer stays as it is
    HandOnWindow,    // the face changes and the whole window takes the hand
    Ignore,          // focus changes do nothing
  };
  Focus focus = Focus::DefaultPointer;
  // The faces are read from the skin's files at every change; a face that cannot be read
  // leaves the face shown.
  bool reloadFaces = false;
};

class SkinnedButton : public QPushButton {
  Q_OBJECT

 public:
  explicit SkinnedButton(QWidget* parent = nullptr);
  SkinnedButton(const SkinRules& rules, QWidget* parent);
  // The pictures at rest, pressed or focused, and under the pointer (a dialog's preview of
  // another skin).
  void setImages(const QPixmap& up, const QPixmap& down, const QPixmap& over);
  const QPixmap& imageUp() const { return up_; }
  // The face shown now (null: drawn plainly).
  const QPixmap& shownFace() const { return shown_; }
  const SkinRules& rules() const { return rules_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  enum class Face { Up, Down, Over };
  enum class Pointer { Hand, Default, Keep, WindowHand };
  void show(Face face, Pointer pointer);
  const QPixmap& face(Face face);

  SkinRules rules_;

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
