/*
 * Saves the master data held in core::gFelder, and the repeated records of a group set, to the
 * client database. StammdatenSpeichern derives the values, adds the working time and writes the
 * client row, the return row and copied A_Frist rows in one transaction; a newly created return is
 * then listed in the browser and opened by KundeInit. Database failures travel as DbFailure from
 * must to inTransaction, which rolls back and may run the body again. Since these bodies also
 * change shared values in memory, SavedValues copies are taken before each stage and put back on
 * failure. The last functions mark and read form data.
 */
#include "clients/StammdatenSpeichern.h"

#include "clients/DeriveStammdaten.h"
#include "clients/FelderCopy.h"
#include "clients/GroupRows.h"
#include "clients/Kunde.h"
#include "clients/KundeInit.h"
#include "clients/ReturnHooks.h"
#include "clients/StammFelder.h"
#include "clients/StammLookups.h"
#include "clients/StammStorage.h"
#include "core/Blanks.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/FormRecordsets.h"
#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/Gruppen.h"
#include "core/Guid.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "platform/Clock.h"
#include "platform/ColumnCodec.h"
#include "platform/Dialogs.h"
#include "platform/Transaction.h"

#include <algorithm>
#include <functional>

namespace clients {
namespace {

using platform::ColumnDef;
using platform::Database;
using platform::DbError;

constexpr int kRetry = 4;
constexpr int kRetryCancel = 5;

// A database error inside a save, carried out of the transaction's body.
struct DbFailure {
  DbError error;
};

// Turns a failed result into a DbFailure, so that a body can be written as plain steps and the
// first failure ends it. Use it only below inTransaction, which catches the exception.
void must(const platform::DbResult<void>& result) {
  if (!result.ok()) throw DbFailure{result.error()};
}

template <typename T>
T must(platform::DbResult<T> result) {
  if (!result.ok()) throw DbFailure{result.error()};
  return std::move(result).value();
}

QString errorText(const DbError& error, const QString& suffix) {
  return error.description() + QLatin1Char(' ') + QString::number(error.number) + suffix;
}

// Runs the body in one transaction on the database. A busy or locked database asks Retry or
// Cancel; Retry waits a second and runs it again. Any other error is shown once. Each failed
// attempt is rolled back and `restore` puts the values back as they were before it.
bool inTransaction(Database& db, const QString& suffix, const std::function<void()>& body,
                   const std::function<void()>& restore) {
  // The body may run several times. It must start from the same values each time, so whatever it
  // changes in memory has to be covered by restore.
  for (;;) {
    DbError error;
    try {
      // The transaction object lives inside the try block, so it is already destroyed when restore
      // and the message box run; the database is not held while the user decides.
      auto transaction = must(platform::Transaction::begin(db));
      body();
      // A failed commit is handled like a failed statement, so a lock met only here can be retried
      // too.
      must(transaction.commit());
      return true;
    } catch (const DbFailure& failure) {
      error = failure.error;
    } catch (const core::Error& failure) {
      // Errors of the core layer get the kind Other and therefore never lead to the Retry
      // question.
      error = platform::dbError(platform::DbErrorKind::Other, failure.description(), failure.number());
    }
    restore();
    if (error.kind == platform::DbErrorKind::Locked) {
      if (platform::dialogs().msgBoxVLM(errorText(error, suffix), kRetryCancel, QString()) != kRetry) return false;
      Pau_se();
      continue;
    }
    platform::dialogs().msgBoxVLM(errorText(error, suffix), 0, QString());
    return false;
  }
}

// Gives the key of the newest row inserted on this connection. Call it right after the INSERT,
// before another insert changes the answer.
qint64 lastInsertId(Database& db) {
  const auto rows = must(db.select(QStringLiteral("SELECT last_insert_rowid()")));
  return rows.rows.front().at(0).toLongLong();
}

core::Variant& wert(const QString& column) { return core::gFelder().Item(column).Wert; }

// The whole-number part of a numeric field as an id; 0 when the field holds no number. The raw
// value is scaled, so it is divided by kScale after the fraction has been cut off.
std::int32_t idOf(const QString& column) {
  const auto number = core::feldNumber(column);
  return number ? static_cast<std::int32_t>(number->trunc().raw() / core::Currency::kScale) : 0;
}

// Writes the chosen columns of gFelder into the row by the storage rules. A value that its
// column cannot take leaves the column as it was (a message in internal mode only).
void writeColumns(Database& db, StammTable kind, const QString& table, const QString& keyColumn, qint64 key,
                  const std::function<bool(const QString&)>& chosen, const QString& suffix) {
  // The columns come from the table itself, so a field of gFelder without a column there is passed
  // over, as is a column without a field.
  const platform::TableDef layout = must(db.tableDef(table));
  QStringList assignments;
  QVariantList params;
  for (const ColumnDef& column : layout.columns) {
    if (!chosen(column.name)) continue;
    core::Feld* feld = findFeld(core::gFelder(), column.name);
    if (!feld) continue;
    auto stored = stammToStored(kind, column, feld->Wert);
    if (!stored.ok()) {
      // Only a conversion error is tolerated. Any other error ends the whole transaction.
      if (stored.error().number != platform::dberr::kTypeConversion) throw DbFailure{stored.error()};
      if (core::runState().gInternalMode)
        platform::dialogs().msgBoxVLM(QString::number(stored.error().number) + QLatin1Char(' ') +
                                          stored.error().description() + suffix,
                                      0, QString());
      continue;
    }
    if (!stored->written) continue;
    // The field takes over the value in the form the storage rules gave it, so memory agrees with
    // the row. This is one of the changes that must be undone when the transaction fails.
    feld->Wert = stored->value;
    assignments << platform::quoteIdentifier(column.name) + QStringLiteral(" = ?");
    // An empty value is stored as NULL.
    const bool emptyText = stored->stored.typeId() == QMetaType::QString && stored->stored.toString().isEmpty();
    params << (emptyText ? QVariant() : stored->stored);
  }
  if (assignments.isEmpty()) return;
  // The key fills the last placeholder, the one in the WHERE clause, so it has to follow the
  // column values.
  params << key;
  must(db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                      .arg(platform::quoteIdentifier(table), assignments.join(QStringLiteral(", ")),
                           platform::quoteIdentifier(keyColumn)),
                  params));
}

// The columns that belong to the client row in A_SteuerPfl. The names are matched with their exact
// case against those of the table.
const QStringList& clientWriteColumns() {
  static const QStringList columns = {
      QStringLiteral("STEID"),    QStringLiteral("STPflNummer"),  QStringLiteral("AHVNrSt"),
      QStringLiteral("VornameSt"), QStringLiteral("NameSt"),      QStringLiteral("GeburtsDSt"),
      QStringLiteral("HeimatST"), QStringLiteral("GeschlechtID"), QStringLiteral("VertecImportValue"),
      QStringLiteral("VertecID")};
  return columns;
}

// The values a save may change, to put back when it fails.
struct SavedValues {
  core::Felder felder;
  core::Felder snapshot;
  core::Felder fristen;
  QDateTime workStart;
  QString modus;

  // Takes copies of the three field sets, the start of the working time and the save mode. A save
  // step that changes other shared state needs a further member here.
  static SavedValues take() {
    return {copyFelder(core::gFelder()), copyFelder(core::gFelderSnapshot()), copyFelder(gFristFelder()),
            returnContext().gWorkStart, returnContext().gStammdatenModus};
  }
  // Copies again instead of moving, because the same saved values may be put back after several
  // failed attempts.
  void restore() const {
    core::gFelder() = copyFelder(felder);
    core::gFelderSnapshot() = copyFelder(snapshot);
    gFristFelder() = copyFelder(fristen);
    returnContext().gWorkStart = workStart;
    returnContext().gStammdatenModus = modus;
  }
};

// A value as the change detection compares it.
QString comparable(const core::Variant& value) {
  if (const auto* text = value.as<QString>()) return text->trimmed();
  if (const auto* number = value.as<core::Currency>()) return number->toString();
  if (const auto* flag = value.as<bool>()) return *flag ? QStringLiteral("True") : QStringLiteral("False");
  if (const auto* day = value.as<QDate>()) return day->toString(QStringLiteral("dd.MM.yyyy"));
  return {};
}

// The value as a number, where a text that cannot be parsed, an empty one included, counts as
// zero.
core::Currency numberOf(const core::Variant& value) {
  if (const auto* number = value.as<core::Currency>()) return *number;
  return core::Currency::parse(comparable(value)).value_or(core::Currency());
}

// Looks for the field first, so that a set without it counts as not locked. A true result stops
// all saving of master data and groups.
bool exportedAndLocked() {
  const core::Feld* feld = findFeld(core::gFelder(), QStringLiteral("RollstuhlEG"));
  return feld && core::feldIsTrue(QStringLiteral("RollstuhlEG"));
}

const QString kSuffix = QStringLiteral(" StammdatenSpeichern");

// Copies the form data of the source return to the new one in a transaction of its own on the
// project database. It runs after the client database has been committed, so a failure here leaves
// the new return in place without the copied forms. The body changes nothing in memory, hence the
// empty restore.
void copyFormData(std::int32_t sourceId, std::int32_t newId) {
  auto& proj = core::gProjDB();
  if (!proj) return;
  inTransaction(
      *proj, kSuffix,
      [&] {
        // These three tables hold rows for each page letter, while the next three are keyed by the
        // bare return id.
        for (const char* table : {"FORMULARE", "UEBERGABE", "ZUSTAND"})
          must(CopyPageRows(*proj, QString::fromLatin1(table), sourceId, newId));
        for (const char* table : {"ASSISTENT", "AUFSTELLUNG", "FRAGEN"})
          must(CopyReturnRows(*proj, QString::fromLatin1(table), sourceId, newId));
      },
      [] {});
}

// The cells follow the order of the browser's columns: 16 leading cells, the first one blank, and
// 5 blank ones, 21 in all. The year, canton and type come from gKunde, the rest mostly from
// gFelder.
QStringList browserRow() {
  const Kunde& kunde = gKunde();
  QStringList cells = {QString(),
                       core::feldText(QStringLiteral("SteuerPflID")),
                       core::feldText(QStringLiteral("STEID")),
                       core::feldText(QStringLiteral("STPflNummer")),
                       core::feldText(QStringLiteral("RegisterNr")),
                       core::feldText(QStringLiteral("PID")),
                       core::feldText(QStringLiteral("KurzBez")),
                       core::feldText(QStringLiteral("NameSt")),
                       core::feldText(QStringLiteral("VornameSt")),
                       core::feldText(QStringLiteral("PLZ")),
                       core::feldText(QStringLiteral("Ort")),
                       kunde.Jahr,
                       kunde.Kanton,
                       kunde.STypBez,
                       GetGmdName(),
                       kunde.Sach};
  for (int i = 0; i < 5; ++i) cells << QString();
  return cells;
}

// Every column but the key is copied from the row as stored.
platform::DbResult<void> copyRows(Database& db, const QString& table, const QString& filterColumn,
                                  const QVariant& filterValue, const QString& setColumn, const QVariant& setValue,
                                  const QString& skipColumn) {
  auto layout = db.tableDef(table);
  if (!layout.ok()) return layout.error();
  QStringList names;
  QStringList selected;
  for (const ColumnDef& column : layout->columns) {
    // The skipped column is missing from both lists, so the copy does not repeat the key of its
    // source row.
    if (column.name.compare(skipColumn, Qt::CaseInsensitive) == 0) continue;
    names << platform::quoteIdentifier(column.name);
    // The replaced column is selected as a placeholder. With the columns Kunde_Nr and Wert the
    // statement selects "?, Wert", so each copied row carries the new number and its other values
    // unchanged.
    selected << (column.name.compare(setColumn, Qt::CaseInsensitive) == 0 ? QStringLiteral("?")
                                                                           : platform::quoteIdentifier(column.name));
  }
  // The new value comes first in the parameters because its placeholder stands in the SELECT list,
  // before the one of the WHERE clause.
  auto copied = db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4 = ?")
                               .arg(platform::quoteIdentifier(table), names.join(QStringLiteral(", ")),
                                    selected.join(QStringLiteral(", ")), platform::quoteIdentifier(filterColumn)),
                           {setValue, filterValue});
  if (!copied.ok()) return copied.error();
  return {};
}

// True when the master data are those of the open return.
bool holdsOpenReturn() {
  const QString open = returnContext().gOpenReturnId.trimmed();
  if (open.isEmpty()) return false;
  try {
    return core::feldText(QStringLiteral("SteuerPfVlID")).trimmed() == open;
  } catch (const core::Error&) {
    return false;
  }
}

}  // namespace

// Runs one copy for each of the four page letters, with the number built from letter and id. It
// stops at the first failure and leaves the undoing of earlier letters to the caller's
// transaction.
platform::DbResult<void> CopyPageRows(Database& db, const QString& table, std::int32_t sourceId, std::int32_t newId) {
  for (const QChar letter : QStringLiteral("ABCD")) {
    auto copied = copyRows(db, table, QStringLiteral("Kunde_Nr"), core::kundeNr(letter, sourceId),
                           QStringLiteral("Kunde_Nr"), core::kundeNr(letter, newId), QString());
    if (!copied.ok()) return copied;
  }
  return {};
}

platform::DbResult<void> CopyReturnRows(Database& db, const QString& table, std::int32_t sourceId,
                                        std::int32_t newId) {
  return copyRows(db, table, QStringLiteral("Kunde_Nr"), sourceId, QStringLiteral("Kunde_Nr"), newId, QString());
}

platform::DbResult<void> CopyGroupRows(Database& db, const QString& table, const QString& keyColumn,
                                       core::Feld& keyValue) {
  // The new return's id is read from STEID, so the caller must have set that field before the
  // call.
  const std::int32_t newReturn = idOf(QStringLiteral("STEID"));
  // Each record is copied by its own key, so only rows that are loaded in the field are taken
  // over.
  for (core::Gruppe& record : keyValue.Gruppen()) {
    auto copied = copyRows(db, table, keyColumn, record.Id, QStringLiteral("SteuerPflVID"), newReturn, keyColumn);
    if (!copied.ok()) return copied;
  }
  return {};
}

// Compares each field with the snapshot. A field unknown to the snapshot counts as changed only
// when it is not empty, and one found only in the snapshot is not noticed.
bool StammdatenChanged() {
  for (core::Feld& feld : core::gFelder()) {
    // A save sets these two itself, so they say nothing about a change by the user.
    if (feld.key == QLatin1String("Zeit") || feld.key == QLatin1String("Modified")) continue;
    const core::Feld* before = findFeld(core::gFelderSnapshot(), feld.key);
    const core::Variant old = before ? before->Wert : core::Variant();
    // These two are compared as numbers, so an empty value equals 0 and "5" equals "5.00".
    if (feld.key == QLatin1String("S3aWertSt") || feld.key == QLatin1String("S3aWertEG")) {
      if (numberOf(feld.Wert) != numberOf(old)) return true;
    } else if (comparable(feld.Wert) != comparable(old)) {
      return true;
    }
  }
  return false;
}

// The mode "New" creates a client and a return, "Copy" does the same from the loaded data, and
// "Only" adds a return to the existing client. "Zeit" stores just the working time, and an empty
// mode updates the open return if something has changed. The modes that create a return skip the
// check for an open one.
void StammdatenSpeichern(const QString& mode) {
  core::enterProc(QStringLiteral("StammdatenSpeichern"));
  if (exportedAndLocked()) return;
  const QString modus = mode.trimmed();
  if (modus.isEmpty() && !StammdatenChanged()) return;
  auto& kunde = core::gKundeDB();
  if (!kunde) return;
  Database& db = *kunde;
  // The state before anything is derived. It is put back when the save is given up, so the user's
  // changes are still seen as unsaved.
  const SavedValues before = SavedValues::take();
  ReturnContext& context = returnContext();

  const bool isNew = modus == QLatin1String("New");
  const bool isCopy = modus == QLatin1String("Copy");
  const bool isOnly = modus == QLatin1String("Only");
  const bool creates = isNew || isCopy || isOnly;
  // Values are written back only to the return they were loaded from: once that return is
  // closed, what is left of them may be emptied or half loaded.
  if (!creates && !holdsOpenReturn()) return;
  std::int32_t sourceId = 0;
  try {
    DeriveStammdaten();
    SnapshotStammdaten();
    wert(QStringLiteral("Modified")) = platform::clock::now().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    context.gWorkNow = platform::clock::now();
    // A clock that was set back would give a negative span, which counts as 0. With 3600 stored
    // and five minutes since the start, Zeit becomes 3900.
    const qint64 seconds =
        context.gWorkStart.isValid() ? std::max<qint64>(0, context.gWorkStart.secsTo(context.gWorkNow)) : 0;
    const auto zeit = core::feldNumber(QStringLiteral("Zeit")).value_or(core::Currency());
    wert(QStringLiteral("Zeit")) = zeit.trunc() + core::Currency::fromInt(seconds);
    // The next span starts here, so the same time is not counted twice.
    context.gWorkStart = context.gWorkNow;
    // Must be read now, because the body overwrites SteuerPfVlID with the new id when it creates a
    // return.
    sourceId = idOf(QStringLiteral("SteuerPfVlID"));
  } catch (const core::Error& error) {
    before.restore();
    platform::dialogs().msgBoxVLM(error.description() + QLatin1Char(' ') + QString::number(error.number()) + kSuffix,
                                  0, QString());
    return;
  }
  // The state with derived values and added time, from which each retry of the time save starts.
  const SavedValues attempt = SavedValues::take();

  if (modus == QLatin1String("Zeit")) {
    const bool saved = inTransaction(
        db, kSuffix,
        [&] {
          writeColumns(db, StammTable::SteuerPflV, QStringLiteral("A_SteuerPflV"), QStringLiteral("SteuerPfVlID"),
                       sourceId,
                       [](const QString& c) { return c == QLatin1String("Zeit") || c == QLatin1String("Modified"); },
                       kSuffix);
        },
        [&] { attempt.restore(); });
    if (!saved) before.restore();
    return;
  }
  if (isOnly) wert(QStringLiteral("Fristdatum")) = QString();
  // Taken after the last change outside the transaction, so a retry keeps the cleared Fristdatum
  // and the new time but loses the ids of the failed attempt.
  const SavedValues prepared = SavedValues::take();

  std::int32_t newId = 0;
  const bool saved = inTransaction(
      db, kSuffix,
      [&] {
        std::optional<qint64> clientId;
        // Both modes need a client row of their own. Its key goes into gFelder at once, since the
        // insert of a copied return reads it from there.
        if (isNew || isCopy) {
          must(db.execute(QStringLiteral("INSERT INTO \"A_SteuerPfl\" (\"STEID\", \"GUI\") VALUES (0, ?)"),
                          {core::NewGUID()}));
          clientId = lastInsertId(db);
          wert(QStringLiteral("SteuerPflID")) = core::Currency::fromInt(*clientId);
          wert(QStringLiteral("Importiert")) = QString();
          wert(QStringLiteral("Exportiert")) = QString();
        } else {
          // Without a new client the key is looked up through the source return. If no row is
          // found, the client part is skipped and only the return is written.
          const auto rows = must(db.select(
              QStringLiteral("SELECT \"SteuerPflID\" FROM \"A_SteuerPflV\" WHERE \"SteuerPfVlID\" = ?"), {sourceId}));
          if (!rows.rows.empty()) clientId = rows.rows.front().at(0).toLongLong();
        }
        if (clientId)
          writeColumns(db, StammTable::SteuerPfl, QStringLiteral("A_SteuerPfl"), QStringLiteral("SteuerPflID"),
                       *clientId, [](const QString& c) { return clientWriteColumns().contains(c); }, kSuffix);

        qint64 returnId = sourceId;
        if (creates) {
          const bool locked = context.gNewReturnLocked;
          if (isNew)
            must(db.execute(QStringLiteral("INSERT INTO \"A_SteuerPflV\" (\"GUI\", \"SachbeID\", \"MandatID\", "
                                           "\"SteuerPflID\", \"Gesperrt\") VALUES (?, 1, 1, ?, ?)"),
                            {core::NewGUID(), clientId.value_or(0), locked ? -1 : 0}));
          else
            must(db.execute(QStringLiteral("INSERT INTO \"A_SteuerPflV\" (\"GUI\", \"SteuerPflID\", \"Gesperrt\") "
                                           "VALUES (?, ?, ?)"),
                            {core::NewGUID(), idOf(QStringLiteral("SteuerPflID")), locked ? -1 : 0}));
          returnId = lastInsertId(db);
          wert(QStringLiteral("Gesperrt")) = locked;
          // Both fields must hold the new id before the next steps: writeColumns stores STEID and
          // CopyGroupRows reads it.
          wert(QStringLiteral("SteuerPfVlID")) = core::Currency::fromInt(returnId);
          wert(QStringLiteral("STEID")) = core::Currency::fromInt(returnId);
        }
        writeColumns(
            db, StammTable::SteuerPflV, QStringLiteral("A_SteuerPflV"), QStringLiteral("SteuerPfVlID"), returnId,
            [](const QString& c) { return c != QLatin1String("SteuerPfVlID") && c != QLatin1String("SteuerPflID"); },
            kSuffix);
        if (isCopy || isOnly) {
          // The first field is enough, because CopyGroupRows needs only the record ids it carries.
          if (core::Feld* rows = gFristFelder().Count() > 0 ? &gFristFelder().Item(1) : nullptr)
            must(CopyGroupRows(db, QStringLiteral("A_Frist"), QStringLiteral("FristID"), *rows));
        }
        // The client was inserted with STEID 0, as its first return did not exist yet; now the
        // link can be completed.
        if (isNew && clientId)
          must(db.execute(QStringLiteral("UPDATE \"A_SteuerPfl\" SET \"STEID\" = ? WHERE \"SteuerPflID\" = ?"),
                          {returnId, *clientId}));
        // For a plain save this is still the source id.
        newId = static_cast<std::int32_t>(returnId);
      },
      [&] { prepared.restore(); });
  if (!saved) {
    before.restore();
    return;
  }

  if (isCopy || isOnly) {
    browser().addToCount();
    // Form data are taken over only within the same canton.
    if (gKunde().Kanton == context.gSourceKanton) copyFormData(sourceId, newId);
  }
  if (isNew) {
    browser().addToCount();
    // A new client must not show the records of the return that was loaded before, so the set is
    // emptied and read again. A failure to read is shown but does not undo the save.
    gFristFelder() = core::Felder{};
    if (auto loaded = LoadGroupRows(db, newId, gFristFelder(), QStringLiteral("A_Frist")); !loaded.ok())
      platform::dialogs().msgBoxVLM(errorText(loaded.error(), kSuffix), 0, QString());
  }
  if (creates) {
    // The row is built before KundeInit loads the new return, from the values that have just been
    // saved.
    browser().appendCurrentRow(browserRow());
    context.gOpenReturnId = QString::number(newId);
    KundeInit(newId, true);
  }
  // Cleared only after success. After a failed save the mode is kept, so the next
  // SaveCurrentStammdaten tries the same kind of save again.
  context.gStammdatenModus.clear();
}

// Saves in the pending mode and then remembers the client and return ids, even when nothing was
// written. An id that cannot be read leaves the remembered one as it was.
void SaveCurrentStammdaten() {
  if (!exportedAndLocked()) StammdatenSpeichern(returnContext().gStammdatenModus);
  try {
    returnContext().gLastClientId = core::feldText(QStringLiteral("SteuerPflID"));
    returnContext().gLastReturnId = core::feldText(QStringLiteral("SteuerPfVlID"));
  } catch (const core::Error&) {
  }
}

void SaveStammdatenZeit() { StammdatenSpeichern(QStringLiteral("Zeit")); }

// Updates the rows of a group table from the set, one UPDATE for each record. The values in memory
// are only read, so a retry needs nothing restored.
void GruppenSpeichern(const QString& table, const QString& keyColumn, core::Felder& set) {
  core::enterProc(QStringLiteral("GruppenSpeichern"));
  if (exportedAndLocked() || set.Count() == 0) return;
  auto& kunde = core::gKundeDB();
  if (!kunde) return;
  Database& db = *kunde;
  const QString suffix = QStringLiteral(" GruppenSpeichern ") + table;
  inTransaction(
      db, suffix,
      [&] {
        const platform::TableDef layout = must(db.tableDef(table));
        // The first field supplies the list of records; the values of the other fields are then
        // found by record id.
        for (core::Gruppe& record : set.Item(1).Gruppen()) {
          const auto exists =
              must(db.select(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?")
                                 .arg(platform::quoteIdentifier(table), platform::quoteIdentifier(keyColumn)),
                             {record.Id}));
          // A record without a row is passed over, not inserted.
          if (exists.rows.empty()) continue;
          QStringList assignments;
          QVariantList params;
          for (const ColumnDef& column : layout.columns) {
            if (column.name.compare(keyColumn, Qt::CaseInsensitive) == 0) continue;
            core::Feld* feld = findFeld(set, column.name);
            if (!feld) continue;
            core::Gruppe* value = nullptr;
            try {
              // The records are keyed by "I" and the id, so id 17 is found as "I17". A field
              // without this record leaves its column alone.
              value = &feld->Gruppen().Item(QStringLiteral("I") + QString::number(record.Id));
            } catch (const core::Error&) {
              continue;
            }
            const QString text = comparable(value->Wert);
            QVariant stored;
            if (column.type == platform::ColumnType::Date) {
              auto date = platform::codec::toStored(column.type, text);
              // A date that cannot be converted is stored as NULL, whereas for the number and flag
              // types below the column keeps its old value.
              stored = date.ok() ? date.value() : QVariant();
            } else if (column.type == platform::ColumnType::Text) {
              // These two are skipped so that a save cannot change them.
              if (column.name == QLatin1String("KundeID") || column.name == QLatin1String("GUI")) continue;
              // Texts go through fnEnDeCr before they are stored; an empty one becomes NULL.
              stored = text.isEmpty() ? QVariant() : QVariant(core::fnEnDeCr(text));
            } else if (!text.isEmpty()) {
              // A flag is passed on as a bool, because its comparable text would be "True" or
              // "False".
              auto converted = platform::codec::toStored(column.type, value->Wert.as<bool>() ? QVariant(*value->Wert.as<bool>()) : QVariant(text));
              if (!converted.ok()) continue;
              stored = converted.value();
            }
            // Column and value are added together, after the last possible skip, so placeholders
            // and parameters stay in step.
            assignments << platform::quoteIdentifier(column.name) + QStringLiteral(" = ?");
            params << stored;
          }
          if (assignments.isEmpty()) continue;
          params << record.Id;
          must(db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                              .arg(platform::quoteIdentifier(table), assignments.join(QStringLiteral(", ")),
                                   platform::quoteIdentifier(keyColumn)),
                          params));
        }
      },
      [] {});
}

// Stores the letter with today's date under the group in ZUSTAND. The letter "X" on 5 March 2024
// gives "X 05.03.2024", which goes through fnEnDeCr first.
void MarkFormState(const QString& group, const QString& letter) {
  std::int32_t id = 0;
  core::SaveRecForm(QStringLiteral("A"), QStringLiteral("ZUSTAND"),
                    core::fnEnDeCr(letter + QLatin1Char(' ') + platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"))),
                    group, id);
}

// Gives the value as the recordset holds it, or an empty text when no return is open, the page is
// unknown, its recordset is not loaded or the group has no value.
QString UebergabeLesen(const QString& pageLetter, const QString& group) {
  if (returnContext().gOpenReturnId.isEmpty() || pageLetter.size() != 1) return {};
  // "A" becomes index 0 and "C" index 2. The range check must come before the array access, as
  // other characters give values outside it.
  const int page = pageLetter[0].unicode() - u'A';
  if (page < 0 || page >= core::kPageRows) return {};
  const auto& cache = core::formRecordsets().gUebergabeRs[static_cast<std::size_t>(page)];
  if (!cache) return {};
  const auto value = cache->value(group, QStringLiteral("Wert"));
  if (!value.ok()) {
    platform::dialogs().msgBoxVLM(errorText(value.error(), QStringLiteral(" UebergabeLesen")), 0, QString());
    return {};
  }
  return value.value() ? value.value()->toString() : QString();
}

// Rebuilds the cache from nothing, so the page recordsets must be loaded first; otherwise its
// entries are filled from empty texts.
void LoadUebergabeCache() {
  core::gUebergabeForms() = core::TaxForms{};
  for (core::TaxForm& form : core::gTaxForms()) {
    const QString key = core::uebergabeKey(form.DBField, form.page);
    // Forms that share field and page have the same key. The first one fills the entry and the
    // others are skipped.
    if (core::gUebergabeForms().Item(key)) continue;
    core::gUebergabeForms().Add(key).Uebergabe = core::fnEnDeCr(UebergabeLesen(form.page, form.DBField));
  }
}

// Clears only the remembered type; the forms themselves stay loaded.
void ResetLastFieldTypes() {
  for (core::TaxForm& form : core::gTaxForms()) form.LastFieldType.clear();
}

}  // namespace clients
