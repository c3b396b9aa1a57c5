#pragma once

#include "platform/Database.h"
#include "platform/DbResult.h"
#include "platform/TableDef.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// The rows of one table whose filter column holds one value, read once into memory and found
// by a key column. Reads never query the database. Every write goes to the database at once
// (inside the caller's transaction when one is open) and reaches the memory only after the
// database took it, so that a failed write leaves the memory as the database is. Values are
// in the column codec's form (ColumnCodec.h); columns are found without regard to case.
namespace core {

// Columns with the values to write.
using ColumnValues = std::vector<std::pair<QString, QVariant>>;

class RecordCache {
 public:
  // Loads, in table order, the rows whose filter column equals the value: a bound value, text
  // compared without regard to ASCII case, never a pattern. A missing table or column: NotFound.
  static platform::DbResult<RecordCache> load(platform::Database& db, const QString& table, const QString& keyColumn,
                                              const QString& filterColumn, const QVariant& filterValue);

  const QString& table() const { return table_; }
  // The value the rows were selected by, as given to load().
  const QVariant& filterValue() const { return filterValue_; }
  std::size_t size() const { return static_cast<std::size_t>(rows_.size()); }
  bool empty() const { return rows_.empty(); }

  // Whether a row has the key. Keys compare without regard to case (every letter, not only
  // ASCII); where several rows share a key, the first in table order is the one found.
  bool contains(const QString& key) const;
  // A column of the row with the key; nothing when no row has the key. A column the table
  // lacks: NotFound.
  platform::DbResult<std::optional<QVariant>> value(const QString& key, const QString& column) const;

  // Makes the column the rows' version stamp: every update of a row through the cache raises
  // it by one, and an update finds its row only while the stamp is the one the cache read, so
  // that a row another program wrote meanwhile is not written over (kChangedByOther; the
  // memory keeps what it read, until refresh()). A column the table lacks: NotFound.
  platform::DbResult<void> setVersionColumn(const QString& column);
  // Reads the row with the key again from the database, as another program left it.
  platform::DbResult<void> refresh(platform::Database& db, const QString& key);

  // Writes the values into the row with the key. Without such a row, adds one holding the
  // filter value, the key, `added` and the values. The key and filter columns of an existing
  // row stay as they are. A row that another connection deleted meanwhile: 3167, and the
  // row leaves the memory as it left the database.
  platform::DbResult<void> write(platform::Database& db, const QString& key, const ColumnValues& values,
                                 const ColumnValues& added = {});

 private:
  struct Row {
    qint64 rowid = 0;
    QVariantList stored;  // every column as stored
  };

  RecordCache() = default;
  platform::DbResult<int> columnIndex(const QString& column) const;
  QString returningList() const;
  // The key as the index holds it.
  static QString folded(const QVariant& storedKey);
  // Makes the row the one found by its key, unless an earlier row has that key.
  void index(std::size_t row);
  void rebuildIndex();
  platform::DbResult<void> update(platform::Database& db, std::size_t row, const ColumnValues& values);
  platform::DbResult<void> insert(platform::Database& db, const QString& key, const ColumnValues& values,
                                  const ColumnValues& added);

  QString table_;
  std::vector<platform::ColumnDef> columns_;
  int keyColumn_ = 0;
  int filterColumn_ = 0;
  int versionColumn_ = -1;
  QVariant filterValue_;
  // Shared between copies until one of them writes: a transaction keeps a copy of every
  // cache to restore, and a save writes to a few of them.
  QList<Row> rows_;
  QHash<QString, std::size_t> index_;  // folded key: the first row that has it
};

}  // namespace core
