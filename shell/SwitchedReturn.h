#pragma once

#include <cstdint>

// The check a build started by the program switch makes before it opens the handed-over
// return: the user's groups and the return's own password.
namespace shell {

// True when the return may be opened. A return of another group (or, without user mode, of
// any group) counts as unknown: false without a message. A wrong password shows its message
// and gives false; a password found in the old masked form is stored in the hash form.
bool MayOpenSwitchedReturn(std::int32_t id);

}  // namespace shell
