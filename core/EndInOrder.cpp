#include "core/EndInOrder.h"

#include "platform/Dialogs.h"

#include <cstdlib>

namespace core {
namespace {

std::function<void(bool)>& endHook() {
  static std::function<void(bool)> hook;
  return hook;
}

bool& ending() {
  static bool flag = false;
  return flag;
}

// Marks the end under way for as long as the shell's part runs.
class Ending {
 public:
  Ending() { ending() = true; }
  Ending(const Ending&) = delete;
  Ending& operator=(const Ending&) = delete;
  ~Ending() { ending() = false; }
};

}  // namespace

void EndInOrder(bool runExit) {
  if (!ending() && endHook()) {
    const Ending guard;
    endHook()(runExit);
  }
  platform::dialogs().exitProgram(0);
  std::abort();  // the exit never returns; the compiler cannot see that through the interface
}

void setEndInOrder(std::function<void(bool runExit)> hook) { endHook() = std::move(hook); }

}  // namespace core
