#pragma once

#include <QString>

namespace testing_support {

// Points the test program's temporary folder (TMPDIR, which QDir::tempPath and the programs a
// test starts follow) at a folder in memory when the machine has one, so that the many demo
// folders the tests write never wait on the disk. Called once, before the first test;
// FISKARO_TEST_TMP_ON_DISK=1 keeps the disk.
void chooseTemporaryFolder();

// The temporary folder on the disk, for a test that needs what only a disk file system gives
// (access control lists, durable writes).
QString diskTemporaryFolder();

}  // namespace testing_support
