/*
 * Opens a database file and handles a failed opening: a damaged file goes through DBRepair and is
 * opened once more, while most other errors are shown and end the program. One routine works on
 * the file itself, the other on a copy in the temporary folder that is first brought up to date.
 * The helpers that end the program do not return, so the code after a call to them can rely on the
 * condition just tested.
 */
#include "core/DBOeffnen.h"

#include "core/DBRepair.h"
#include "core/DbState.h"
#include "core/EndInOrder.h"
#include "core/Error.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/TempDir.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>


namespace core {
namespace {

// setPermissions sets exactly these flags, so group and others get no rights on the copy.
constexpr auto kWritable =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;

// The message of a failed opening, then "EXIT" and the orderly end of the program.
[[noreturn]] void endProgram(const QString& text, const QString& routine) {
  platform::dialogs().msgBoxVLM(text, 0, routine);
  EndInOrder(true);
}

[[noreturn]] void endAfterError(const platform::DbError& error, const QString& routine, const QString& path) {
  endProgram(error.description() + QLatin1Char(' ') + QString::number(error.number) + QLatin1Char(' ') + routine +
                 QStringLiteral(" :") + path,
             routine);
}

[[noreturn]] void endAfterFailedRepair(const QString& routine, const QString& path) {
  endProgram(
      GetSprachText(QStringLiteral("msgReperatur")) + QStringLiteral("  ") + routine + QStringLiteral(" :") + path,
      routine);
}

// Copies the source over the copy when the source was changed later (a missing copy counts
// as oldest); the copy keeps the source's change time and is left writable, even when the
// source is write-protected. False when the copy cannot be made.
bool refreshCopy(const QString& source, const QString& copy) {
  const QFileInfo from(source);
  // A missing source is no failure here: a copy left by an earlier call is then opened as it
  // stands.
  if (!from.isFile()) return true;
  const QFileInfo to(copy);
  const QDateTime copied = to.exists() ? to.lastModified() : QDateTime::fromSecsSinceEpoch(0);
  // Equal times count as current. Since the copy takes over the source's time, an unchanged source
  // is not copied again.
  if (from.lastModified() <= copied) return true;
  // A write-protected copy could not be overwritten.
  if (to.exists()) QFile::setPermissions(copy, kWritable);
  try {
    CopyIfNewer(from.absolutePath() + QLatin1Char('/'), to.absolutePath() + QLatin1Char('/'), to.fileName(), false,
                true, from.fileName());
  } catch (const Error&) {
    return false;
  }
  return QFile::setPermissions(copy, kWritable);
}

}  // namespace

platform::DbResult<platform::Database> DBOeffnen(const QString& path, bool exclusive, bool readOnly) {
  const QString routine = QStringLiteral("DBOeffnen");
  enterProc(routine);
  const platform::OpenOptions options{exclusive, readOnly};
  auto opened = openDatabase(path, options);
  if (opened.ok()) return opened;
  if (opened.error().kind != platform::DbErrorKind::Damaged) endAfterError(opened.error(), routine, path);
  // DBRepair gives false without a message when another program holds the file, so this message
  // may be the only one the user sees.
  if (!DBRepair(path)) endAfterFailedRepair(routine, path);
  return openDatabase(path, options);
}

platform::DbResult<std::optional<platform::Database>> DBOeffnenFNTmp(const QString& path, bool exclusive,
                                                                     bool readOnly) {
  const QString routine = QStringLiteral("DBOeffnenFNTmp");
  enterProc(routine);
  const platform::OpenOptions options{exclusive, readOnly};
  const QString source = platform::resolvePath(path);
  const QString folder = platform::tempDir();
  const QString copy = folder + QLatin1Char('/') + QFileInfo(source).fileName();
  // The result is ok() but holds an empty optional, so callers must test both before using the
  // database.
  const auto inaccessible = [&] {
    platform::dialogs().msgBoxVLM(ReadOnlyFileText(copy), 0, QString());
    return std::optional<platform::Database>();
  };
  if (folder.isEmpty() || !refreshCopy(source, copy)) return inaccessible();

  auto opened = openDatabase(copy, options);
  if (opened.ok()) return std::optional(std::move(opened).value());
  const platform::DbError& error = opened.error();
  // Tested before the kind, since endAfterError would otherwise end the program over a missing
  // permission.
  if (error.number == platform::dberr::kNoPermission) return inaccessible();
  if (error.kind != platform::DbErrorKind::Damaged) endAfterError(error, routine, path);
  // Repair and second opening use the path given, not the copy.
  if (!DBRepair(path)) endAfterFailedRepair(routine, path);
  auto repaired = openDatabase(path, options);
  if (!repaired.ok()) return repaired.error();
  return std::optional(std::move(repaired).value());
}

QString ReadOnlyFileText(const QString& path) {
  return QStringLiteral("Die Datei ") + path + QStringLiteral(" ist schreibgeschützt.") + QStringLiteral("\r\n") +
         QStringLiteral(" Damit Fiskaro fehlerfrei funktionieren kann müssen Sie in den Schreibschutz entfernen.");
}

}  // namespace core
