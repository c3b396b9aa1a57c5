/*
 * Walks and changes one table with a separate SQL query per step, keeping only the current rowid
 * and its stored values in between. open() turns the filter into SQL text and parameters that the
 * later searches and moves reuse. addNew() and edit() fill pending_ and changed_, setValue()
 * alters them, and update() writes them and reads the row back through moveTo(), which also
 * returns to Browse mode. The connection is held weakly, so a step after closing reports an error.
 */
#include "platform/RowSet.h"

#include "platform/ColumnCodec.h"
#include "platform/Connection.h"

namespace platform {

namespace {

DbError noCurrentRecord() {
  return dbError(DbErrorKind::Other, QStringLiteral("Kein aktueller Datensatz."), dberr::kNoCurrentRecord);
}

DbError notEditing() {
  return dbError(DbErrorKind::Other, QStringLiteral("Aktualisieren ohne Hinzufügen oder Bearbeiten."),
                 dberr::kUpdateWithoutEdit);
}

// The result starts with a blank so that it can follow the table name directly. `extra` comes
// last, so its parameter must be appended after filterParams_.
QString where(const QString& filterSql, const QString& extra) {
  QStringList conditions;
  if (!filterSql.isEmpty()) conditions << filterSql;
  if (!extra.isEmpty()) conditions << extra;
  return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

// Printable ASCII only, and not empty (an empty value also matches NULL).
bool isPlainAscii(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
  return true;
}

// Whether a character other than printable ASCII can fold to one of the text's letters
// without regard to case (the Kelvin sign to "k", the long s to "s"). The characters that do
// are found once over all of Unicode.
bool reachedByOtherFolds(const QString& text) {
  static const QString targets = [] {
    QString found;
    for (char32_t u = 0x80; u <= 0x10FFFF; ++u) {
      const char32_t folded = QChar::toCaseFolded(u);
      if (folded >= 0x20 && folded <= 0x7E && !found.contains(QChar(folded))) found += QChar(folded);
    }
    return found;
  }();
  for (const QChar c : text)
    if (targets.contains(c.toCaseFolded())) return true;
  return false;
}

}  // namespace

DbResult<RowSet> RowSet::open(Database& db, const QString& table, const std::vector<FilterTerm>& filter) {
  auto def = db.tableDef(table);
  if (!def.ok()) return def.error();
  RowSet set;
  set.connection_ = db.connection_;
  set.table_ = def->name;
  set.columns_ = std::move(def->columns);
  QStringList conditions;
  for (const auto& term : filter) {
    auto index = set.columnIndex(term.column);
    if (!index.ok()) return index.error();
    const ColumnDef& column = set.columns_[index.value()];
    auto stored = codec::toStored(column.type, term.value);
    if (!stored.ok()) return stored.error();
    // In SQL "= NULL" is never true, hence IS NULL. It has no question mark, so no parameter may
    // be added either.
    if (stored->isNull()) {
      conditions << quoteIdentifier(column.name) + QStringLiteral(" IS NULL");
    } else {
      conditions << quoteIdentifier(column.name) +
                        (isTextType(column.type) ? QStringLiteral(" = ? COLLATE NOCASE") : QStringLiteral(" = ?"));
      set.filterParams_ << stored.value();
    }
  }
  set.filterSql_ = conditions.join(QStringLiteral(" AND "));
  // One arg() call replaces all markers in a single pass, so a "%1" inside a table or column name
  // is left alone.
  auto first = set.moveTo(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY rowid LIMIT 1")
                              .arg(set.selectList(), quoteIdentifier(set.table_), where(set.filterSql_, {})),
                          set.filterParams_);
  if (!first.ok()) return first.error();
  return set;
}

DbResult<detail::Connection*> RowSet::connection() const {
  const auto connection = connection_.lock();
  if (!connection) return detail::closedError();
  // The lock ends with this function, so the plain pointer does not keep the connection alive: use
  // it within the step and never store it.
  return connection.get();
}

DbResult<int> RowSet::columnIndex(const QString& column) const {
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i].name.compare(column, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return dbError(DbErrorKind::NotFound,
                 QStringLiteral("Das Feld '%1' ist in der Tabelle '%2' nicht vorhanden.").arg(column, table_));
}

// The rowid comes first, then the columns in the order of columns_: column i is at i + 1 in a
// fetched row and at i once the rowid is taken off.
QString RowSet::selectList() const {
  QStringList names{QStringLiteral("rowid")};
  for (const auto& column : columns_) names << quoteIdentifier(column.name);
  return names.join(QStringLiteral(", "));
}

// A failed query returns before anything is changed, so the current row and a pending edit survive
// it. A successful one drops the pending edit, even when it finds no row.
DbResult<void> RowSet::moveTo(const QString& sql, const QVariantList& params) {
  auto c = connection();
  if (!c.ok()) return c.error();
  auto rows = c.value()->select(sql, params);
  if (!rows.ok()) return rows.error();
  mode_ = Mode::Browse;
  if (rows->rows.empty()) {
    rowid_.reset();
    row_.clear();
    return {};
  }
  QVariantList values = std::move(rows->rows.front());
  rowid_ = values.takeFirst().toLongLong();
  row_ = std::move(values);
  return {};
}

DbResult<bool> RowSet::findFirst(const QString& column, const QVariant& value) {
  auto index = columnIndex(column);
  if (!index.ok()) return index.error();
  const ColumnDef& def = columns_[index.value()];
  const QString table = quoteIdentifier(table_);
  DbResult<void> moved;
  if (isTextType(def.type)) {
    // SQLite's NOCASE folds ASCII only; the comparison here folds every letter. For a plain
    // ASCII value the query leaves out the rows that can only differ: plain ASCII rows that
    // differ without ASCII case, and every row beyond ASCII when no other character folds to
    // the value's letters. That narrow query finds the rows through an index on the column
    // and reads them whole; a wider one reads the column alone and then the row found.
    auto c = connection();
    if (!c.ok()) return c.error();
    const QString wanted = value.toString();
    const QString name = quoteIdentifier(def.name);
    QString condition;
    QVariantList params = filterParams_;
    // Three cases: "Braun" is narrow; "Keller" holds a k, which the Kelvin sign folds to, so rows
    // beyond ASCII are read as well; "Müller" or an empty value gets no condition, and all rows of
    // the filter are compared below.
    const bool narrow = isPlainAscii(wanted) && !reachedByOtherFolds(wanted);
    if (isPlainAscii(wanted)) {
      condition = narrow ? QStringLiteral("%1 = ? COLLATE NOCASE").arg(name)
                         : QStringLiteral("(%1 = ? COLLATE NOCASE OR %1 GLOB '*[^ -~]*')").arg(name);
      params << wanted;
    }
    auto rows = c.value()->select(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY rowid")
                                      .arg(narrow ? selectList() : QStringLiteral("rowid, ") + name, table,
                                           where(filterSql_, condition)),
                                  params);
    if (!rows.ok()) return rows.error();
    // A narrow row holds the rowid and all columns, a wide one only the rowid and this column: for
    // index 2 the value is at 3 or at 1.
    const qsizetype at = narrow ? index.value() + 1 : 1;
    std::optional<qint64> found;
    for (QVariantList& row : rows->rows) {
      if (row.at(at).toString().compare(wanted, Qt::CaseInsensitive) != 0) continue;
      found = row.takeFirst().toLongLong();
      if (narrow) {
        mode_ = Mode::Browse;
        rowid_ = found;
        row_ = std::move(row);
        return true;
      }
      break;
    }
    if (!found) {
      mode_ = Mode::Browse;
      rowid_.reset();
      row_.clear();
      return false;
    }
    // The row may have been deleted since the query above; moveTo() then leaves no current row and
    // the result is false.
    moved = moveTo(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(selectList(), table), {*found});
  } else {
    auto stored = codec::toStored(def.type, value);
    if (!stored.ok()) return stored.error();
    QVariantList params = filterParams_;
    QString condition = quoteIdentifier(def.name) + QStringLiteral(" IS NULL");
    if (!stored->isNull()) {
      condition = quoteIdentifier(def.name) + QStringLiteral(" = ?");
      params << stored.value();
    }
    moved = moveTo(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY rowid LIMIT 1")
                       .arg(selectList(), table, where(filterSql_, condition)),
                   params);
  }
  if (!moved.ok()) return moved.error();
  return !eof();
}

// Searching by "rowid > ?" needs no open cursor: with rows 3, 7 and 9 the step from 3 finds 7,
// even if row 3 has been deleted meanwhile. After the last row rowid_ is empty, so a further call
// is an error.
DbResult<void> RowSet::moveNext() {
  if (!rowid_) return noCurrentRecord();
  QVariantList params = filterParams_;
  params << *rowid_;
  return moveTo(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY rowid LIMIT 1")
                    .arg(selectList(), quoteIdentifier(table_), where(filterSql_, QStringLiteral("rowid > ?"))),
                params);
}

DbResult<void> RowSet::addNew() {
  auto c = connection();
  if (!c.ok()) return c.error();
  // rowid_ and row_ stay as they are until update() succeeds, so eof() still speaks of the old row
  // during an addition.
  mode_ = Mode::Add;
  pending_ = QVariantList(static_cast<qsizetype>(columns_.size()));
  changed_.assign(columns_.size(), false);
  return {};
}

DbResult<void> RowSet::edit() {
  auto c = connection();
  if (!c.ok()) return c.error();
  if (!rowid_) return noCurrentRecord();
  mode_ = Mode::Edit;
  pending_ = row_;
  changed_.assign(columns_.size(), false);
  return {};
}

DbResult<void> RowSet::setValue(const QString& column, const QVariant& value) {
  if (mode_ == Mode::Browse) return notEditing();
  auto index = columnIndex(column);
  if (!index.ok()) return index.error();
  // The value is converted before pending_ is touched, so a refused value leaves the earlier one
  // in place. Setting an equal value still marks the column as changed.
  auto stored = codec::toStored(columns_[index.value()].type, value);
  if (!stored.ok()) return stored.error();
  pending_[index.value()] = std::move(stored).value();
  changed_[index.value()] = true;
  return {};
}

DbResult<void> RowSet::update() {
  if (mode_ == Mode::Browse) return notEditing();
  auto c = connection();
  if (!c.ok()) return c.error();
  QStringList names;
  QVariantList params;
  // Only columns that were set are written. An edit thus leaves other columns as another
  // connection may have stored them, and an addition leaves them to the table's defaults, although
  // value() showed them as NULL.
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (!changed_[i]) continue;
    names << quoteIdentifier(columns_[i].name);
    params << pending_[static_cast<qsizetype>(i)];
  }
  const QString table = quoteIdentifier(table_);
  qint64 rowid = 0;
  if (mode_ == Mode::Add) {
    // SQL allows no empty column list, so a row without any set column needs this form.
    QString sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES RETURNING rowid").arg(table);
    if (!names.isEmpty()) {
      const QStringList marks(names.size(), QStringLiteral("?"));
      sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING rowid")
                .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }
    auto inserted = c.value()->select(sql, params);
    if (!inserted.ok()) return inserted.error();
    rowid = inserted->rows.front().at(0).toLongLong();
  } else {
    rowid = *rowid_;
    if (!names.isEmpty()) {
      QStringList assignments;
      for (const auto& name : names) assignments << name + QStringLiteral(" = ?");
      // The rowid belongs to the last question mark, after the values of the SET list.
      params << rowid;
      auto changed = c.value()->execute(
          QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table, assignments.join(QStringLiteral(", "))),
          params);
      if (!changed.ok()) return changed.error();
      // No row touched means the rowid is gone. The error leaves mode_ and pending_ unchanged.
      if (changed.value() == 0)
        return dbError(DbErrorKind::Other, QStringLiteral("Der Datensatz ist gelöscht."), dberr::kRecordDeleted);
    }
  }
  // Reading back by rowid alone, without the filter, keeps the row current even if it no longer
  // matches, and brings in defaults the database filled in.
  return moveTo(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(selectList(), table), {rowid});
}

DbResult<QVariant> RowSet::value(const QString& column) const {
  auto index = columnIndex(column);
  if (!index.ok()) return index.error();
  const ColumnType type = columns_[index.value()].type;
  // During an edit or addition the unsaved values are read, so no current row is needed here.
  if (mode_ != Mode::Browse) return codec::fromStored(type, pending_.at(index.value()));
  if (!rowid_) return noCurrentRecord();
  return codec::fromStored(type, row_.at(index.value()));
}

}  // namespace platform
