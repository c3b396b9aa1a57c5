/*
 * Wraps event delivery so that a ProgramEnded exception becomes a remembered exit code.
 */
#include "shell/ProgramApplication.h"

#include "platform/Dialogs.h"

namespace shell {

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const platform::ProgramEnded& ended) {
    end(ended.code);
    return true;
  }
}

void ProgramApplication::end(int code) {
  // The first code wins: after end(3), a later end(0) still exits with 3.
  if (!endCode_) endCode_ = code;
  QCoreApplication::exit(*endCode_);
}

}  // namespace shell
