#pragma once

#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

// The activations a user causes: a message box over the active window that is closed again,
// a change to another program and back, another window of the program and back.
namespace schedules_testing {

// Every scripted message box is also shown as a real modal box over the active window and
// closed as soon as it has become the active window; the window under it is then activated
// again, as the window manager does.
inline void showRealMessageBoxes(testing_support::ScriptedDialogs& dialogs) {
  dialogs.onMsgBox = [](const testing_support::ScriptedDialogs::MsgBoxCall& call) {
    QWidget* owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Information, QString(), call.text, QMessageBox::Ok, owner);
    QTimer poll;
    int ticks = 0;
    QObject::connect(&poll, &QTimer::timeout, &box, [&box, &ticks] {
      if (QApplication::activeWindow() == &box || ++ticks > 200) box.accept();
    });
    poll.start(5);
    box.exec();
    if (owner) owner->activateWindow();
  };
}

// The user changes to another program and comes back: the program has no active window
// meanwhile.
inline void leaveForAnotherProgram(QWidget& window) {
  QApplication::setActiveWindow(nullptr);
  QApplication::processEvents();
  QApplication::setActiveWindow(&window);
  QApplication::processEvents();
}

// Another top-level window of the program becomes active, then the window again.
inline bool visitOtherWindow(QWidget& window, QWidget& other) {
  other.show();
  other.activateWindow();
  if (!QTest::qWaitForWindowActive(&other)) return false;
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

}  // namespace schedules_testing
