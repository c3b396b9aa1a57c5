#pragma once

#include <cstdint>
#include <optional>

// The restart of Windows after a change of the regional settings, and the version and
// privilege routines it needs.
namespace shell {

// The kind of Windows: 1 Windows 95, 98 or ME; 2 Windows NT 4 or earlier; 3 Windows 2000 and
// later. Nothing when the version cannot be read or the platform is another one.
std::optional<std::int16_t> GetWindowsKind();

// True when the process holds the shut-down privilege.
bool EnableShutdownPrivilege();

// True when the shell's process was ended.
bool KillExplorer();

// Asks Windows to log off (how 0), shut down (1) or restart (2), forced or not, with power-off
// or not; true when Windows accepted. A refused log-off or privilege shows its message.
bool ShutdownWindows(int how, bool force, bool powerOff);

}  // namespace shell
