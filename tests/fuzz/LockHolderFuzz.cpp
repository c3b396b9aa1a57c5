// A return's lock file as another program, perhaps of another computer, left it: any bytes
// name a holder or none, refuse the lock or give it over, never a fault.
#include "platform/HolderLock.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::writeFile(QStringLiteral("fiskaroJur.MDB.1.lock"), fuzz::bytes(data, size));
  platform::LockHolder me;
  me.user = QStringLiteral("fuzz");
  me.computer = QStringLiteral("fuzz");
  std::optional<platform::LockHolder> other;
  (void)platform::HolderLock::acquire(fuzz::folder() + QStringLiteral("fiskaroJur.MDB.1.lock"), me, &other);
  return 0;
}
