#pragma once

#include <functional>

// The web update of the shell: asks the user and opens the maker's update page. The shell
// installs it; until then starting it does nothing.
namespace core {

void StartWebUpdate();
// Installs the web update; an empty function removes it.
void setStartWebUpdate(std::function<void()> hook);

}  // namespace core
