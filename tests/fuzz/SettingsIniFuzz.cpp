// The settings file of a scope: any bytes give a tree, and the tree written out reads back
// as the same tree.
#include "platform/SettingsIniFormat.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::SettingsTree tree = platform::settingsIni::parse(fuzz::bytes(data, size));
  const QByteArray written = platform::settingsIni::serialise(tree);
  if (platform::settingsIni::serialise(platform::settingsIni::parse(written)) != written) std::abort();
  return 0;
}
