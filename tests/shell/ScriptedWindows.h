#pragma once

#include "platform/WindowsKind.h"

#include <cstdint>
#include <vector>

namespace testing_support {

// The Windows double: a scripted version and outcomes; every call is recorded.
class ScriptedWindows final : public platform::WindowsSystem {
 public:
  platform::WindowsVersion version;
  bool privilege = true;
  bool explorerKilled = true;
  bool exitAccepted = false;

  mutable int versionReads = 0;
  int privilegeCalls = 0;
  int killCalls = 0;
  std::vector<std::uint32_t> exitRequests;

  platform::WindowsVersion versionInfo() const override {
    ++versionReads;
    return version;
  }
  bool enableShutdownPrivilege() override {
    ++privilegeCalls;
    return privilege;
  }
  bool killExplorer() override {
    ++killCalls;
    return explorerKilled;
  }
  bool exitWindows(std::uint32_t flags) override {
    exitRequests.push_back(flags);
    return exitAccepted;
  }
};

// The version information of a kind: 1 Windows 95/98/ME, 2 NT 4, 3 Windows 2000 and later.
inline platform::WindowsVersion versionOfKind(int kind) {
  using P = platform::WindowsVersion::Platform;
  switch (kind) {
    case 1: return {P::Windows9x, 4};
    case 2: return {P::NT, 4};
    case 3: return {P::NT, 10};
    default: return {P::Other, 0};
  }
}

}  // namespace testing_support
