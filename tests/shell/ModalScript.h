#pragma once

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace shell_tests {

// Acts on modal dialogs in the order they show: each step waits for the top modal dialog to
// be one of its type, then runs once (a dialog that stays open takes the next step). Steps may open further dialogs
// (nested modal loops keep the script going). A dialog that shows when no step is left, or
// when the next step wants another type, is closed after a while and fails the test, so that
// a test never hangs.
class ModalScript {
 public:
  ModalScript() : guard_(std::make_unique<QObject>()) { schedule(); }
  ~ModalScript() {
    guard_.reset();
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " dialog steps did not run";
  }

  template <typename Dialog>
  ModalScript& then(std::function<void(Dialog&)> act) {
    steps_.push_back({[](QWidget* w) { return qobject_cast<Dialog*>(w) != nullptr; },
                      [act](QWidget* w) { act(*qobject_cast<Dialog*>(w)); }});
    return *this;
  }

  bool done() const { return steps_.empty(); }

 private:
  struct Step {
    std::function<bool(QWidget*)> matches;
    std::function<void(QWidget*)> act;
  };

  void schedule() {
    QTimer::singleShot(5, guard_.get(), [this] { poll(); });
  }

  void poll() {
    schedule();
    QWidget* top = QApplication::activeModalWidget();
    if (!top || !top->isVisible()) {
      stale_ = 0;
      return;
    }
    if (!steps_.empty() && steps_.front().matches(top)) {
      stale_ = 0;
      Step step = std::move(steps_.front());
      steps_.pop_front();
      step.act(top);
      return;
    }
    if (++stale_ > 200) {
      ADD_FAILURE() << "unexpected dialog " << top->metaObject()->className();
      stale_ = 0;
      if (auto* dialog = qobject_cast<QDialog*>(top)) dialog->done(QDialog::Rejected);
    }
  }

  std::unique_ptr<QObject> guard_;
  std::deque<Step> steps_;
  int stale_ = 0;
};

}  // namespace shell_tests
