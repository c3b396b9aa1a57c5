#pragma once

#include <QApplication>

#include <optional>

// The application object of a build. An end of the program asked for inside an event handler
// (platform::ProgramEnded, thrown by the dialogs' exit) is caught here, before it would unwind
// through Qt's event loop: every event loop then returns, as does any loop started afterwards,
// and the build's run ends its windows while this object still exists.
namespace shell {

class ProgramApplication final : public QApplication {
 public:
  ProgramApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // Stops every event loop with the code.
  void end(int code);
  // The code of the end asked for; nothing while the program runs on.
  std::optional<int> endCode() const { return endCode_; }

 private:
  std::optional<int> endCode_;
};

}  // namespace shell
