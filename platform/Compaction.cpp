/*
 * Rebuilds a database as a compact copy and swaps the copy in for the original. compactDatabase
 * resolves the path, refuses unsuitable working files and takes the lock; compactUnderLock then
 * copies, checks, syncs and renames in that order. The original is not replaced until every
 * earlier step has succeeded, so a failure on the way only costs the working file.
 */
#include "platform/Compaction.h"

#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/PresenceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

DbError fileError(const QString& text) { return dbError(DbErrorKind::Other, text, dberr::kDiskError); }

// Writes the file's data to the disk, so that the rename cannot outrun it.
bool syncFile(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

DbResult<void> checkIntegrity(const QString& workingPath) {
  // The working file is nobody else's: it is checked without a presence lock of its own.
  auto copy = detail::Connection::open(workingPath, OpenOptions{false, true}, PresenceLock());
  if (!copy.ok()) return copy.error();
  // A sound database answers with the single row "ok"; otherwise the rows describe problems, and
  // the first goes into the message.
  auto check = copy.value()->select(QStringLiteral("PRAGMA integrity_check"), {});
  if (!check.ok()) return check.error();
  if (check->rows.size() != 1 || check->rows.front().at(0).toString() != QLatin1String("ok"))
    return dbError(DbErrorKind::Damaged,
                   QStringLiteral("Die komprimierte Datenbank %1 ist fehlerhaft: %2")
                       .arg(workingPath, check->rows.empty() ? QString() : check->rows.front().at(0).toString()));
  return {};
}

DbResult<void> compactUnderLock(const QString& path, const QString& workingPath, const PresenceLock& lock) {
  {
    // The connection lives only in this block, so it is closed before the rename replaces the file
    // beneath its path. It is given the caller's lock, because acquiring a second one would meet
    // the exclusive lock already held.
    auto source = detail::Connection::open(path, OpenOptions{true, false}, lock);
    if (!source.ok()) return source.error();
    auto vacuum = source.value()->execute(QStringLiteral("VACUUM INTO ?"), {workingPath}, SqlContext::Schema);
    if (!vacuum.ok()) return vacuum.error();
  }
  if (auto checked = checkIntegrity(workingPath); !checked.ok()) return checked;
  // The rename brings the copy's own permissions along, so it takes over the original's
  // beforehand.
  QFile::setPermissions(workingPath, QFile::permissions(path));
  if (!syncFile(workingPath))
    return fileError(QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(workingPath));
  if (std::rename(QFile::encodeName(workingPath).constData(), QFile::encodeName(path).constData()) != 0)
    return fileError(QStringLiteral("Die Datei %1 kann nicht ersetzt werden: %2")
                         .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
  return {};
}

}  // namespace

DbResult<void> compactDatabase(const QString& path, const QString& workingPath) {
  // The file itself is replaced, not a link that leads to it.
  const QString database = QFileInfo(path).canonicalFilePath();
  if (database.isEmpty())
    return dbError(DbErrorKind::Other, QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(path),
                   dberr::kFileNotFound);
  const QFileInfo working(workingPath);
  // These checks return before the cleanup below, so a file that was already there is never
  // removed.
  if (working.exists())
    return dbError(DbErrorKind::Other, QStringLiteral("Die Arbeitsdatei %1 existiert bereits.").arg(workingPath),
                   dberr::kDatabaseExists);
  // A rename is atomic only within one file system, which sharing a folder ensures. Both sides are
  // resolved, so a linked folder compares equal.
  if (QDir(working.absolutePath()).canonicalPath() != QFileInfo(database).absolutePath())
    return dbError(DbErrorKind::Other,
                   QStringLiteral("Die Arbeitsdatei %1 liegt nicht im Ordner der Datenbank.").arg(workingPath));
  auto lock = PresenceLock::acquire(database, PresenceLock::Mode::Exclusive);
  if (!lock.ok()) return lock.error();
  auto compacted = compactUnderLock(database, workingPath, lock.value());
  if (!compacted.ok()) QFile::remove(workingPath);
  return compacted;
}

}  // namespace platform
