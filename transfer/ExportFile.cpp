#include "transfer/ExportFile.h"

#include "clients/DbAccess.h"
#include "clients/KundeInit.h"
#include "core/Environment.h"
#include "core/Error.h"
#include "core/Guid.h"
#include "core/Projekt.h"
#include "core/ReplaceFileText.h"
#include "core/Texts.h"
#include "platform/Clock.h"
#include "platform/ColumnCodec.h"
#include "platform/Paths.h"
#include "platform/Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace transfer {
namespace {

using clients::check;
using clients::take;
using platform::Database;
using platform::SqlRows;

const QStringList kReferenceTables = {QStringLiteral("SteTyp"), QStringLiteral("Kanton"), QStringLiteral("Jahr"),
                                      QStringLiteral("Attribut"), QStringLiteral("AttrBez")};
const QStringList kFormTables = {QStringLiteral("FORMULARE"), QStringLiteral("UEBERGABE"), QStringLiteral("ZUSTAND"),
                                 QStringLiteral("ASSISTENT"), QStringLiteral("AUFSTELLUNG"), QStringLiteral("FRAGEN")};

bool isStaff(const QString& table) {
  return table == QLatin1String("A_Sachbearbeiter") || table == QLatin1String("A_Mandatsleiter");
}

// A step that failed: the text to show; the export ends.
struct ExportFailure {
  QString shown;
};

// Runs a routine; its database or program error ends the export with the routine's text.
template <typename F>
void routine(const char* name, bool blank, F&& body) {
  try {
    body();
  } catch (const core::Error& error) {
    throw ExportFailure{error.description() + (blank ? QStringLiteral(" ") : QString()) +
                        QString::number(error.number()) + QLatin1String(name)};
  }
}

bool empty(const QVariant& v) { return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()); }

QString q(const QString& name) { return platform::quoteIdentifier(name); }

// Every column of the table by name (a statement that names its columns is prepared once).
QString selectSql(const platform::TableDef& def) {
  QStringList names;
  for (const platform::ColumnDef& column : def.columns) names << q(column.name);
  return QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + q(def.name);
}

// The export database being written, with the tables it was given.
class Writer {
 public:
  Writer(Database& kunde, Database& file, const ExportOptions& options) : kunde_(kunde), file_(file), options_(options) {}

  void CreateExportDB() {
    take(file_.execute(QStringLiteral("CREATE TABLE tbl_Info ([Kanton] Text, [Version] Text, [Variante] Text);")));
    for (const QString& table : clientTables()) {
      const bool copied = (table.startsWith(QLatin1String("A_")) && table != QLatin1String("A_Vertreter")) ||
                          kReferenceTables.contains(table);
      if (!copied) continue;
      CreateFelder(table);
      if (isStaff(table) || kReferenceTables.contains(table)) {
        const SqlRows rows = take(kunde_.select(QStringLiteral("SELECT * FROM ") + q(table)));
        for (const QVariantList& row : rows.rows) FelderKopierenExport(table, rows.columns, row, 0);
      }
    }
  }

  void ExportMandant(const ExportReturn& item) {
    routine(" in ExportMandant", false, [&] {
      const QString wanted = clients::GetProjDBPfad(item.returnId);
      const QString formPath = wanted.isEmpty() ? QString() : platform::resolvePath(wanted);
      const bool hasForms = !formPath.isEmpty() && QFileInfo(formPath).isFile();
      if (hasForms) CreateFormTabellen(formPath, item.kanton);

      const core::Projekt& p = core::gProjekt();
      const qint64 info = take(file_.select(QStringLiteral("SELECT count(*) FROM tbl_Info"))).rows.front().at(0).toLongLong();
      if (info == 0)
        take(file_.execute(QStringLiteral("INSERT INTO tbl_Info (Kanton, Version, Variante) VALUES (?, ?, '0')"),
                            {p.Kanton(), p.Version}));
      else
        take(file_.execute(QStringLiteral("UPDATE tbl_Info SET Kanton = ?, Version = ?, Variante = '0'"),
                            {p.Kanton(), p.Version}));

      const QString guid = core::NewGUID();
      fillKundeID(QStringLiteral("A_SteuerPfl"), guid);
      const QVariant now =
          take(platform::codec::toStored(platform::ColumnType::Date, platform::clock::now()));
      take(kunde_.execute(QStringLiteral("UPDATE \"A_SteuerPflV\" SET \"Exportiert\" = ? WHERE \"SteuerPfVlID\" = ?"),
                           {now, item.returnId}));
      const SqlRows owner = take(kunde_.select(
          QStringLiteral("SELECT \"SteuerPflID\" FROM \"A_SteuerPflV\" WHERE \"SteuerPfVlID\" = ?"), {item.returnId}));
      if (owner.rows.empty()) throw core::Error(platform::dberr::kNoCurrentRecord, QStringLiteral("Kein aktueller Datensatz."));
      const QVariant clientId = owner.rows.front().at(0);

      SetOldIDGUI(QStringLiteral("A_SteuerPfl"), QStringLiteral("SteuerPflID"), clientId);
      const qint64 written =
          take(file_.select(QStringLiteral("SELECT count(*) FROM \"A_SteuerPfl\" WHERE \"SteuerPflID\" = ?"), {clientId}))
              .rows.front()
              .at(0)
              .toLongLong();
      if (written == 0) copyRows(QStringLiteral("A_SteuerPfl"), QStringLiteral("SteuerPflID"), clientId);

      fillKundeID(QStringLiteral("A_SteuerPflV"), guid);
      SetOldIDGUI(QStringLiteral("A_SteuerPflV"), QStringLiteral("SteuerPfVlID"), item.returnId);
      copyRows(QStringLiteral("A_SteuerPflV"), QStringLiteral("SteuerPfVlID"), item.returnId);

      if (hasForms) {
        Database& forms = formDatabase(formPath);
        for (const QString& table : kFormTables) FormTabAkt(table, item.returnId, forms, item.kanton);
      }

      static const QStringList kOwnTables = {
          QStringLiteral("A_SteuerPflV"),     QStringLiteral("A_SteuerPfl"),  QStringLiteral("A_Mandatsleiter"),
          QStringLiteral("A_Sachbearbeiter"), QStringLiteral("A_Vertreter"),  QStringLiteral("A_FeldEingabe"),
          QStringLiteral("A_SeiteEingabe")};
      for (const QString& table : clientTables()) {
        if (!table.startsWith(QLatin1String("A_")) || kOwnTables.contains(table)) continue;
        const platform::TableDef& def = definition(table);
        if (def.columns.size() < 2) continue;
        fillKundeID(table, guid);
        const QString key = def.columns.at(1).name;
        SetOldIDGUI(table, key, item.returnId);
        copyRows(table, key, item.returnId);
      }
    });
  }

  // Commits the form-data databases' GUIs.
  void commitForms() {
    for (auto& [path, forms] : forms_) check(forms->tx.commit());
  }

 private:
  struct FormDb {
    Database db;
    platform::Transaction tx;
  };

  void CreateFelder(const QString& table) {
    routine(" CreateFelder (Export)", true, [&] {
      platform::TableDef def = take(kunde_.tableDef(table));
      def.foreignKeys.clear();
      for (platform::ColumnDef& column : def.columns)
        if (column.type == platform::ColumnType::AutoNumber) column.type = platform::ColumnType::Long;
      if (table == QLatin1String("A_SteuerPflV"))
        def.columns.insert(def.columns.begin(), platform::ColumnDef{QStringLiteral("CustomerID"), platform::ColumnType::Long, 0});
      check(file_.createTable(def));
    });
  }

  void CreateFormTabellen(const QString& path, const QString& prefix) {
    routine("", true, [&] {
      // The tables of a form-data database are made once for its canton.
      if (!madeForms_.insert({path, prefix}).second) return;
      Database& forms = formDatabase(path);
      for (const QString& table : formTables(forms)) {
        if (!kFormTables.contains(table)) continue;
        platform::TableDef def = take(forms.tableDef(table));
        def.name = prefix + table;
        def.foreignKeys.clear();
        const platform::DbResult<void> made = file_.createTable(def);
        if (!made.ok() && made.error().number != platform::dberr::kTableExists) check(made);
      }
    });
  }

  void FormTabAkt(const QString& table, std::int32_t returnId, Database& forms, const QString& prefix) {
    routine(" FormTabAkt (Export)", true, [&] {
      if (!formTables(forms).contains(table)) return;
      const bool byId = table == QLatin1String("ASSISTENT") || table == QLatin1String("AUFSTELLUNG") ||
                        table == QLatin1String("FRAGEN");
      SqlRows rows;
      const PageRows& pages = pageRows(forms, table, byId);
      rows.columns = pages.columns;
      if (const auto found = pages.byReturn.find(QString::number(returnId)); found != pages.byReturn.end())
        rows.rows = found->second;
      if (rows.rows.empty()) return;
      const qsizetype guiAt = rows.columns.indexOf(QStringLiteral("GUI"), 1);
      QStringList columns = rows.columns.mid(1);
      QString marks;
      for (qsizetype i = 0; i < columns.size(); ++i) {
        marks += i ? QStringLiteral(", ?") : QStringLiteral("?");
        columns[i] = q(columns[i]);
      }
      const QString insert = QStringLiteral("INSERT INTO ") + q(prefix + table) + QStringLiteral(" (") +
                             columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marks + QLatin1Char(')');
      for (QVariantList row : rows.rows) {
        if (guiAt > 0 && empty(row.at(guiAt))) {
          row[guiAt] = core::NewGUID();
          take(forms.execute(QStringLiteral("UPDATE ") + q(table) + QStringLiteral(" SET \"GUI\" = ? WHERE rowid = ?"),
                              {row.at(guiAt), row.at(0)}));
        }
        row.removeFirst();
        take(file_.execute(insert, row));
      }
    });
  }

  void FelderKopierenExport(const QString& table, const QStringList& columns, const QVariantList& source, int customerId) {
    routine(" FelderKopiern (Export)", true, [&] {
      const bool isReturn = table == QLatin1String("A_SteuerPflV");
      QVariantList values;
      values.reserve(columns.size() + 1);
      if (isReturn) values << customerId;
      for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString& column = columns.at(i);
        QVariant value = source.at(i);
        if (isStaff(table) && column.compare(QLatin1String("SachbID"), Qt::CaseInsensitive) == 0 && value.toInt() == 1)
          value = QVariant();
        if (empty(value) && column.compare(QLatin1String("GUI"), Qt::CaseInsensitive) == 0 && !source.isEmpty()) {
          value = core::NewGUID();
          const qsizetype keyAt = columns.indexOf(rowKey(table));
          take(kunde_.execute(QStringLiteral("UPDATE ") + q(table) + QStringLiteral(" SET \"GUI\" = ? WHERE ") +
                                   q(rowKey(table)) + QStringLiteral(" = ?"),
                               {value, source.at(std::max<qsizetype>(0, keyAt))}));
        }
        if (isReturn && options_.withoutGroup && column.compare(QLatin1String("BGRuppe"), Qt::CaseInsensitive) == 0)
          value = QVariant();
        values << (empty(value) ? QVariant() : value);
      }
      take(file_.execute(insertSql(table, columns), values));
      if (isReturn && options_.lock)
        take(kunde_.execute(QStringLiteral("UPDATE \"A_SteuerPflV\" SET \"RollstuhlEG\" = -1 WHERE \"SteuerPfVlID\" = ?"),
                             {source.at(columns.indexOf(QStringLiteral("SteuerPfVlID")))}));
    });
  }

  // The rows of a form-data table by their return (the key, or the key without its page
  // letter), read in one pass for all returns: the return part of a page key has no index.
  struct PageRows {
    QStringList columns;
    std::map<QString, std::vector<QVariantList>> byReturn;
  };
  const PageRows& pageRows(Database& forms, const QString& table, bool byId) {
    const std::pair<QString, QString> key{forms.path(), table};
    auto found = pages_.find(key);
    if (found == pages_.end()) {
      PageRows read;
      const SqlRows rows = take(forms.select(QStringLiteral("SELECT rowid, * FROM ") + q(table)));
      read.columns = rows.columns;
      qsizetype at = -1;
      for (qsizetype i = 0; i < rows.columns.size() && at < 0; ++i)
        if (rows.columns.at(i).compare(QLatin1String("Kunde_Nr"), Qt::CaseInsensitive) == 0) at = i;
      for (const QVariantList& row : rows.rows)
        read.byReturn[row.at(at < 0 ? 1 : at).toString().mid(byId ? 0 : 1)].push_back(row);
      found = pages_.emplace(key, std::move(read)).first;
    }
    return found->second;
  }

  // The statement that appends a row of the columns to the export table, made once per table.
  const QString& insertSql(const QString& table, const QStringList& columns) {
    auto found = inserts_.find(table);
    if (found == inserts_.end()) {
      QStringList names;
      if (table == QLatin1String("A_SteuerPflV")) names << q(QStringLiteral("CustomerID"));
      for (const QString& column : columns) names << q(column);
      QString marks;
      for (qsizetype i = 0; i < names.size(); ++i) marks += i ? QStringLiteral(", ?") : QStringLiteral("?");
      found = inserts_
                  .emplace(table, QStringLiteral("INSERT INTO ") + q(table) + QStringLiteral(" (") +
                                      names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marks +
                                      QLatin1Char(')'))
                  .first;
    }
    return found->second;
  }

  // The tables of the client database in their order, read once.
  const QStringList& clientTables() {
    if (!clientTables_) clientTables_ = take(kunde_.tableNames());
    return *clientTables_;
  }

  // The tables of a form-data database, read once.
  const QStringList& formTables(Database& forms) {
    auto found = formTables_.find(forms.path());
    if (found == formTables_.end()) found = formTables_.emplace(forms.path(), take(forms.tableNames())).first;
    return found->second;
  }

  // The client table's definition, read once.
  const platform::TableDef& definition(const QString& table) {
    auto found = defs_.find(table);
    if (found == defs_.end()) found = defs_.emplace(table, take(kunde_.tableDef(table))).first;
    return found->second;
  }

  // The column of a row's own key: its counter, else its first column.
  QString rowKey(const QString& table) {
    const platform::TableDef& def = definition(table);
    for (const platform::ColumnDef& c : def.columns)
      if (c.type == platform::ColumnType::AutoNumber) return c.name;
    return def.columns.front().name;
  }

  // Completes OldID (the row's own key) and GUI of the rows of one key.
  void SetOldIDGUI(const QString& table, const QString& keyColumn, const QVariant& key) {
    const platform::TableDef& def = definition(table);
    const QString first = q(rowKey(table));
    const auto has = [&](const char* name) {
      return std::any_of(def.columns.begin(), def.columns.end(),
                         [&](const platform::ColumnDef& c) { return c.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; });
    };
    const QString where = QStringLiteral(" WHERE ") + q(keyColumn) + QStringLiteral(" = ?");
    if (has("OldID"))
      take(kunde_.execute(QStringLiteral("UPDATE ") + q(table) + QStringLiteral(" SET \"OldID\" = ") + first + where +
                               QStringLiteral(" AND \"OldID\" IS NULL"),
                           {key}));
    if (!has("GUI")) return;
    const SqlRows missing = take(kunde_.select(QStringLiteral("SELECT ") + first + QStringLiteral(" FROM ") + q(table) +
                                                   where + QStringLiteral(" AND (\"GUI\" IS NULL OR \"GUI\" = '')"),
                                               {key}));
    for (const QVariantList& row : missing.rows)
      take(kunde_.execute(QStringLiteral("UPDATE ") + q(table) + QStringLiteral(" SET \"GUI\" = ? WHERE ") + first +
                               QStringLiteral(" = ?"),
                           {core::NewGUID(), row.at(0)}));
  }

  // Gives every row of the table that lacks a KundeID the GUID. The export adds no rows, so a
  // table once filled has no such row left for the returns after it.
  void fillKundeID(const QString& table, const QString& guid) {
    if (filled_.contains(table)) return;
    filled_.insert(table);
    if (!take(kunde_.findColumn(table, QStringLiteral("KundeID")))) return;
    take(kunde_.execute(QStringLiteral("UPDATE ") + q(table) +
                             QStringLiteral(" SET \"KundeID\" = ? WHERE \"KundeID\" IS NULL OR \"KundeID\" = ''"),
                         {guid}));
  }

  void copyRows(const QString& table, const QString& keyColumn, const QVariant& key) {
    auto found = selects_.find({table, keyColumn});
    if (found == selects_.end())
      found = selects_
                  .emplace(std::pair{table, keyColumn},
                           selectSql(definition(table)) + QStringLiteral(" WHERE ") + q(keyColumn) + QStringLiteral(" = ?"))
                  .first;
    const SqlRows rows = take(kunde_.select(found->second, {key}));
    for (const QVariantList& row : rows.rows) FelderKopierenExport(table, rows.columns, row, 0);
  }

  Database& formDatabase(const QString& path) {
    auto found = forms_.find(path);
    if (found == forms_.end()) {
      Database db = take(core::openDatabase(path, {}));
      platform::Transaction tx = take(platform::Transaction::begin(db));
      found = forms_.emplace(path, std::make_unique<FormDb>(FormDb{std::move(db), std::move(tx)})).first;
    }
    return found->second->db;
  }

  Database& kunde_;
  Database& file_;
  const ExportOptions& options_;
  std::map<QString, std::unique_ptr<FormDb>> forms_;
  std::map<QString, platform::TableDef> defs_;
  std::set<QString> filled_;
  std::map<QString, QString> inserts_;
  std::map<std::pair<QString, QString>, QString> selects_;
  std::optional<QStringList> clientTables_;
  std::map<QString, QStringList> formTables_;
  std::set<std::pair<QString, QString>> madeForms_;
  std::map<std::pair<QString, QString>, PageRows> pages_;
};

void removeFile(const QString& path) {
  if (QFileInfo::exists(path)) QFile::remove(path);
}

}  // namespace

QString ExportTempPath() { return core::GetTmpDir() + QStringLiteral("/Export.temp"); }

std::optional<QString> WriteExportFile(const std::vector<ExportReturn>& returns, const QString& target,
                                       const ExportOptions& options) {
  const QString temp = ExportTempPath();
  removeFile(temp);
  try {
    Database& kunde = clients::kundeDb();
    std::optional<platform::Transaction> stamps;
    std::optional<Writer> writer;
    {
      stamps.emplace(take(platform::Transaction::begin(kunde)));
      Database file = take(Database::create(temp));
      platform::Transaction fileTx = take(platform::Transaction::begin(file));
      writer.emplace(kunde, file, options);
      routine("", false, [&] { writer->CreateExportDB(); });
      for (const ExportReturn& item : returns) writer->ExportMandant(item);
      routine("", false, [&] { check(fileTx.commit()); });
    }
    // The file stands complete at its target before any stamp is kept.
    if (options.zipped) {
      const int zipped = options.zip(1, target, {temp});
      if (zipped != 0)
        throw ExportFailure{core::GetSprachText(QStringLiteral("msgExpZip")) + QLatin1Char(' ') + QString::number(zipped)};
    } else if (const std::optional<QString> failed = core::ReplaceFileShown(temp, target)) {
      throw ExportFailure{*failed};
    }
    removeFile(temp);
    if (options.handOver)
      if (std::optional<QString> kept = options.handOver(target)) return kept;
    try {
      writer->commitForms();
      check(stamps->commit());
    } catch (const core::Error& error) {
      return core::GetSprachText(QStringLiteral("msgExpNichtMarkiert")) + QLatin1Char(' ') + error.description();
    }
    return std::nullopt;
  } catch (const ExportFailure& failure) {
    removeFile(temp);
    return failure.shown;
  } catch (const core::Error& error) {
    removeFile(temp);
    return error.description() + QString::number(error.number());
  }
}

}  // namespace transfer
