#include "core/DBRepair.h"

#include "core/Error.h"
#include "core/Globals.h"
#include "core/Guid.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "core/SchemaFormData.h"
#include "platform/DbResult.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/PresenceLock.h"
#include "platform/Salvage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace core {
namespace {

const QString kMdb = QStringLiteral(".MDB");

QString byLanguage(const char* german, const char* french, const char* italian) {
  const std::int16_t language = gProjekt().Sprachwahl;
  return QString::fromUtf8(language == 2 ? french : language == 3 ? italian : german);
}

// The error, and where the copy taken before the repair lies when there is one.
bool failed(const platform::DbError& error, const QString& path, const QString& backup = QString()) {
  if (error.kind == platform::DbErrorKind::ExclusiveByOther) return false;
  QString text =
      error.description() + QLatin1Char(' ') + QString::number(error.number) + QStringLiteral(" DBRepair :") + path;
  if (!backup.isEmpty())
    text += QStringLiteral("\r\n") + byLanguage("Die Datei ist unverändert; eine Kopie liegt in %1.",
                                                 "Le fichier n'a pas été modifié ; une copie se trouve dans %1.",
                                                 "Il file non è stato modificato; una copia si trova in %1.")
                                          .arg(backup);
  platform::dialogs().msgBoxVLM(text, 0, QString());
  return false;
}

// The rows the repair could not read, table by table.
void reportLost(const std::vector<platform::LostRows>& lost, const QString& path) {
  QStringList lines;
  for (const platform::LostRows& table : lost)
    lines << (table.rows < 0 ? byLanguage("Tabelle %1: Zeilen, deren Zahl unbekannt ist",
                                          "Table %1 : des lignes en nombre inconnu",
                                          "Tabella %1: righe in numero sconosciuto")
                                   .arg(table.table)
                             : byLanguage("Tabelle %1: %2 Zeilen", "Table %1 : %2 lignes", "Tabella %1: %2 righe")
                                   .arg(table.table, QString::number(table.rows)));
  platform::dialogs().msgBoxVLM(
      byLanguage("Die Datenbank %1 wurde repariert. Diese Zeilen waren beschädigt und konnten nicht gelesen werden:",
                 "La base de données %1 a été réparée. Ces lignes étaient endommagées et n'ont pas pu être lues :",
                 "La banca dati %1 è stata riparata. Queste righe erano danneggiate e non hanno potuto essere lette:")
              .arg(path) +
          QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n")),
      0, QString());
}

// The layout the program defines for the file, so that a table whose schema row is lost is
// made again; nothing for a file the program has no layout of.
std::vector<platform::KnownTable> layoutOf(const QString& file) {
  const Projekt& p = gProjekt();
  const QString absolute = QFileInfo(file).absoluteFilePath();
  const auto same = [&absolute](const QString& other) {
    return !other.isEmpty() && QFileInfo(platform::resolvePath(other)).absoluteFilePath() == absolute;
  };
  std::vector<schema::TableSchema> tables;
  if (same(p.kunde_DB))
    tables = schema::clientDbTables(p.Year());
  else if (same(p.Proj_DB))
    tables = schema::formDataTables();
  std::vector<platform::KnownTable> known;
  for (const schema::TableSchema& table : tables) {
    platform::KnownTable entry{table.table.name, {platform::createTableSql(table.table)}};
    for (const platform::IndexDef& index : table.indexes)
      entry.statements << platform::createIndexSql(table.table.name, index);
    known.push_back(std::move(entry));
  }
  return known;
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

// The path of the backup copy.
platform::DbResult<QString> backUp(const QString& file, const QString& folder, const QString& name) {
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
  return backup;
}

}  // namespace

bool DBRepair(const QString& path) {
  enterProc(QStringLiteral("DBRepair"));
  const QString file = platform::resolvePath(path);
  const QFileInfo info(file);
  const QString folder = QDir::cleanPath(info.absolutePath());
  const QString name = info.fileName();
  QString backup;
  {
    // Nobody else may have the file open; the backup is taken while that is certain. The
    // salvage takes the file exclusively again on its own.
    auto probe = platform::PresenceLock::acquire(file, platform::PresenceLock::Mode::Exclusive);
    if (!probe.ok()) return failed(probe.error(), path);
    if (name.contains(kMdb, Qt::CaseInsensitive)) {
      auto saved = backUp(file, folder, name);
      if (!saved.ok()) return failed(saved.error(), path);
      backup = saved.value();
    }
  }
  // The new file is built from the backup copy, never from the file itself. Without ".MDB"
  // in the name the working file would be the database itself, which the salvage refuses.
  const auto salvaged =
      platform::salvageDatabase(file, backup.isEmpty() ? file : backup,
                                folder + QLatin1Char('/') + withNewIdentifier(name), layoutOf(file));
  if (!salvaged.ok()) return failed(salvaged.error(), path, backup);
  if (!salvaged->lost.empty()) reportLost(salvaged->lost, path);
  return true;
}

}  // namespace core
