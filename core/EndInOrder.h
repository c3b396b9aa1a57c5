#pragma once

#include <functional>

// The orderly end of the program: the shell's part (the dispatcher's "EXIT" when asked for,
// which closes an open page with its saves, then the main window's unload, which keeps the
// window state), then the exit itself. An end asked for while one is under way, an error
// inside "EXIT" for instance, exits at once.
namespace core {

[[noreturn]] void EndInOrder(bool runExit);
// Installs the shell's part; an empty function removes it (the end is then the exit alone).
void setEndInOrder(std::function<void(bool runExit)> hook);

}  // namespace core
