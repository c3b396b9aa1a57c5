#include "core/DBRepair.h"

#include "core/Error.h"
#include "core/Globals.h"
#include "core/Guid.h"
#include "core/Projekt.h"
#include "platform/Compaction.h"
#include "platform/DbResult.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/PresenceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core {
namespace {

const QString kMdb = QStringLiteral(".MDB");

bool failed(const platform::DbError& error, const QString& path) {
  if (error.kind == platform::DbErrorKind::ExclusiveByOther) return false;
  platform::dialogs().msgBoxVLM(
      error.description() + QLatin1Char(' ') + QString::number(error.number) + QStringLiteral(" DBRepair :") + path, 0,
      QString());
  return false;
}

// "<name>_<new identifier>.MDB"; a name without ".MDB" stays as it is.
QString withNewIdentifier(const QString& name) {
  const qsizetype at = name.lastIndexOf(kMdb, -1, Qt::CaseInsensitive);
  if (at < 0) return name;
  return name.left(at) + QLatin1Char('_') + NewGUID() + name.mid(at);
}

// A folder below DbPfad has its counterpart below DbPfad's backup folder (found without
// regard to case, so the start-up's "BackUp" serves); any other folder is its own.
QString backupFolder(const QString& folder) {
  const QString dbPfad = gProjekt().DbPfad;
  if (dbPfad.isEmpty()) return folder;
  const QString root = QDir(platform::resolvePath(dbPfad)).absolutePath();
  const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
  if (folder.compare(root, Qt::CaseInsensitive) != 0 && !folder.startsWith(prefix, Qt::CaseInsensitive)) return folder;
  return platform::resolvePath(prefix + QStringLiteral("BACKUP") + folder.mid(root.size()));
}

platform::DbResult<void> backUp(const QString& file, const QString& folder, const QString& name) {
  const QString target = backupFolder(folder);
  // One level only: the backup folder's parent must exist.
  if (!QFileInfo(target).isDir() && !QDir().mkdir(target))
    return platform::dbError(platform::DbErrorKind::Other,
                             QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(target),
                             errc::kPathNotFound);
  const QString backup = target + QLatin1Char('/') + withNewIdentifier(name);
  QFile source(file);
  if (!source.copy(backup))
    return platform::dbError(
        platform::DbErrorKind::Other,
        QStringLiteral("Die Datei %1 kann nicht nach %2 kopiert werden: %3").arg(file, backup, source.errorString()),
        errc::kPathFileAccess);
  return {};
}

}  // namespace

bool DBRepair(const QString& path) {
  enterProc(QStringLiteral("DBRepair"));
  const QString file = platform::resolvePath(path);
  const QFileInfo info(file);
  const QString folder = QDir::cleanPath(info.absolutePath());
  const QString name = info.fileName();
  {
    // Nobody else may have the file open; the backup is taken while that is certain. The
    // compaction takes the file exclusively again on its own.
    auto probe = platform::PresenceLock::acquire(file, platform::PresenceLock::Mode::Exclusive);
    if (!probe.ok()) return failed(probe.error(), path);
    if (name.contains(kMdb, Qt::CaseInsensitive)) {
      if (auto saved = backUp(file, folder, name); !saved.ok()) return failed(saved.error(), path);
    }
  }
  // Without ".MDB" in the name the working file would be the database itself, which the
  // compaction refuses.
  const auto compacted = platform::compactDatabase(file, folder + QLatin1Char('/') + withNewIdentifier(name));
  if (!compacted.ok()) return failed(compacted.error(), path);
  return true;
}

}  // namespace core
