#pragma once

#include "platform/DbResult.h"

#include <QString>

#include <memory>

// "Opened by another user": a lock file "<database>.lock" beside the database, locked shared
// by every program that has the database open and exclusively by one that needs it alone
// (exclusive open, repair). Requests never wait. Within this program there is one lock per
// database file, shared by reference count; lock files are never deleted, since another
// program may be holding one.
namespace platform {

class PresenceLock {
 public:
  enum class Mode { Shared, Exclusive };

  // Holds nothing.
  PresenceLock() = default;

  // Takes the lock of an existing database file. Another program holding it against the
  // request: ExclusiveByOther; this program holding it elsewhere while either side wants it
  // exclusively: CannotBeExclusive; a lock file that cannot be made or opened: Other.
  static DbResult<PresenceLock> acquire(const QString& databasePath, Mode mode);

  // "<database>.lock", beside the file that the path leads to.
  static QString lockFilePath(const QString& databasePath);

  bool held() const { return entry_ != nullptr; }

 private:
  struct Entry;
  explicit PresenceLock(std::shared_ptr<Entry> entry) : entry_(std::move(entry)) {}

  std::shared_ptr<Entry> entry_;
};

}  // namespace platform
