#pragma once

#include "platform/DbResult.h"
#include "platform/TableDef.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A database file through Qt's SQLite driver. An existing file is opened without ever being
// created (a mistyped path fails instead of appearing as an empty database); only create()
// makes a file. Every connection has foreign keys on, a busy timeout of 3000 ms and the
// rollback journal (no WAL: data folders may lie on a server). Every value reaches SQL as a
// bound parameter; identifiers are quoted. Tables and columns are found without regard to
// case and keep the spelling they were declared with.
namespace platform {

namespace detail {
class Connection;
}

struct OpenOptions {
  bool exclusive = false;  // alone: no other program and no other opening in this one
  bool readOnly = false;
};

// The rows of a query with their values as stored (NULL as a null variant).
struct SqlRows {
  QStringList columns;
  std::vector<QVariantList> rows;
};

class Database {
 public:
  // Opens an existing file. A missing file fails (3024) and nothing is created; a file that
  // is no database, or a damaged one, is Damaged; the presence lock may refuse the opening
  // (ExclusiveByOther, CannotBeExclusive). A read-only opening goes on without the lock
  // where the lock file cannot be made.
  static DbResult<Database> open(const QString& path, OpenOptions options = {});
  // Makes a new, empty database file and opens it; an existing file is refused (3204).
  static DbResult<Database> create(const QString& path);

  Database(Database&&) noexcept;
  Database& operator=(Database&&) noexcept;
  ~Database();

  const QString& path() const;
  OpenOptions options() const;
  bool inTransaction() const;

  DbResult<SqlRows> select(const QString& sql, const QVariantList& params = {});
  // The same query handed over row by row, for a caller that turns many rows into its own
  // form; the row's values are valid during the call, which may use the database too.
  DbResult<void> selectEach(const QString& sql, const QVariantList& params,
                            const std::function<void(const QVariantList& row)>& each);
  // Runs a statement; the number of rows it changed.
  DbResult<qint64> execute(const QString& sql, const QVariantList& params = {});

  // The tables in the order they were made, without SQLite's own.
  DbResult<QStringList> tableNames();
  // The stored spelling of a table, found without regard to case.
  DbResult<std::optional<QString>> findTable(const QString& name);
  // Columns in table order with their types read back from the declarations, and the
  // foreign keys. A missing table: NotFound.
  DbResult<TableDef> tableDef(const QString& table);
  // A column found without regard to case, under the name it was declared with; nothing
  // when the table lacks it. A missing table: NotFound.
  DbResult<std::optional<ColumnDef>> findColumn(const QString& table, const QString& column);
  // True when the table has any index, SQLite's automatic ones included.
  DbResult<bool> hasIndex(const QString& table);

  // A table that exists already: 3010.
  DbResult<void> createTable(const TableDef& table);
  // Appends a column. A column of that name (any case): ColumnExists, and nothing changes;
  // a missing table: NotFound.
  DbResult<void> addColumn(const QString& table, const ColumnDef& column);
  DbResult<void> createIndex(const QString& table, const IndexDef& index);

 private:
  friend class RowSet;
  friend class Transaction;
  friend class Savepoint;
  friend DbResult<void> rebuildTable(Database& db, const TableDef& layout);
  friend DbResult<void> copyDatabase(Database& source, const QString& targetPath);

  explicit Database(std::shared_ptr<detail::Connection> connection);
  DbResult<detail::Connection*> connection() const;

  std::shared_ptr<detail::Connection> connection_;
};

// The text for a LIKE comparison with the escape character "\": its "%", "_" and "\" match
// only themselves.
QString likeEscaped(const QString& text);

}  // namespace platform
