// A program's version side file: any bytes give four numbers or nothing, and the version
// number the installer compares, never a fault.
#include "platform/FileVersion.h"
#include "setup/FileOrders.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString program = fuzz::folder() + QStringLiteral("FISKJCH");
  fuzz::writeFile(QStringLiteral("FISKJCH.version"), fuzz::bytes(data, size));
  (void)platform::fileVersion(program);
  (void)setup::VersionNumber(setup::GetFileVersionString(program));
  (void)setup::VersionNumber(fuzz::text(data, size));
  return 0;
}
