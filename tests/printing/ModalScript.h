#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

namespace printing_tests {

// Answers the modal dialogs a test opens, in order: each step runs on the next modal window
// of its type as soon as it shows, and must close it.
class ModalScript {
 public:
  ModalScript() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(5);
  }
  template <typename Dialog>
  void then(std::function<void(Dialog&)> step) {
    steps_.push_back([step](QWidget* window) {
      auto* dialog = qobject_cast<Dialog*>(window);
      if (!dialog) return false;
      step(*dialog);
      return true;
    });
  }
  // Answers every further modal window of the type the same way, once the steps are used up.
  template <typename Dialog>
  void always(std::function<void(Dialog&)> step) {
    standing_ = [step](QWidget* window) {
      auto* dialog = qobject_cast<Dialog*>(window);
      if (!dialog) return false;
      step(*dialog);
      return true;
    };
  }
  bool done() const { return steps_.empty(); }
  int answered = 0;

 private:
  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == last_.data()) return;
    if (steps_.empty()) {
      if (standing_ && standing_(modal)) ++answered;
      last_ = modal;
      return;
    }
    auto step = steps_.front();
    last_ = modal;
    if (!step(modal)) return;
    steps_.pop_front();
    ++answered;
  }
  QTimer timer_;
  std::deque<std::function<bool(QWidget*)>> steps_;
  std::function<bool(QWidget*)> standing_;
  QPointer<QWidget> last_;
};

}  // namespace printing_tests
