#pragma once

#include "platform/Database.h"
#include "platform/PresenceLock.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>
#include <memory>
#include <optional>

// One open SQLite connection with its own uniquely named Qt connection and its presence
// lock; shared by a Database (the owner) and the row sets and transactions that watch it.
namespace platform::detail {

class Connection {
 public:
  // Opens an existing file. Without a lock the connection takes its own presence lock by
  // the options; with one (possibly holding nothing) it keeps that lock.
  static DbResult<std::shared_ptr<Connection>> open(const QString& path, OpenOptions options,
                                                    std::optional<PresenceLock> lock = std::nullopt);

  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  const QString& path() const { return path_; }
  OpenOptions options() const { return options_; }

  // Every query is read to its end and finished, so no lock is held afterwards.
  DbResult<SqlRows> select(const QString& sql, const QVariantList& params, SqlContext context = SqlContext::Data);
  DbResult<qint64> execute(const QString& sql, const QVariantList& params, SqlContext context = SqlContext::Data);
  DbResult<void> selectEach(const QString& sql, const QVariantList& params,
                            const std::function<void(const QVariantList& row)>& each);

  bool inTransaction = false;
  // The driver's connection, for SQLite's own interfaces (the online backup).
  QSqlDatabase& sqlDatabase() { return db_; }

 private:
  Connection(QString name, QString path, OpenOptions options);
  // An error of this file; damage met after the opening is numbered as such (3049).
  DbError fileError(const QSqlError& error, SqlContext context) const;
  // The statement of the SQL text for that many values, prepared once and reused with new
  // values, or prepared into `own` when it is not kept; nothing when it does not prepare
  // (`own` holds the error).
  QSqlQuery* prepared(const QString& sql, qsizetype values, QSqlQuery& own);

  QString name_;
  QString path_;
  OpenOptions options_;
  QSqlDatabase db_;
  // By SQL text; emptied when it grows beyond a few dozen statements. Every statement is
  // finished after use, so none holds a lock or keeps the schema from changing.
  QHash<QString, QSqlQuery> statements_;
  PresenceLock lock_;
  bool opened_ = false;
};

// The error of a row set or transaction whose database is closed.
DbError closedError();

}  // namespace platform::detail
