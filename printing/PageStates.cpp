/*
 * Reads and writes the state text that ZUSTAND holds for a printed page. Both ways start from the
 * open return's id, let target() choose between the open form-data database and the return's own
 * file, and key the row by page letter plus id. In the open database a matching page cache comes
 * before SQL. The other file stays open in a single shared slot, so choosing a further file closes
 * it. Texts pass through core::fnEnDeCr in both directions.
 */
#include "printing/PageStates.h"

#include "clients/KundeInit.h"
#include "core/ActionLog.h"
#include "core/Blanks.h"
#include "core/DBOeffnen.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/FormRecordsets.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <QFileInfo>

namespace printing {
namespace {

const QString kTable = QStringLiteral("ZUSTAND");
const QString kWert = QStringLiteral("Wert");

// gStateDB: the open return's form-data database, or another return's opened here.
struct StateDb {
  // Set and cleared together with the database, since target() compares it to decide whether the
  // opened file can be used again.
  QString path;  // resolved path of the other database
  std::optional<platform::Database> other;
};

StateDb& stateDb() {
  static StateDb db;
  return db;
}

// Gives two spellings of one file the same text for comparison, following links where it can. The
// canonical path is empty for a file that does not exist, so the absolute path stands in for it.
QString resolved(const QString& path) {
  const QFileInfo info(platform::resolvePath(path.trimmed()));
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// Where the states of the return are: the open form-data database with its caches (open
// true), or the return's own file. A missing file is an error that names it.
struct Target {
  platform::Database* db = nullptr;
  bool open = false;
};

// Chooses the open database when the return's path is blank or names the same file as Proj_DB,
// then the file kept from an earlier call, and opens a file only after that. The pointer handed
// out for another file points into the shared slot and ends when a later call replaces it.
platform::DbResult<Target> target(std::int32_t returnId) {
  // Without the client database the return's file is not known: the open one is taken.
  QString path;
  try {
    path = clients::GetProjDBPfad(returnId);
  } catch (const core::Error&) {
  }
  const core::Projekt& p = core::gProjekt();
  platform::Database* openDb = core::formDataDatabase();
  if (openDb && (path.trimmed().isEmpty() || resolved(path) == resolved(p.Proj_DB))) return Target{openDb, true};
  StateDb& state = stateDb();
  const QString wanted = resolved(path);
  if (state.other && state.path == wanted) return Target{&*state.other, false};
  // The old database is let go before the new path is checked, so after a failure the slot is
  // empty and the next call starts again.
  state.other.reset();
  state.path.clear();
  // A missing file is not made and does not end the program: the state stays unwritten.
  if (path.trimmed().isEmpty() || !QFileInfo(platform::resolvePath(path)).isFile()) {
    platform::DbError missing = platform::dbError(platform::DbErrorKind::NotFound, path, platform::dberr::kFileNotFound);
    missing.file = path;
    return missing;
  }
  auto opened = core::DBOeffnen(path, false, false);
  if (!opened.ok()) return opened.error();
  state.other.emplace(std::move(opened).value());
  // Recorded only after the opening succeeded; a path without its database would never match
  // above.
  state.path = wanted;
  return Target{&*state.other, false};
}

// The cache of the page when it holds this return's rows.
core::RecordCache* cacheOf(const QString& letter, const QString& kunde) {
  // The letters A to D choose the caches 0 to 3, so "C" gives 2. Other letters have no cache and
  // are left to SQL.
  if (letter.size() != 1 || letter[0] < QLatin1Char('A') || letter[0] > QLatin1Char('D')) return nullptr;
  std::optional<core::RecordCache>& cache = core::formRecordsets().gZustandRs[static_cast<std::size_t>(letter[0].unicode() - u'A')];
  // A cache may still hold another return's rows: for return 12 and page B its filter value must
  // be "B12".
  if (!cache || cache->filterValue().toString().compare(kunde, Qt::CaseInsensitive) != 0) return nullptr;
  return &*cache;
}

// Writes through the cache where there is one, because FormStates::read() asks the cache first and
// would otherwise still give the old text. In the other cases the row is looked up and written by
// SQL within one transaction. Each failure returns before the commit.
platform::DbResult<void> writeRow(const Target& where, const QString& kunde, const QString& letter, const QString& dbField,
                                  const QString& scrambled) {
  if (where.open) {
    if (core::RecordCache* cache = cacheOf(letter, kunde)) {
      auto transaction = core::FormDataTransaction::begin(*where.db);
      if (!transaction.ok()) return transaction.error();
      auto written = cache->write(*where.db, dbField, {{kWert, scrambled}});
      if (!written.ok()) return written;
      return transaction.value().commit();
    }
  }
  auto transaction = platform::Transaction::begin(*where.db);
  if (!transaction.ok()) return transaction.error();
  // With several rows for one key the lowest rowid is the one updated; the others stay as they
  // are.
  auto rows = where.db->select(QStringLiteral("SELECT rowid FROM ZUSTAND WHERE Kunde_Nr = ? AND DBField = ? ORDER BY rowid"),
                               {kunde, dbField});
  if (!rows.ok()) return rows.error();
  auto changed = rows->rows.empty()
                     ? where.db->execute(QStringLiteral("INSERT INTO ZUSTAND (Kunde_Nr, DBField, Wert) VALUES (?, ?, ?)"),
                                         {kunde, dbField, scrambled})
                     : where.db->execute(QStringLiteral("UPDATE ZUSTAND SET Wert = ? WHERE rowid = ?"), {scrambled, rows->rows.front().at(0)});
  if (!changed.ok()) return changed.error();
  return transaction.value().commit();
}

// A failure while logging is swallowed, so that WriteFormState() can still show the first one and
// return false.
void logFailure(const QString& number, const QString& description) {
  try {
    core::LogAction(QStringLiteral("WriteFormState"), number, description);
  } catch (const core::Error&) {
  }
}

}  // namespace

// Blank text, text that is not a whole number and a number beyond 32 bits all count as no open
// return.
std::optional<std::int32_t> OpenReturnId() {
  QString text;
  try {
    text = core::trimBlanks(core::feldText(QStringLiteral("SteuerPfVlID")));
  } catch (const core::Error&) {
    return std::nullopt;
  }
  bool ok = false;
  const std::int32_t id = text.toInt(&ok);
  return ok ? std::optional(id) : std::nullopt;
}

// Without an open return the database pointer stays null and read() gives empty texts. The pointer
// found here is kept, so the object must not be used after the shared slot has moved to another
// file or been reset.
FormStates::FormStates() : id_(OpenReturnId()) {
  if (!id_) return;
  auto where = target(*id_);
  if (!where.ok()) throw core::Error(where.error().number, where.error().description());
  db_ = where->db;
  open_ = where->open;
}

QString FormStates::read(const QString& dbField, const QString& pageLetter) const {
  if (!id_ || !db_) return {};
  const QString letter = pageLetter.trimmed();
  const QString kunde = letter + QString::number(*id_);
  if (open_) {
    if (core::RecordCache* cache = cacheOf(letter, kunde)) {
      auto value = cache->value(dbField, kWert);
      if (!value.ok()) throw core::Error(value.error().number, value.error().description());
      // A cached row without a value reads as empty text, just as a missing row does below.
      return value.value() ? core::fnEnDeCr(*value.value()) : QString();
    }
  }
  auto rows = db_->select(QStringLiteral("SELECT Wert FROM ZUSTAND WHERE Kunde_Nr = ? AND DBField = ?"), {kunde, dbField});
  if (!rows.ok()) throw core::Error(rows.error().number, rows.error().description());
  return rows->rows.empty() ? QString() : core::fnEnDeCr(rows->rows.front().at(0));
}

QString ReadFormState(const QString& dbField, const QString& pageLetter) { return FormStates().read(dbField, pageLetter); }

bool WriteFormState(const QString& dbField, const QString& pageLetter, const QString& stateText) {
  const std::optional<std::int32_t> id = OpenReturnId();
  const QString letter = pageLetter.trimmed();
  std::optional<platform::DbError> failure;
  if (!id) {
    // Without an id there is no row key. A read then gives an empty text, but a write has to
    // report that nothing was stored.
    failure = platform::dbError(platform::DbErrorKind::Other, QStringLiteral("Object variable or With block variable not set"), 91);
  } else {
    auto where = target(*id);
    if (!where.ok())
      failure = where.error();
    else if (auto written = writeRow(where.value(), letter + QString::number(*id), letter, dbField, core::fnEnDeCr(stateText)); !written.ok())
      failure = written.error();
  }
  if (!failure) return true;
  logFailure(QString::number(failure->number), failure->description());
  forms::PrintRun& run = forms::printRun();
  if (!run.stateFailureShown) {
    // Set before the box opens; later failures of the same run are still logged but show no
    // further box.
    run.stateFailureShown = true;
    QString name;
    // The name only helps the user recognise the return; if it cannot be read, the message appears
    // without it.
    try {
      name = core::trimBlanks(core::feldText(QStringLiteral("NameSt")));
    } catch (const core::Error&) {
    }
    platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("Druckstatus nicht gespeichert")) + QStringLiteral("\n\n") + name +
                                      QStringLiteral(" – ") + dbField + QLatin1Char(' ') + letter + QStringLiteral("\n") + failure->description(),
                                  48, QString());
  }
  return false;
}

// Null while the slot is empty. The pointer holds only until target() drops that database or the
// slot is reset.
platform::Database* otherStateDatabase() { return stateDb().other ? &*stateDb().other : nullptr; }

void resetStateDatabase() { stateDb() = StateDb(); }

}  // namespace printing
