/*
 * Backs up an open database into a temporary file beside the target, then renames that file over
 * the target. The order matters: the inner block closes the new database before its mode is set
 * and it is renamed. Until the rename has succeeded, each return lets the temporary file remove
 * itself.
 */
#include "platform/DatabaseCopy.h"

#include "platform/Connection.h"
#include "platform/ReplaceFile.h"

#include <QFile>
#include <QSqlDriver>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <system_error>

namespace platform {
namespace {

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};

DbError copyError(int code, const QString& text, const QString& file) {
  // Extended codes keep the primary code in the low byte: 261 & 0xff is 5, SQLITE_BUSY.
  const bool locked = (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
  DbError error = dbError(locked ? DbErrorKind::Locked : DbErrorKind::Other, text);
  error.sqliteCode = code;
  error.file = file;
  return error;
}

}  // namespace

DbResult<void> copyDatabase(Database& source, const QString& targetPath) {
  auto connection = source.connection();
  if (!connection.ok()) return connection.error();
  const QVariant handle = connection.value()->sqlDatabase().driver()->handle();
  // The cast below reads the variant's raw memory, so the type must be proved first.
  if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
    return dbError(DbErrorKind::Other, QStringLiteral("no SQLite connection"));
  sqlite3* from = *static_cast<sqlite3* const*>(handle.constData());
  if (!from) return detail::closedError();

  QTemporaryFile part(besideTarget(targetPath, QStringLiteral(".XXXXXX")));
  if (!part.open()) return copyError(SQLITE_CANTOPEN, part.errorString(), targetPath);
  // The closed file stays on disk under its name, which is why SQLite can open it without the
  // CREATE flag.
  part.close();
  {
    sqlite3* raw = nullptr;
    const QByteArray name = QFile::encodeName(part.fileName());
    const int opened = sqlite3_open_v2(name.constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // A failed opening can still yield a handle that has to be closed, so it is owned before the
    // result is tested.
    std::unique_ptr<sqlite3, CloseDatabase> to(raw);
    if (opened != SQLITE_OK)
      return copyError(opened, QString::fromUtf8(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened)), targetPath);
    sqlite3_backup* backup = sqlite3_backup_init(to.get(), "main", from, "main");
    if (!backup) return copyError(sqlite3_extended_errcode(to.get()), QString::fromUtf8(sqlite3_errmsg(to.get())), targetPath);
    // -1 copies all pages in one step. The finish call must follow whatever the step returned,
    // since it releases the backup; both results are therefore judged afterwards.
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE)
      return copyError(stepped, QString::fromUtf8(sqlite3_errstr(stepped)), connection.value()->path());
    if (finished != SQLITE_OK)
      return copyError(finished, QString::fromUtf8(sqlite3_errmsg(to.get())), targetPath);
  }
  takeTargetMode(part.fileName(), targetPath);
  // The copy lies beside the target, so the rename is atomic.
  std::error_code renamed;
  std::filesystem::rename(QFile::encodeName(part.fileName()).toStdString(), QFile::encodeName(targetPath).toStdString(),
                          renamed);
  if (renamed) return copyError(SQLITE_IOERR, QString::fromStdString(renamed.message()), targetPath);
  part.setAutoRemove(false);
  return {};
}

}  // namespace platform
