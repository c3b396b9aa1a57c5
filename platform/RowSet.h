#pragma once

#include "platform/Database.h"
#include "platform/DbResult.h"
#include "platform/TableDef.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

// A recordset over one table: the rows that match a filter, in table order, with a current
// row that can be read, edited, or added to. Nothing stays locked between calls: every step
// runs a fresh query and the current row is remembered by its rowid. Values go through the
// column codec (ColumnCodec.h); columns are found without regard to case.
namespace platform {

namespace detail {
class Connection;
}

// One condition of a filter: the column equals the value (text columns without regard to
// ASCII case). A value that stores NULL matches NULL.
struct FilterTerm {
  QString column;
  QVariant value;
};

class RowSet {
 public:
  // The first matching row is current; eof() when there is none. A missing table or filter
  // column: NotFound.
  static DbResult<RowSet> open(Database& db, const QString& table, const std::vector<FilterTerm>& filter = {});

  const QString& table() const { return table_; }
  const std::vector<ColumnDef>& columns() const { return columns_; }
  // True when there is no current row.
  bool eof() const { return !rowid_.has_value(); }

  // Makes the first matching row whose column equals the value current; text compares
  // without regard to case (Unicode). False, and no current row, when none matches.
  // A pending edit or addition is dropped.
  DbResult<bool> findFirst(const QString& column, const QVariant& value);
  // The next row in table order; eof() after the last.
  DbResult<void> moveNext();

  // Starts a new row (all NULL) or an edit of the current row; update() stores it.
  DbResult<void> addNew();
  DbResult<void> edit();
  DbResult<void> setValue(const QString& column, const QVariant& value);
  // Writes the changed columns. After an addition the new row is current. A row that
  // another connection deleted meanwhile: 3167.
  DbResult<void> update();

  // The value of the current row, or of the row being edited or added (codec form).
  DbResult<QVariant> value(const QString& column) const;

 private:
  enum class Mode { Browse, Edit, Add };

  RowSet() = default;
  DbResult<detail::Connection*> connection() const;
  DbResult<int> columnIndex(const QString& column) const;
  QString selectList() const;
  // Makes the first row of the query (rowid, then every column) current, or none.
  DbResult<void> moveTo(const QString& sql, const QVariantList& params);

  std::weak_ptr<detail::Connection> connection_;
  QString table_;
  std::vector<ColumnDef> columns_;
  QString filterSql_;  // "" or conditions joined by AND
  QVariantList filterParams_;
  std::optional<qint64> rowid_;
  QVariantList row_;  // stored values of the current row
  Mode mode_ = Mode::Browse;
  QVariantList pending_;  // stored values being edited or added
  std::vector<bool> changed_;
};

}  // namespace platform
