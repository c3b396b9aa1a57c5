#include "platform/Connection.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

#include <atomic>

namespace platform::detail {

namespace {

QString uniqueConnectionName() {
  static std::atomic<quint64> counter{0};
  return QStringLiteral("fiskaro-db-%1").arg(++counter);
}

// "file:///path?mode=rw": SQLite reads the name as a URI, so the mode forbids creating it.
QString openUri(const QString& path, bool readOnly) {
  return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
         (readOnly ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw"));
}

}  // namespace

DbError closedError() {
  return dbError(DbErrorKind::Other, QStringLiteral("Die Datenbank ist geschlossen."), dberr::kObjectClosed);
}

Connection::Connection(QString name, QString path, OpenOptions options)
    : name_(std::move(name)),
      path_(std::move(path)),
      options_(options),
      db_(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_)) {}

Connection::~Connection() {
  statements_.clear();
  db_.close();
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(name_);
}

DbResult<std::shared_ptr<Connection>> Connection::open(const QString& path, OpenOptions options,
                                                       std::optional<PresenceLock> lock) {
  std::shared_ptr<Connection> connection(new Connection(uniqueConnectionName(), path, options));
  QSqlDatabase& db = connection->db_;
  if (!db.isValid()) return dbError(DbErrorKind::Other, QStringLiteral("Der SQLite-Treiber von Qt fehlt."));
  db.setDatabaseName(openUri(path, options.readOnly));
  db.setConnectOptions(options.readOnly
                           ? QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=3000;QSQLITE_OPEN_READONLY")
                           : QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=3000"));
  if (!db.open()) {
    DbError error = connection->fileError(db.lastError(), SqlContext::Data);
    if (!QFileInfo::exists(path)) error.number = dberr::kFileNotFound;
    return error;
  }

  if (lock) {
    connection->lock_ = std::move(*lock);
  } else {
    auto acquired =
        PresenceLock::acquire(path, options.exclusive ? PresenceLock::Mode::Exclusive : PresenceLock::Mode::Shared);
    if (acquired.ok()) {
      connection->lock_ = std::move(acquired).value();
    } else if (!(options.readOnly && acquired.error().kind == DbErrorKind::Other)) {
      DbError error = acquired.error();
      error.file = path;
      return error;
    }
  }

  // SQLite opens any file without complaint; reading the schema finds one that is no database.
  if (auto schema = connection->select(QStringLiteral("SELECT count(*) FROM sqlite_master"), {}); !schema.ok())
    return schema.error();
  if (!options.readOnly) {
    if (auto journal = connection->select(QStringLiteral("PRAGMA journal_mode=DELETE"), {}); !journal.ok())
      return journal.error();
  }
  if (auto keys = connection->execute(QStringLiteral("PRAGMA foreign_keys=ON"), {}); !keys.ok()) return keys.error();
  connection->opened_ = true;
  return connection;
}

DbError Connection::fileError(const QSqlError& error, SqlContext context) const {
  DbError result = fromSqlError(error, context);
  result.file = path_;
  if (opened_ && result.kind == DbErrorKind::Damaged) result.number = dberr::kDamaged;
  return result;
}

QSqlQuery* Connection::prepared(const QString& sql, qsizetype values, QSqlQuery& own) {
  constexpr qsizetype kMaxStatements = 64;
  // A statement keeps the values of its last run; it is reused only for as many values, which
  // all replace those, so that too few values fail as they would on a new statement. One
  // whose columns follow the table ("*") is never kept: Qt keeps the count of its columns,
  // which a changed table would make wrong.
  const bool keep = !sql.contains(QLatin1Char('*'));
  if (const auto found = statements_.find(sql); found != statements_.end()) {
    if (found->boundValues().size() == values) return &found.value();
    statements_.erase(found);
  }
  own = QSqlQuery(db_);
  own.setForwardOnly(true);
  if (!own.prepare(sql)) return nullptr;
  if (!keep) return &own;
  if (statements_.size() >= kMaxStatements) statements_.clear();
  return &statements_.insert(sql, std::move(own)).value();
}

namespace {

// Binds the values in order, runs the statement and finishes it when the caller is done.
class Run {
 public:
  Run(QSqlQuery& query, const QVariantList& params) : query_(query) {
    for (qsizetype i = 0; i < params.size(); ++i) query_.bindValue(static_cast<int>(i), params[i]);
    ok_ = query_.exec();
  }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run() { query_.finish(); }
  bool ok() const { return ok_; }

 private:
  QSqlQuery& query_;
  bool ok_ = false;
};

}  // namespace

DbResult<SqlRows> Connection::select(const QString& sql, const QVariantList& params, SqlContext context) {
  QSqlQuery own;
  QSqlQuery* query = prepared(sql, params.size(), own);
  if (!query) return fileError(own.lastError(), context);
  const Run run(*query, params);
  if (!run.ok()) return fileError(query->lastError(), context);
  SqlRows result;
  const QSqlRecord record = query->record();
  for (int i = 0; i < record.count(); ++i) result.columns << record.fieldName(i);
  while (query->next()) {
    QVariantList values;
    values.reserve(record.count());
    for (int i = 0; i < record.count(); ++i) values << query->value(i);
    result.rows.push_back(std::move(values));
  }
  if (query->lastError().isValid()) return fileError(query->lastError(), context);
  return result;
}

DbResult<void> Connection::selectEach(const QString& sql, const QVariantList& params,
                                      const std::function<void(const QVariantList& row)>& each) {
  // A statement of its own, not a shared one: the caller may query the database meanwhile.
  QSqlQuery query(db_);
  query.setForwardOnly(true);
  if (!query.prepare(sql)) return fileError(query.lastError(), SqlContext::Data);
  const Run run(query, params);
  if (!run.ok()) return fileError(query.lastError(), SqlContext::Data);
  const int columns = query.record().count();
  QVariantList values(columns);
  while (query.next()) {
    for (int i = 0; i < columns; ++i) values[i] = query.value(i);
    each(values);
  }
  if (query.lastError().isValid()) return fileError(query.lastError(), SqlContext::Data);
  return {};
}

DbResult<qint64> Connection::execute(const QString& sql, const QVariantList& params, SqlContext context) {
  QSqlQuery own;
  QSqlQuery* query = prepared(sql, params.size(), own);
  if (!query) return fileError(own.lastError(), context);
  const Run run(*query, params);
  if (!run.ok()) return fileError(query->lastError(), context);
  return query->numRowsAffected();
}

}  // namespace platform::detail
