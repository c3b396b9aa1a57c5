#include "platform/PresenceLock.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

struct PresenceLock::Entry {
  int fd = -1;
  Mode mode = Mode::Shared;

  Entry(int descriptor, Mode m) : fd(descriptor), mode(m) {}
  Entry(const Entry&) = delete;
  Entry& operator=(const Entry&) = delete;
  ~Entry() { ::close(fd); }  // closing the descriptor releases the lock
};

namespace {

QString systemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace

QString PresenceLock::lockFilePath(const QString& databasePath) {
  // Every path to the same file names the same lock file.
  const QString canonical = QFileInfo(databasePath).canonicalFilePath();
  return (canonical.isEmpty() ? databasePath : canonical) + QStringLiteral(".lock");
}

DbResult<PresenceLock> PresenceLock::acquire(const QString& databasePath, Mode mode) {
  const QString key = QFileInfo(databasePath).canonicalFilePath();
  if (key.isEmpty())
    return dbError(DbErrorKind::Other, QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(databasePath),
                   dberr::kFileNotFound);

  // The locks of this program by the database's canonical path.
  static std::mutex mutex;
  static std::map<QString, std::weak_ptr<Entry>> entries;
  const std::lock_guard guard(mutex);
  if (auto found = entries.find(key); found != entries.end()) {
    if (auto entry = found->second.lock()) {
      if (mode == Mode::Exclusive || entry->mode == Mode::Exclusive)
        return dbError(DbErrorKind::CannotBeExclusive,
                       QStringLiteral("Die Datenbank %1 ist in diesem Programm bereits geöffnet.").arg(databasePath));
      return PresenceLock(std::move(entry));
    }
  }

  const QByteArray lockPath = QFile::encodeName(lockFilePath(databasePath));
  int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) fd = ::open(lockPath.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    return dbError(DbErrorKind::Other,
                   QStringLiteral("Die Sperrdatei %1 kann nicht angelegt werden: %2")
                       .arg(lockFilePath(databasePath), systemText(error)),
                   dberr::kNoPermission);
  }
  if (::flock(fd, (mode == Mode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK)
      return dbError(DbErrorKind::ExclusiveByOther,
                     QStringLiteral("Die Datenbank %1 ist von einem anderen Benutzer geöffnet.").arg(databasePath));
    return dbError(DbErrorKind::Other,
                   QStringLiteral("Die Sperrdatei %1 kann nicht gesperrt werden: %2")
                       .arg(lockFilePath(databasePath), systemText(error)),
                   dberr::kNoPermission);
  }
  auto entry = std::make_shared<Entry>(fd, mode);
  entries[key] = entry;
  return PresenceLock(std::move(entry));
}

}  // namespace platform
