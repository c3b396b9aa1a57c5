#include "shell/ShutdownWindows.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "platform/WindowsKind.h"

#include <QString>

namespace shell {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kVbExclamation = 48;

}  // namespace

std::optional<std::int16_t> GetWindowsKind() {
  core::enterProc(QStringLiteral("GetWindowsKind"));
  const platform::WindowsVersion version = platform::windowsSystem().versionInfo();
  switch (version.platform) {
    case platform::WindowsVersion::Platform::Windows9x: return 1;
    case platform::WindowsVersion::Platform::NT: return version.majorVersion > 4 ? 3 : 2;
    case platform::WindowsVersion::Platform::Other: break;
  }
  return std::nullopt;
}

bool EnableShutdownPrivilege() {
  core::enterProc(QStringLiteral("EnableShutdownPrivilege"));
  return platform::windowsSystem().enableShutdownPrivilege();
}

bool KillExplorer() {
  core::enterProc(QStringLiteral("KillExplorer"));
  return platform::windowsSystem().killExplorer();
}

bool ShutdownWindows(int how, bool force, bool powerOff) {
  core::enterProc(QStringLiteral("ShutdownWindows"));
  if (how < 0 || how > 2) return false;
  std::uint32_t flags = static_cast<std::uint32_t>(how);
  if (force) flags |= platform::kExitForce;
  if (powerOff) flags |= platform::kExitPowerOff;

  const auto kind = GetWindowsKind();
  if (!kind) return false;

  bool proceed = false;
  QString message;
  if (*kind == 1) {
    proceed = how != 0 || KillExplorer();
    if (!proceed)
      message = QStringLiteral("Explorer konnte nicht beendet werden.") + kCrLf +
                QStringLiteral("Wählen Sie Shutdown oder Reboot");
  } else {
    proceed = EnableShutdownPrivilege();
    if (!proceed)
      message =
          QStringLiteral("Privileg \"SeShutdownPrivilege\"") + kCrLf + QStringLiteral("konnte nicht gesetzt werden!");
    if (*kind == 3 && force) flags |= platform::kExitForceIfHung;
  }

  if (proceed) return platform::windowsSystem().exitWindows(flags);
  platform::dialogs().msgBoxVLM(message, kVbExclamation, QString());
  return false;
}

}  // namespace shell
