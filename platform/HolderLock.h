#pragma once

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

// A lock that names its holder: a file that exists while a program holds it, written with the
// holder's user, computer, process and time, and locked (flock) by the holding program, so
// that its end, a crash included, is seen on its own computer. Another computer sharing the
// folder sees the file: a lock whose holder runs elsewhere counts as held until the holder
// removes it or the user releases it (remove()).
namespace platform {

struct LockHolder {
  QString user;
  QString computer;
  qint64 process = 0;
  QDateTime since;
};

class HolderLock {
 public:
  // Takes the lock at the path for the holder. A lock left by a program of this computer that
  // no longer runs is taken over. Held by another: nothing, and `other` names it (as far as
  // the file tells; its fields may be empty). A lock that cannot be made (a folder without
  // write access): nothing, and `other` stays empty.
  static std::optional<HolderLock> acquire(const QString& path, const LockHolder& me,
                                           std::optional<LockHolder>* other = nullptr);

  // Removes a lock file left behind. False, and the file stays, while a running program of
  // this computer holds it; true also when there was none.
  static bool remove(const QString& path);

  HolderLock(HolderLock&&) noexcept;
  HolderLock& operator=(HolderLock&&) noexcept;
  // Releases: the file goes, if it is still this lock's.
  ~HolderLock();

 private:
  struct Held;
  explicit HolderLock(std::unique_ptr<Held> held);
  std::unique_ptr<Held> held_;
};

// This program as a holder: the user given (or the system's), this computer, this process, now.
LockHolder thisProgram(const QString& user);

}  // namespace platform
