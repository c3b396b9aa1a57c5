/*
 * Copies one return with its client, detail rows and form rows from a source database into the
 * client database and the form database of its canton and year. ImportMandant wraps importOnce,
 * which first looks up matches and asks the user, then writes client, return and details in one
 * transaction and the form rows in a second one. runStep carries the work: it turns a failure into
 * an Abort, Retry or Ignore question, and Abort travels as an exception up to ImportMandant. The
 * answer in remembered_ outlives a single return, so one object should serve a whole run.
 */
#include "transfer/ImportReturns.h"

#include "clients/DbAccess.h"
#include "core/DbState.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/Guid.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "platform/Clock.h"
#include "platform/ColumnCodec.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Transaction.h"
#include "transfer/ImportRows.h"
#include "transfer/StoredValue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace transfer {
namespace {

using clients::check;
using clients::take;
using platform::ColumnDef;
using platform::ColumnType;
using platform::Database;
using platform::SqlRows;

// Abort, Retry and Ignore with the stop icon.
constexpr int kStyleAbortRetryIgnore = 18;
// Yes, Yes to all, No, No to all with the question icon, No the default.
constexpr int kStyleOverwrite = 551;

const QStringList kDetailTables = {
    QStringLiteral("A_Alimente"),   QStringLiteral("A_Arbeit"),       QStringLiteral("A_Auto"),
    QStringLiteral("A_BedPerson"),  QStringLiteral("A_Faktura"),      QStringLiteral("A_Frist"),
    QStringLiteral("A_Kind"),       QStringLiteral("A_Schulden"),     QStringLiteral("A_Vermoegen"),
    QStringLiteral("A_Versicherung"), QStringLiteral("A_Wertschriften")};
// In these tables Kunde_Nr holds one leading character before the return's key, while in
// kReturnTables it is the key itself. That is why the two groups are deleted and imported by
// separate loops.
const QStringList kPageTables = {QStringLiteral("FORMULARE"), QStringLiteral("UEBERGABE"), QStringLiteral("ZUSTAND")};
const QStringList kReturnTables = {QStringLiteral("ASSISTENT"), QStringLiteral("AUFSTELLUNG"), QStringLiteral("FRAGEN")};

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }
QString q(const QString& name) { return platform::quoteIdentifier(name); }

// A read row with its columns.
struct Row {
  // The two lists run in parallel, index by index. A column the table does not have reads as a
  // null variant, just like a stored NULL, so callers can ask for columns that some sources lack.
  QStringList columns;
  QVariantList values;
  QVariant value(const QString& name) const {
    for (qsizetype i = 0; i < columns.size(); ++i)
      if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0) return values.at(i);
    return {};
  }
};

std::optional<Row> readRow(Database& db, const QString& table, const QString& key, const QVariant& id) {
  SqlRows rows = take(db.select(QStringLiteral("SELECT * FROM ") + q(table) + QStringLiteral(" WHERE ") + q(key) +
                                    QStringLiteral(" = ?"),
                                {id}));
  if (rows.rows.empty()) return std::nullopt;
  return Row{rows.columns, rows.rows.front()};
}

// The key of the single row the GUI (or the GUI prefix) finds; nothing for none or several.
std::optional<QVariant> findByGui(Database& db, const QString& table, const QString& key, const QVariant& gui,
                                  const QString& prefix) {
  // LIMIT 2 is enough to tell a single hit from an ambiguous one. The prefix is compared with
  // substr because the "_" that ends it would be a wildcard in LIKE. A null GUI finds nothing,
  // since "= NULL" is not true for any row.
  const SqlRows rows =
      prefix.isEmpty()
          ? take(db.select(QStringLiteral("SELECT ") + q(key) + QStringLiteral(" FROM ") + q(table) +
                               QStringLiteral(" WHERE \"GUI\" = ? LIMIT 2"),
                           {gui}))
          : take(db.select(QStringLiteral("SELECT ") + q(key) + QStringLiteral(" FROM ") + q(table) +
                               QStringLiteral(" WHERE substr(\"GUI\", 1, ?) = ? LIMIT 2"),
                           {prefix.size(), prefix}));
  if (rows.rows.size() != 1) return std::nullopt;
  return rows.rows.front().at(0);
}

std::optional<QDateTime> moment(const QVariant& stored) {
  if (isEmptyValue(stored)) return std::nullopt;
  const QString s = stored.toString();
  QDateTime at = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
  // Falls back to midnight of the date when the time is missing or in another form; text without a
  // leading yyyy-MM-dd date gives nothing.
  if (!at.isValid()) at = QDateTime(QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
  return at.isValid() ? std::optional(at) : std::nullopt;
}

std::optional<QVariant> asDate(const QVariant& value) {
  if (isEmptyValue(value)) return std::nullopt;
  // Serves as a test as well as a conversion: no result means that the value does not read as a
  // date in its present form.
  const platform::DbResult<QVariant> stored = platform::codec::toStored(ColumnType::Date, value);
  if (!stored.ok() || stored.value().isNull()) return std::nullopt;
  return stored.value();
}

// Values written into one target row, by column.
struct Assignments {
  // Parallel lists with each column at most once, whatever its case. A later set replaces an
  // earlier one, which lets importOnce put in a default first and overrule copied values
  // afterwards.
  QStringList columns;
  QVariantList values;
  void set(const QString& column, const QVariant& value) {
    for (qsizetype i = 0; i < columns.size(); ++i)
      if (columns.at(i).compare(column, Qt::CaseInsensitive) == 0) {
        values[i] = value;
        return;
      }
    columns << column;
    values << value;
  }
};

// Writes the row: an update of the keyed row, else an insert; the row's key.
QVariant writeRow(Database& db, const QString& table, const QString& key, const std::optional<QVariant>& existing,
                  const Assignments& row) {
  QStringList names;
  for (const QString& c : row.columns) names << q(c);
  if (existing) {
    // With nothing to assign, the SET list would be empty and the statement invalid, so the row is
    // left alone and its key returned.
    if (!names.isEmpty()) {
      QVariantList params = row.values;
      params << *existing;
      // For the columns a and b the join gives "a" = ?, "b" and the text after it adds the last =
      // ?. The key is bound last, matching the WHERE at the end.
      take(db.execute(QStringLiteral("UPDATE ") + q(table) + QStringLiteral(" SET ") +
                          names.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ? WHERE ") + q(key) +
                          QStringLiteral(" = ?"),
                      params));
    }
    return *existing;
  }
  QString marks;
  for (qsizetype i = 0; i < names.size(); ++i) marks += i ? QStringLiteral(", ?") : QStringLiteral("?");
  // SQLite does not accept an empty column list, hence DEFAULT VALUES for a row without
  // assignments.
  take(db.execute(names.isEmpty() ? QStringLiteral("INSERT INTO ") + q(table) + QStringLiteral(" DEFAULT VALUES")
                                  : QStringLiteral("INSERT INTO ") + q(table) + QStringLiteral(" (") +
                                        names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marks +
                                        QLatin1Char(')'),
                  row.values));
  // The rowid belongs to this connection's latest insert, so no other insert may come between. It
  // is the key as long as the key column is the table's integer primary key.
  return take(db.select(QStringLiteral("SELECT last_insert_rowid()"))).rows.front().at(0);
}

bool rowExists(Database& db, const QString& table, const QString& key, const QVariant& id) {
  return !take(db.select(QStringLiteral("SELECT 1 FROM ") + q(table) + QStringLiteral(" WHERE ") + q(key) +
                             QStringLiteral(" = ?"),
                         {id}))
              .rows.empty();
}

bool hasTable(Database& db, const QString& table) { return take(db.findTable(table)).has_value(); }

// Yes, No and Cancel with the question icon.
constexpr int kStyleYesNoCancel = 35;

// A client of the client database found by its number.
struct NumberedClient {
  QVariant id;
  QString name;
};

// The client that has the number (compared as shown, without surrounding blanks), and the
// next number above every numeric one.
std::optional<NumberedClient> clientWithNumber(Database& db, const QString& number, QString& nextFree) {
  // The stored texts have to go through core::fnEnDeCr before they can be compared, so SQL cannot
  // do the search and all clients are read.
  const SqlRows rows = take(db.select(
      QStringLiteral("SELECT \"SteuerPflID\", \"STPflNummer\", \"VornameSt\", \"NameSt\" FROM \"A_SteuerPfl\" ORDER BY \"SteuerPflID\"")));
  std::optional<NumberedClient> found;
  // Starting at 0 makes "1" the first free number when no client has a numeric one. With "7",
  // "K12" and "40" the next is "41".
  qlonglong highest = 0;
  for (const QVariantList& row : rows.rows) {
    const QString shown = core::fnEnDeCr(row.at(1)).trimmed();
    bool numeric = false;
    const qlonglong value = shown.toLongLong(&numeric);
    if (numeric) highest = std::max(highest, value);
    // The first hit in key order wins. The loop still runs on to the end, because the highest
    // number needs every row; an empty number matches no client.
    if (!found && !number.isEmpty() && shown == number)
      found = NumberedClient{row.at(0), (core::fnEnDeCr(row.at(2)) + QLatin1Char(' ') + core::fnEnDeCr(row.at(3))).trimmed()};
  }
  nextFree = QString::number(highest + 1);
  return found;
}

// The user may change the return: user management off, the administrator, or a return of
// one of the user's groups.
bool mayChange(const QVariant& group) {
  const core::Projekt& p = core::gProjekt();
  if (!p.User || p.Admin) return true;
  // A return without a group is closed to ordinary users.
  if (isEmptyValue(group)) return false;
  const QString sep(QChar(0xFF));
  // The separators around the group keep group 1 from being found inside 12.
  return p.BGruppen.contains(sep + group.toString() + sep);
}

}  // namespace

ReturnImport::ReturnImport(Database& kunde, Database& source, ImportSettings settings)
    : kunde_(kunde), source_(source), settings_(std::move(settings)) {}

namespace {
// Thrown by a step whose failure the user answered with Abort.
struct ImportAborted {};
}  // namespace

// Runs a step until it succeeds or the user gives up on it; false means Ignore. Retry calls work
// again from its start, so a step must reset whatever it may have set in a failed attempt. With a
// database given, every attempt gets its own savepoint; null is for steps that only read or that
// begin or commit a transaction themselves.
bool ReturnImport::runStep(Database* db, const std::function<void()>& work) {
  for (;;) {
    std::optional<core::Error> failed;
    {
      // The inner block ends the savepoint's life before the question appears, so it is not held
      // open while the user decides.
      std::optional<platform::Savepoint> savepoint;
      try {
        if (db) savepoint.emplace(take(platform::Savepoint::begin(*db)));
        work();
        if (savepoint) check(savepoint->release());
        return true;
      } catch (const core::Error& error) {
        failed = error;
      }
    }
    const int answer = platform::dialogs().msgBoxVLM(QStringLiteral("Error Nr. ") + QString::number(failed->number()) +
                                                         QStringLiteral(", ") + failed->description(),
                                                     kStyleAbortRetryIgnore, core::gProjekt().Caption);
    if (answer == core::kBtnWiederholen) continue;
    if (answer == core::kBtnIgnorieren) return false;
    // Thrown outside the try block and of a type unrelated to core::Error, so it leaves all steps
    // and ends in ImportMandant.
    throw ImportAborted{};
  }
}

ImportOutcome ReturnImport::ImportMandant(qint64 sourceReturnId) {
  try {
    return importOnce(sourceReturnId);
  } catch (const ImportAborted&) {
    return ImportOutcome::Aborted;
  }
}

ImportOutcome ReturnImport::importOnce(qint64 sourceReturnId) {
  const core::Projekt& p = core::gProjekt();
  const QString idPrefix = QString::number(settings_.exportfileId) + QLatin1Char('-');
  // Builds a GUI for a row that has none: export file 12 and key 345 give "12-345_" followed by a
  // new GUID, cut to 32 characters. The start must stay identical to the prefixes passed to
  // findByGui below, as a repeated import of the same export file recognises its rows by it.
  const auto synthetic = [&](const QVariant& key) {
    return (idPrefix + key.toString() + QLatin1Char('_') + core::NewGUID()).left(32);
  };

  std::optional<Row> sourceReturn;
  std::optional<Row> sourceClient;
  std::optional<QVariant> targetReturnId;
  std::optional<QVariant> targetClientId;
  std::optional<Row> targetReturn;
  const bool byGui = settings_.sourceHasGui;
  QVariant sourceClientId;
  std::optional<NumberedClient> sameNumber;
  QString freeNumber;
  // Pure lookups, hence no savepoint. Nothing has been written when the user ignores a failure
  // here.
  const bool found = runStep(nullptr, [&] {
    sourceReturn = readRow(source_, QStringLiteral("A_SteuerPflV"), QStringLiteral("SteuerPfVlID"), sourceReturnId);
    // Thrown as a core::Error so that a missing row leads to the same question as a database
    // failure.
    if (!sourceReturn) throw core::Error(platform::dberr::kNoCurrentRecord, QStringLiteral("Kein aktueller Datensatz."));
    sourceClientId = sourceReturn->value(QStringLiteral("SteuerPflID"));
    sourceClient = readRow(source_, QStringLiteral("A_SteuerPfl"), QStringLiteral("SteuerPflID"), sourceClientId);
    if (!sourceClient) throw core::Error(platform::dberr::kNoCurrentRecord, QStringLiteral("Kein aktueller Datensatz."));
    const QVariant returnGui = byGui ? sourceReturn->value(QStringLiteral("GUI")) : QVariant();
    const QVariant clientGui = byGui ? sourceClient->value(QStringLiteral("GUI")) : QVariant();
    // With GUIs in the source the prefix is empty and the GUI must match exactly; without them the
    // prefix of a GUI made by an earlier import is searched. No match or several means the return
    // is treated as new.
    targetReturnId = findByGui(kunde_, QStringLiteral("A_SteuerPflV"), QStringLiteral("SteuerPfVlID"), returnGui,
                               byGui ? QString() : idPrefix + QString::number(sourceReturnId) + QLatin1Char('_'));
    targetClientId = findByGui(kunde_, QStringLiteral("A_SteuerPfl"), QStringLiteral("SteuerPflID"), clientGui,
                               byGui ? QString() : idPrefix + sourceClientId.toString() + QLatin1Char('_'));
    // Cleared because a retried step may find a different situation from the failed attempt.
    sameNumber.reset();
    // The number matters just for a client that would be added; one matched by its GUI is updated
    // under its own row. freeNumber is likewise filled in this case alone.
    if (!targetClientId)
      sameNumber = clientWithNumber(kunde_, core::fnEnDeCr(sourceClient->value(QStringLiteral("STPflNummer"))).trimmed(),
                                    freeNumber);
    targetReturn.reset();
    if (targetReturnId)
      targetReturn = readRow(kunde_, QStringLiteral("A_SteuerPflV"), QStringLiteral("SteuerPfVlID"), *targetReturnId);
  });
  if (!found) return ImportOutcome::Left;
  // A newer target is overwritten only on the user's word.
  if (targetReturn) {
    const std::optional<QDateTime> target = moment(targetReturn->value(QStringLiteral("Modified")));
    const std::optional<QDateTime> source = moment(sourceReturn->value(QStringLiteral("Modified")));
    // A target without a date is overwritten without asking, and so is one of the same age. A
    // source without a date counts as older than any dated target.
    if (target && (!source || *target > *source)) {
      // Only the two "to all" answers suppress the question; a plain Yes or No stored here is
      // asked anew for the next return.
      if (remembered_ != core::kBtnJaAlle && remembered_ != core::kBtnNeinAlle)
        remembered_ = platform::dialogs().msgBoxVLM(
            text("msgImportSTE") + QLatin1Char('\r') + core::fnEnDeCr(sourceClient->value(QStringLiteral("STPflNummer"))) +
                QStringLiteral(" (") + core::fnEnDeCr(sourceClient->value(QStringLiteral("VornameSt"))) + QLatin1Char(' ') +
                core::fnEnDeCr(sourceClient->value(QStringLiteral("NameSt"))) + QStringLiteral(")\r") +
                text("msgImportSTE1"),
            kStyleOverwrite, text("Warnung"));
      if (remembered_ == core::kBtnNein || remembered_ == core::kBtnNeinAlle) return ImportOutcome::Kept;
    }
    // The group of the existing return decides, not the one in the source. Permission is checked
    // even after the user agreed to overwrite.
    if (!mayChange(targetReturn->value(QStringLiteral("BGRuppe")))) {
      platform::dialogs().msgBoxVLM(text("msgImportKeineBerechtigung") + QLatin1Char(' ') +
                                        core::fnEnDeCr(sourceClient->value(QStringLiteral("STPflNummer"))),
                                    0, p.Caption);
      return ImportOutcome::Kept;
    }
  }

  // A new client would take a number another client has: under that client, under a new
  // number, or not at all.
  std::optional<QString> renumbered;
  if (sameNumber) {
    const QString number = core::fnEnDeCr(sourceClient->value(QStringLiteral("STPflNummer"))).trimmed();
    // Yes makes the client with that number the target, so its row is updated with the source's
    // data. No adds a new client under freeNumber, and any other answer leaves the return out
    // before anything is written.
    const int answer = platform::dialogs().msgBoxVLM(
        text("msgImportKundeVorhanden").arg(number, sameNumber->name, freeNumber), kStyleYesNoCancel, text("Warnung"));
    if (answer == core::kBtnJa)
      targetClientId = sameNumber->id;
    else if (answer == core::kBtnNein)
      renumbered = freeNumber;
    else
      return ImportOutcome::Left;
  }

  // Begun after the questions above, so no transaction is open while they wait for an answer. It
  // covers all writes to the client database until the commit near the end.
  std::optional<platform::Transaction> kundeTx;
  if (!runStep(nullptr, [&] { kundeTx.emplace(take(platform::Transaction::begin(kunde_))); }))
    return ImportOutcome::Left;

  // The client and the return row: without them nothing of the return can be kept.
  QVariant returnKey;
  // Client and return share one savepoint because they refer to each other; one without the other
  // would leave a dangling reference.
  const bool written = runStep(&kunde_, [&] {
    const ColumnsByName sourceReturnCols = columnsByName(take(source_.tableDef(QStringLiteral("A_SteuerPflV"))));
    const ColumnsByName targetReturnCols = columnsByName(take(kunde_.tableDef(QStringLiteral("A_SteuerPflV"))));
    const ColumnsByName sourceClientCols = columnsByName(take(source_.tableDef(QStringLiteral("A_SteuerPfl"))));
    const ColumnsByName targetClientCols = columnsByName(take(kunde_.tableDef(QStringLiteral("A_SteuerPfl"))));

    // The client first: the return refers to it.
    Assignments client;
    for (qsizetype i = 0; i < sourceClient->columns.size(); ++i) {
      const QString& name = sourceClient->columns.at(i);
      const ColumnDef* to = findIn(targetClientCols, name);
      const ColumnDef* from = findIn(sourceClientCols, name);
      // Source and target may have different schemas; a column takes part if both have it.
      if (!to || !from) continue;
      const QString lower = name.toLower();
      // Both are keys of the source database and mean nothing here. The row gets its own key, and
      // STEID is set once the return's key is known.
      if (lower == QLatin1String("steuerpflid") || lower == QLatin1String("steid")) continue;
      const QVariant& value = sourceClient->values.at(i);
      // A GeburtsdST that reads as a plain date goes through core::fnEnDeCr on its way into the
      // target. Other values take the ordinary conversion.
      if (lower == QLatin1String("geburtsdst") && asDate(value)) {
        client.set(to->name, core::fnEnDeCr(value));
        continue;
      }
      // A value that cannot be converted is not assigned: an updated row keeps what it had, a new
      // one gets the column's default.
      if (std::optional<QVariant> converted = convertStored(*from, *to, value)) client.set(to->name, *converted);
    }
    const QVariant storedClientGui = targetClientId ? readRow(kunde_, QStringLiteral("A_SteuerPfl"),
                                                              QStringLiteral("SteuerPflID"), *targetClientId)
                                                          ->value(QStringLiteral("GUI"))
                                                    : QVariant();
    // Must follow the copy loop, which has already set the source's number.
    if (renumbered) client.set(QStringLiteral("STPflNummer"), core::fnEnDeCr(*renumbered));
    const qsizetype clientGuiAt = client.columns.indexOf(QStringLiteral("GUI"));
    // What counts is the GUI the row will have afterwards: the one about to be written, else the
    // one already stored. A synthetic GUI is made when that is empty, so an existing one is not
    // replaced by it.
    if (isEmptyValue(clientGuiAt >= 0 ? client.values.at(clientGuiAt) : storedClientGui))
      client.set(QStringLiteral("GUI"), synthetic(sourceClientId));
    const QVariant clientKey =
        writeRow(kunde_, QStringLiteral("A_SteuerPfl"), QStringLiteral("SteuerPflID"), targetClientId, client);

    // The return.
    Assignments ret;
    // A default for sources without the column; the loop overrules it when the column exists.
    ret.set(QStringLiteral("MandatID"), 1);
    for (qsizetype i = 0; i < sourceReturn->columns.size(); ++i) {
      const QString& name = sourceReturn->columns.at(i);
      const ColumnDef* to = findIn(targetReturnCols, name);
      const ColumnDef* from = findIn(sourceReturnCols, name);
      if (!to || !from) continue;
      const QString lower = name.toLower();
      const QVariant& value = sourceReturn->values.at(i);
      // The return's own key and the client's key belong to the source database; the client's is
      // set below from clientKey. The other two columns are not taken over.
      if (lower == QLatin1String("steuerpfvlid") || lower == QLatin1String("customerid") ||
          lower == QLatin1String("sveinagbe") || lower == QLatin1String("steuerpflid"))
        continue;
      if (lower == QLatin1String("sachbeid") || lower == QLatin1String("mandatid")) {
        ret.set(to->name, staffKey(lower == QLatin1String("sachbeid") ? QStringLiteral("A_Sachbearbeiter")
                                                                      : QStringLiteral("A_Mandatsleiter"),
                                   value));
        continue;
      }
      if (lower == QLatin1String("rollstuhleg")) {
        ret.set(to->name, 0);
        continue;
      }
      if (lower == QLatin1String("bgruppe")) {
        // A group named in the source is not assigned. For an empty one the user's own group is
        // entered when user management is on, since mayChange would otherwise refuse a later
        // import of this return to anyone but an administrator.
        if (isEmptyValue(value) && p.User) {
          const QString own = core::Parse_Out_Direct(p.BGruppen, 2, QString(QChar(0xFF)));
          bool number = false;
          const qlonglong group = own.toLongLong(&number);
          if (number) ret.set(to->name, group);
        }
        continue;
      }
      if (lower == QLatin1String("geburtsdeg") || lower == QLatin1String("zivilstandseit")) {
        // With equal column types the stored form is copied unchanged; with different types the
        // value is first made readable and then stored in the target's type.
        if (from->type != to->type) {
          const platform::DbResult<QVariant> stored = platform::codec::toStored(to->type, core::fnEnDeCr(value));
          if (stored.ok()) ret.set(to->name, stored.value());
        } else {
          ret.set(to->name, value);
        }
        continue;
      }
      if (to->type == ColumnType::Date && from->type != ColumnType::Date) {
        // The source may hold the date plainly or in the form core::fnEnDeCr resolves, so both
        // readings are tried in that order. If neither is a date, the column is left out.
        std::optional<QVariant> date = asDate(value);
        if (!date && !isEmptyValue(value)) date = asDate(core::fnEnDeCr(value));
        if (date) ret.set(to->name, *date);
        continue;
      }
      if (std::optional<QVariant> converted = convertStored(*from, *to, value)) ret.set(to->name, *converted);
    }
    const qsizetype returnGuiAt = ret.columns.indexOf(QStringLiteral("GUI"));
    const QVariant targetGui = targetReturn ? targetReturn->value(QStringLiteral("GUI")) : QVariant();
    if (isEmptyValue(returnGuiAt >= 0 ? ret.values.at(returnGuiAt) : targetGui))
      ret.set(QStringLiteral("GUI"), synthetic(sourceReturnId));
    ret.set(QStringLiteral("Importiert"), take(platform::codec::toStored(ColumnType::Date, platform::clock::now())));
    // Set after the loop with the key from writeRow, which differs from the source's client key in
    // general.
    ret.set(QStringLiteral("SteuerPflID"), clientKey);
    returnKey = writeRow(kunde_, QStringLiteral("A_SteuerPflV"), QStringLiteral("SteuerPfVlID"), targetReturnId, ret);
    // Client and return point at each other, so the client's side can be filled in only now that
    // the return has a key.
    take(kunde_.execute(QStringLiteral("UPDATE \"A_SteuerPfl\" SET \"STEID\" = ? WHERE \"SteuerPflID\" = ?"),
                        {returnKey, clientKey}));
  });
  if (!written) return ImportOutcome::Left;

  // Each further step that fails and is ignored is left out; the rest of the return is kept.
  const qint64 targetKey = returnKey.toLongLong();
  // Every table is a step of its own, so ignoring a failure in one costs that table and not the
  // others.
  for (const QString& table : kDetailTables)
    runStep(&kunde_, [&] { ImportDetailTabelle(table, source_, kunde_, sourceReturnId, targetKey); });

  // The order of declaration matters: locals are destroyed in reverse, so the transaction goes
  // before the database it runs on. formSource may point into previousForms, which must therefore
  // live until the form loops are done.
  std::optional<Database> forms;
  std::optional<platform::Transaction> formTx;
  std::optional<Database> previousForms;
  Database* formSource = nullptr;
  QString prefix;
  runStep(nullptr, [&] {
    // A retry starts from nothing; the transaction is dropped before its database here too.
    formTx.reset();
    forms.reset();
    previousForms.reset();
    formSource = nullptr;
    // The form data: the database of the return's canton and tax year + 1.
    const SqlRows place = take(kunde_.select(
        QStringLiteral("SELECT k.\"KantonBez\", j.\"Steuerjahr\" FROM \"A_SteuerPflV\" v"
                       " INNER JOIN \"SteTyp\" s ON s.\"SteTypID\" = v.\"SteTypID\""
                       " INNER JOIN \"Kanton\" k ON k.\"KantonID\" = s.\"KantonID\""
                       " INNER JOIN \"Jahr\" j ON j.\"JahrID\" = s.\"JahrID\" WHERE v.\"SteuerPfVlID\" = ?"),
        {returnKey}));
    // Without a canton and year there is no form database to write to. formTx stays empty, the
    // form loops are skipped and the return is still imported.
    if (place.rows.empty()) return;
    const QString kt = place.rows.front().at(0).toString();
    // Tax year 2009 gives "10" and 1999 gives "00"; with the code "ZH" and NatJur "J" the name
    // becomes "ZH10J.MDB".
    const QString yy =
        QString::number((place.rows.front().at(1).toInt() + 1) % 100).rightJustified(2, QLatin1Char('0'));
    const QString name = kt + yy + p.NatJur + QStringLiteral(".MDB");
    QString data = p.DbPfad;
    if (!data.endsWith(QLatin1Char('/')) && !data.endsWith(QLatin1Char('\\'))) data += QLatin1Char('/');
    const QString formPath = platform::resolvePath(data + kt + QLatin1Char('/') + name);
    if (!QFileInfo(formPath).isFile()) {
      const QString templ = platform::resolvePath(p.Pfad + QStringLiteral("FORMULAR.DTX"));
      if (!QFileInfo(templ).isFile()) {
        platform::RtfMessage message;
        message.fileName = QStringLiteral("NoDBF.RTF");
        platform::dialogs().showRtfMessage(message);
        platform::dialogs().exitProgram(0);
      }
      QDir().mkpath(QFileInfo(formPath).absolutePath());
      // The template is copied under a temporary name and renamed when complete, so a broken copy
      // does not sit under the real name and pass the isFile test next time. A leftover is removed
      // first because QFile::copy does not overwrite.
      const QString part = formPath + QStringLiteral(".part");
      QFile::remove(part);
      if (!QFile::copy(templ, part) || !QFile::rename(part, formPath)) {
        QFile::remove(part);
        throw core::Error(platform::dberr::kDiskError, QStringLiteral("Datenträger- oder Netzwerkfehler."));
      }
    }
    // An export file holds the form tables of several cantons side by side, so their names start
    // with the code, as in "ZHFORMULARE". A previous data folder has one database per canton with
    // plain table names, hence the empty prefix in mode 1.
    formSource = &source_;
    prefix = kt;
    if (settings_.mode == 1) {
      prefix.clear();
      formSource = nullptr;
      const QString previous = platform::resolvePath(settings_.previousFolder + kt + QLatin1Char('/') + name);
      if (QFileInfo(previous).isFile()) {
        previousForms.emplace(take(core::openDatabase(previous, {.exclusive = false, .readOnly = true})));
        take(previousForms->execute(QStringLiteral("PRAGMA trusted_schema = OFF")));
        formSource = &*previousForms;
      }
    }
    // Mode 1 without a previous form database: there is nothing to copy, so the target is not
    // opened.
    if (!formSource) return;
    forms.emplace(take(core::openDatabase(formPath, {})));
    // Comes last on purpose: a filled formTx tells the code below that source and target are both
    // ready.
    formTx.emplace(take(platform::Transaction::begin(*forms)));
  });
  if (formTx) {
    const QString key = returnKey.toString();
    // Only the tables the source holds replace the target's rows.
    for (const QString& table : kPageTables)
      runStep(&*forms, [&] {
        if (!hasTable(*formSource, prefix + table)) return;
        // Kunde_Nr "A345" belongs to return 345. The key is bound as text because substr yields
        // text, and SQLite does not treat the text "345" and the number 345 as equal here.
        // Deleting and importing share a savepoint, so old rows are not given up without their
        // replacement.
        DeleteRecords(*forms, table, QStringLiteral("substr(\"Kunde_Nr\", 2) = ?"), {key});
        ImportFormTabelle(prefix + table, table, *formSource, *forms, sourceReturnId, targetKey, false, reported_);
      });
    for (const QString& table : kReturnTables)
      runStep(&*forms, [&] {
        if (!hasTable(*formSource, prefix + table)) return;
        // Kunde_Nr is compared directly here, so the numeric key is bound.
        DeleteRecords(*forms, table, QStringLiteral("\"Kunde_Nr\" = ?"), {targetKey});
        ImportFormTabelle(prefix + table, table, *formSource, *forms, sourceReturnId, targetKey, true, reported_);
      });
  }
  // The client database first: form rows committed for a return that then is not would be
  // found by the next return given the same key.
  if (!runStep(nullptr, [&] { check(kundeTx->commit()); })) return ImportOutcome::Left;
  // The client database is already committed at this point, so ignoring a failure here costs the
  // form rows while the return counts as imported.
  if (formTx) runStep(nullptr, [&] { check(formTx->commit()); });
  return ImportOutcome::Imported;
}

// Translates a staff key of the source into one of the client database, adding the person if
// necessary. It runs inside the step that writes the return, so an added person shares that step's
// savepoint. Key 1 is the result whenever staff is not to be taken, the reference is empty or the
// person cannot be read.
QVariant ReturnImport::staffKey(const QString& staff, const QVariant& value) {
  QVariant chosen = 1;
  if (settings_.takeStaff && !isEmptyValue(value) && value.toLongLong() != 1 && hasTable(source_, staff)) {
    if (const std::optional<Row> person = readRow(source_, staff, QStringLiteral("SachbID"), value)) {
      const QVariant gui = person->value(QStringLiteral("GUI"));
      std::optional<QVariant> known;
      // Keys differ between databases, so the GUI decides whether the person is already there; an
      // existing entry is used without being changed.
      if (!isEmptyValue(gui)) known = findByGui(kunde_, staff, QStringLiteral("SachbID"), gui, QString());
      if (!known) {
        const ColumnsByName sourceStaff = columnsByName(take(source_.tableDef(staff)));
        const ColumnsByName targetStaff = columnsByName(take(kunde_.tableDef(staff)));
        Assignments added;
        for (qsizetype c = 0; c < person->columns.size(); ++c) {
          const ColumnDef* t = findIn(targetStaff, person->columns.at(c));
          const ColumnDef* f = findIn(sourceStaff, person->columns.at(c));
          // SachbID is the key column in both staff tables. It is left out so that the insert
          // assigns a key of its own, which writeRow returns.
          if (!t || !f || person->columns.at(c).compare(QLatin1String("SachbID"), Qt::CaseInsensitive) == 0) continue;
          if (std::optional<QVariant> v = convertStored(*f, *t, person->values.at(c))) added.set(t->name, *v);
        }
        known = writeRow(kunde_, staff, QStringLiteral("SachbID"), std::nullopt, added);
      }
      chosen = *known;
    }
  }
  // A reference the client database cannot resolve falls back to "none".
  if (!rowExists(kunde_, staff, QStringLiteral("SachbID"), chosen)) chosen = 1;
  return chosen;
}

}  // namespace transfer
