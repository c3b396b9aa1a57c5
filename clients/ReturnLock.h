#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The lock of the open return, which every other program on this data folder sees: a file
// "<client database>.<return id>.lock" beside the client database that names the program
// holding the return (platform/HolderLock.h). One return at a time is locked by this program.
namespace clients {

QString returnLockPath(std::int32_t returnId);

// Locks the return for this program, keeping the lock it holds on it already, and releases
// the lock of any other return. Held by another program: the message names the holder and
// the result is false. A lock that cannot be made at all (no write access) opens the return
// without one.
bool lockReturn(std::int32_t returnId);

// Releases the lock this program holds, if any.
void unlockReturn();

// The return this program holds locked; 0 for none.
std::int32_t lockedReturn();

// The returns that have a lock file beside the client database: held by a program, or left.
std::vector<std::int32_t> returnsWithLockFiles();

// Removes the locks that programs ended without releasing (a crash) from the returns; the
// returns whose lock a running program of this computer holds keep it and are handed back.
std::vector<std::int32_t> releaseLeftLocks(const std::vector<std::int32_t>& returnIds);

}  // namespace clients
