/*
 * Works out which files belong to a backup and copies a chosen set of them from one folder to the
 * other. BackupEntries() builds the full list of wanted names and keeps those found in the folder.
 * CopyBackup() first checks that no database it would replace is in use, then goes through the
 * entries one by one, asking before it overwrites. Databases are copied through the database layer
 * and other files by plain replacement. The program's own open client database, core::gKundeDB,
 * takes a separate path that closes it, copies and opens it again. Errors raised while copying end
 * in the one handler of CopyBackup().
 */
#include "transfer/BackupFiles.h"

#include "clients/DbAccess.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "core/ReplaceFileText.h"
#include "core/Texts.h"
#include "platform/Database.h"
#include "platform/DatabaseCopy.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/PresenceLock.h"
#include "platform/ReplaceFile.h"
#include "shell/ShellHelpers.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace transfer {
namespace {

// Yes, Yes to all, No, No to all.
constexpr int kStyleOverwrite = 7;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }
void message(const QString& shown) { platform::dialogs().msgBoxVLM(shown, 0, core::gProjekt().Caption); }

// A single separator is kept, so the root folder does not turn into an empty path.
QString trimmed(QString folder) {
  while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))) folder.chop(1);
  return folder;
}

// The entry as the folder spells it, when the file exists.
std::optional<QString> existing(const QString& folder, const QString& entry) {
  const QString base = trimmed(folder) + QLatin1Char('/');
  const QString found = platform::resolvePath(base + entry);
  if (!QFileInfo(found).isFile()) return std::nullopt;
  // The resolved path is taken relative to the resolved folder, so the result carries the spelling
  // on disk rather than that of the wanted name.
  return QDir(platform::resolvePath(base)).relativeFilePath(found);
}

QString clientDbName() {
  return core::gProjekt().NatJur == QLatin1String("J") ? QStringLiteral("fiskarojur.mdb") : QStringLiteral("fiskaro.mdb");
}

// Decides between the two ways of copying and whether a target needs a lock. The suffix is
// compared in lower case, so "FISKARO.MDB" counts as a database.
bool isDatabase(const QString& entry) {
  const QString suffix = QFileInfo(entry).suffix().toLower();
  return suffix == QLatin1String("mdb") || suffix == QLatin1String("fisk");
}

QString overwriteQuestion(const QString& path) {
  switch (core::gProjekt().Sprachwahl) {
    case 2: return QStringLiteral(" Le fichier '") + path + QStringLiteral("' existe déjà. Vous voulez recouvrir ce fichier?");
    case 3: return QStringLiteral(" L'archivio '") + path + QStringLiteral("' esiste già. Desiderate sostituiro?");
    default:
      return QStringLiteral("Die Zieldatei '") + path + QStringLiteral("' besteht bereits. Wollen Sie die Datei überschreiben?");
  }
}

// A database copied as one consistent file, written beside the target and renamed.
void copyDatabaseFile(const QString& from, const QString& to) {
  // Opened shared and read-only, because the source is only read.
  platform::Database source = clients::take(core::openDatabase(from, {.exclusive = false, .readOnly = true}));
  clients::check(platform::copyDatabase(source, to));
}

void copyPlainFile(const QString& from, const QString& to) {
  // ReplaceFileShown() reports a failure as text. It is turned into a core::Error so that the
  // handler in CopyBackup() treats it like a database error.
  if (const std::optional<QString> failed = core::ReplaceFileShown(from, to))
    throw core::Error(platform::dberr::kDiskError, *failed);
}

// Compares resolved absolute paths without regard to case. Neither file has to exist, so a target
// not yet written can be compared too.
bool sameFile(const QString& a, const QString& b) {
  return QFileInfo(platform::resolvePath(a)).absoluteFilePath().compare(QFileInfo(platform::resolvePath(b)).absoluteFilePath(),
                                                                        Qt::CaseInsensitive) == 0;
}

// Only these two kinds mean that another user has the file; callers treat other errors, such as a
// missing file, differently.
bool heldElsewhere(const platform::DbError& error) {
  return error.kind == platform::DbErrorKind::ExclusiveByOther || error.kind == platform::DbErrorKind::CannotBeExclusive;
}

// Opens the program's client database again (shared); a failure is shown with the file and
// its reason, and the program then has no client database.
bool reopenClientDatabase() {
  // Callers have already reset core::gKundeDB, so after a failure it stays empty, and later code
  // must test it before use.
  const QString path = core::gProjekt().kunde_DB;
  auto shared = core::openDatabase(path, {});
  if (shared.ok()) {
    core::gKundeDB() = std::move(shared).value();
    return true;
  }
  message(text("msgKundenDbNichtGeoeffnet").arg(path) + QLatin1Char('\r') + shared.error().description());
  return false;
}

// The client database as a copy finds it: free (and copied), open in another program (not
// copied), or not to be opened again afterwards (shown).
enum class ClientCopy { Copied, InUse, NotReopened };

// Whether another program has the open client database open: closed, opened alone, reopened.
ClientCopy checkClientDatabase() {
  // The program's own connection has to go first, or the exclusive open would fail because of it.
  core::gKundeDB().reset();
  bool inUse = false;
  {
    auto alone = core::openDatabase(core::gProjekt().kunde_DB, {.exclusive = true, .readOnly = false});
    // Any other failure to open does not count as in use. The inner block also ends the exclusive
    // handle before the shared reopening below.
    inUse = !alone.ok() && heldElsewhere(alone.error());
  }
  if (!reopenClientDatabase()) return ClientCopy::NotReopened;
  // Copied means here only that the file is free; nothing has been copied yet.
  return inUse ? ClientCopy::InUse : ClientCopy::Copied;
}

// The open client database: closed, proved free of other programs, copied, opened again.
ClientCopy copyClientDatabase(const QString& from, const QString& to, const std::function<void()>& advance) {
  const QString path = core::gProjekt().kunde_DB;
  core::gKundeDB().reset();
  try {
    auto alone = core::openDatabase(path, {.exclusive = true, .readOnly = false});
    if (!alone.ok()) {
      // Other errors leave through the handler below, which reopens the database first. A database
      // in use is no error: it is named, skipped and the run goes on.
      if (!heldElsewhere(alone.error())) throw core::Error(alone.error().number, alone.error().description());
      message(text("msgDatensicherung"));
      return reopenClientDatabase() ? ClientCopy::InUse : ClientCopy::NotReopened;
    }
    // Held in an optional so that the exclusive handle can be let go at a chosen point, before the
    // file is replaced or reopened.
    std::optional<platform::Database> held(std::move(alone).value());
    // In a backup the copy reads through the held handle, since a second open would meet the
    // exclusive one. In a restore this file is the target, so the handle is released before it is
    // replaced.
    if (sameFile(from, path)) {
      clients::check(platform::copyDatabase(*held, to));
      held.reset();
    } else {
      held.reset();
      copyDatabaseFile(from, to);
    }
  } catch (const core::Error&) {
    // The handles are local to the try block and already closed here, so the shared reopening does
    // not collide with them.
    reopenClientDatabase();
    throw;
  }
  if (!reopenClientDatabase()) return ClientCopy::NotReopened;
  if (advance) advance();
  return ClientCopy::Copied;
}

}  // namespace

QStringList BackupEntries(const QString& folder) {
  const core::Projekt& p = core::gProjekt();
  QStringList wanted = {QStringLiteral("bkto.fisk"), clientDbName()};
  // Two digits with a leading zero: 2024 gives "24" and 2005 gives "05".
  const QString yy = QString::number(p.Year() % 100).rightJustified(2, QLatin1Char('0'));
  if (core::gKundeDB()) {
    // Without an open client database, or when the query fails, the canton databases are left out
    // and the rest is still listed.
    const auto cantons = core::gKundeDB()->select(QStringLiteral("SELECT \"KantonBez\" FROM \"Kanton\" ORDER BY rowid"));
    if (cantons.ok())
      for (const QVariantList& row : cantons->rows) {
        const QString kt = row.at(0).toString().trimmed();
        // With canton ZH, year 2024 and NatJur "J" this gives "ZH/ZH24J.mdb".
        if (!kt.isEmpty()) wanted << kt + QLatin1Char('/') + kt + yy + p.NatJur + QStringLiteral(".mdb");
      }
  }
  const QString v = p.NatJur == QLatin1String("J") ? QStringLiteral("VorlageJur/") : QStringLiteral("Vorlage/");
  // Each template is looked for in three forms, such as "Empfang.rtf", "Empfang1.rtf" and
  // "Empfang2.rtf".
  for (const QString& suffix : {QString(), QStringLiteral("1"), QStringLiteral("2")}) {
    for (const char* name : {"BriefFakturaFuss", "BriefFakturaKopf", "Empfang"})
      wanted << v + QLatin1String(name) + suffix + QStringLiteral(".rtf");
    wanted << v + QStringLiteral("Faktura") + suffix + QStringLiteral(".txt");
    for (const char* name : {"FehlendeUnterlagenEmail", "FehlendeUnterlagen", "FristenBriefListe"})
      wanted << v + QLatin1String(name) + suffix + QStringLiteral(".rtf");
    for (const char* name : {"VorlageFaellig", "VorlageFristen", "VorlageKunden"})
      wanted << v + QLatin1String(name) + suffix + QStringLiteral(".grd");
  }
  // The deadline templates go by the fixed codes 1 to 27, not by the client database's table, so
  // they are found without that database.
  for (std::int16_t i = 1; i <= 27; ++i) {
    const QString kt = shell::KantonCode(i);
    wanted << v + kt + QStringLiteral("/VorlageFristen.grd");
    for (const QString& suffix : {QString(), QStringLiteral("1"), QStringLiteral("2")})
      wanted << v + kt + QStringLiteral("/FristenBriefEinzel") + suffix + QStringLiteral(".rtf");
  }
  QStringList entries;
  for (const QString& entry : wanted)
    if (std::optional<QString> found = existing(folder, entry)) entries << *found;
  return entries;
}

bool CopyBackup(const QString& sourceFolder, const QString& targetFolder, const QStringList& entries,
                const std::function<void()>& advance) {
  const QString source = trimmed(sourceFolder);
  const QString target = trimmed(targetFolder);
  // Cleaned and lowered paths are compared, so folders that differ only in case or in ".." parts
  // count as the same.
  if (QDir::cleanPath(platform::resolvePath(source)).toLower() == QDir::cleanPath(platform::resolvePath(target)).toLower()) {
    message(text("msgDatensicherungUeberSichSelbst."));
    return false;
  }
  // Closed for the run and not opened again here; callers must not expect it to be open
  // afterwards.
  core::gProjDB().reset();
  const QString kunde = core::gProjekt().kunde_DB;
  // True only while the client database is open and is one side of this copy: the source in a
  // backup, the target in a restore.
  const auto isOpenClientDb = [&](const QString& entry, const QString& from, const QString& to) {
    return entry.trimmed().compare(clientDbName(), Qt::CaseInsensitive) == 0 && core::gKundeDB() &&
           (sameFile(from, kunde) || sameFile(to, kunde));
  };
  // A database that another program has open is never replaced: that program would go on
  // writing to the replaced file and lose all it saves. The targets stay locked while the
  // copy runs; one in use refuses the whole copy.
  std::vector<platform::PresenceLock> locked;
  QStringList inUse;
  for (const QString& entry : entries) {
    const QString from = platform::resolvePath(source + QLatin1Char('/') + entry);
    const QString to = platform::resolvePath(target + QLatin1Char('/') + entry);
    // Plain files and targets that do not exist yet need no lock.
    if (!isDatabase(entry) || !QFileInfo(to).isFile()) continue;
    if (isOpenClientDb(entry, from, to)) {
      if (!sameFile(to, kunde)) continue;
      const ClientCopy state = checkClientDatabase();
      // The failure has already been shown. True is returned because false is kept for source and
      // target being the same folder.
      if (state == ClientCopy::NotReopened) return true;
      if (state == ClientCopy::InUse) inUse << to;
      continue;
    }
    auto lock = platform::PresenceLock::acquire(to, platform::PresenceLock::Mode::Exclusive);
    if (lock.ok())
      locked.push_back(std::move(lock).value());
    else if (heldElsewhere(lock.error()))
      inUse << to;
  }
  // All targets in use are named in one message, before the first file is written.
  if (!inUse.isEmpty()) {
    message(text("msgDatensicherungInBenutzung") + QLatin1Char('\r') + inUse.join(QLatin1Char('\r')));
    return true;
  }

  // Zero means no standing answer. If "No to all" is given at the second existing target, later
  // existing ones are skipped unasked, but entries without a target are still copied.
  int remembered = 0;
  bool complete = true;
  try {
    for (const QString& entry : entries) {
      const QString from = platform::resolvePath(source + QLatin1Char('/') + entry);
      if (!QFileInfo(from).isFile()) {
        message(QLatin1Char('\'') + source + QLatin1Char('/') + entry + QStringLiteral("' ") + text("Ist nicht vorhanden"));
        continue;
      }
      const QString to = platform::resolvePath(target + QLatin1Char('/') + entry);
      if (QFileInfo::exists(to)) {
        int answer = remembered;
        if (answer != core::kBtnJaAlle && answer != core::kBtnNeinAlle)
          answer = platform::dialogs().msgBoxVLM(overwriteQuestion(target + QLatin1Char('/') + entry), kStyleOverwrite,
                                                 core::gProjekt().Caption);
        if (answer == core::kBtnJaAlle || answer == core::kBtnNeinAlle) remembered = answer;
        if (answer == core::kBtnNein || answer == core::kBtnNeinAlle) continue;
      }
      // Entries can lie in subfolders, such as "ZH/ZH24J.mdb", which a new backup folder does not
      // have yet.
      QDir().mkpath(QFileInfo(to).absolutePath());
      if (isOpenClientDb(entry, from, to)) {
        const ClientCopy copied = copyClientDatabase(from, to, advance);
        if (copied == ClientCopy::NotReopened) return true;
        if (copied == ClientCopy::InUse) complete = false;
        continue;
      }
      if (isDatabase(entry))
        copyDatabaseFile(from, to);
      else
        copyPlainFile(from, to);
      if (advance) advance();
    }
  } catch (const core::Error& error) {
    message(error.number() == platform::dberr::kDiskFull
                ? error.description()
                : QStringLiteral("Errornumber: ") + QString::number(error.number()) + QStringLiteral("\rDescription: ") +
                      error.description() + QStringLiteral("\rModule: Backup\r"));
    // Files copied before the error stay in place; only the client database is brought back if the
    // error left it closed.
    if (!core::gKundeDB()) reopenClientDatabase();
    return true;
  }
  // A skipped client database has been named; the copy as a whole did not succeed.
  if (complete) message(text("erfolgreich kopiert."));
  return true;
}

}  // namespace transfer
