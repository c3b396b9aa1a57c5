#pragma once

#include <QLineEdit>

#include <functional>

// The password box of the login and password dialogs: shown as "*", at most 8 characters.
// Leaving it (for another control of the same window) runs the given action; Enter moves the
// focus on, as the Tab key does.
namespace shell {

class PasswordBox final : public QLineEdit {
  Q_OBJECT

 public:
  explicit PasswordBox(QWidget* parent = nullptr);
  std::function<void()> onLeave;
  std::function<void()> onEnter;  // empty: the focus moves on

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// True when a focus change moves within the window (not to another window or a pop-up).
bool leavesWithinWindow(Qt::FocusReason reason);

}  // namespace shell
