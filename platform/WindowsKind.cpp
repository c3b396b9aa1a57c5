/*
 * Default facilities that all report failure, held in one replaceable slot that windowsSystem()
 * reads.
 */
#include "platform/WindowsKind.h"

namespace platform {
namespace {

std::unique_ptr<WindowsSystem>& installed() {
  static std::unique_ptr<WindowsSystem> system = std::make_unique<WindowsSystem>();
  return system;
}

}  // namespace

WindowsVersion WindowsSystem::versionInfo() const { return {}; }

bool WindowsSystem::enableShutdownPrivilege() { return false; }

bool WindowsSystem::killExplorer() { return false; }

bool WindowsSystem::exitWindows(std::uint32_t) { return false; }

WindowsSystem& windowsSystem() { return *installed(); }

// The slot is never left empty, as windowsSystem() dereferences it unchecked. A reference obtained
// earlier belongs to the previous object and lasts only as long as the returned pointer.
std::unique_ptr<WindowsSystem> setWindowsSystem(std::unique_ptr<WindowsSystem> system) {
  auto previous = std::move(installed());
  installed() = system ? std::move(system) : std::make_unique<WindowsSystem>();
  return previous;
}

}  // namespace platform
