#pragma once

#include <cstdint>
#include <memory>

// The Windows facilities behind the regional-settings restart: the version information, the
// shut-down privilege, the shell's process and the request to log off, shut down or restart.
// The program runs on no Windows here, so each of them reports failure; tests install others.
namespace platform {

// The version information the kind of Windows is read from.
struct WindowsVersion {
  enum class Platform { Windows9x, NT, Other };
  Platform platform = Platform::Other;
  std::uint32_t majorVersion = 0;
};

// The flags of a log-off, shut-down or restart request.
inline constexpr std::uint32_t kExitLogOff = 0;
inline constexpr std::uint32_t kExitShutdown = 1;
inline constexpr std::uint32_t kExitReboot = 2;
inline constexpr std::uint32_t kExitForce = 4;
inline constexpr std::uint32_t kExitPowerOff = 8;
inline constexpr std::uint32_t kExitForceIfHung = 0x10;

class WindowsSystem {
 public:
  virtual ~WindowsSystem() = default;
  // Platform Other when the version cannot be read or this is no Windows.
  virtual WindowsVersion versionInfo() const;
  // Opens the process's token and enables "SeShutdownPrivilege"; true when every step succeeded.
  virtual bool enableShutdownPrivilege();
  // Ends the process of the shell's "program manager" window; true when that was possible.
  virtual bool killExplorer();
  // Asks Windows to log off, shut down or restart; true when it accepted.
  virtual bool exitWindows(std::uint32_t flags);
};

WindowsSystem& windowsSystem();
// Installs the facilities in use (nothing: those of this platform); returns the previous ones.
std::unique_ptr<WindowsSystem> setWindowsSystem(std::unique_ptr<WindowsSystem> system);

}  // namespace platform
