/*
 * Masks the typed characters and turns leaving the box and pressing Enter into two optional
 * callbacks.
 */
#include "shell/PasswordBox.h"

#include "core/KeyStrings.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace shell {

constexpr int kMaxPasswordLength = 8;

PasswordBox::PasswordBox(QWidget* parent) : QLineEdit(parent) {
  setEchoMode(QLineEdit::Password);
  setMaxLength(kMaxPasswordLength);
  setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
}

bool leavesWithinWindow(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

void PasswordBox::focusOutEvent(QFocusEvent* event) {
  // The base class goes first, so the box's own focus handling is done before onLeave runs.
  QLineEdit::focusOutEvent(event);
  if (onLeave && leavesWithinWindow(event->reason())) onLeave();
}

void PasswordBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (onEnter)
      onEnter();
    else
      core::SendKeyString(QStringLiteral("{TAB}"));
    // Enter stops here in both cases, so QLineEdit never sees it.
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace shell
