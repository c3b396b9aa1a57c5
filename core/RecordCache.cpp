#include "core/RecordCache.h"

#include "platform/ColumnCodec.h"
#include "platform/DbError.h"

#include <QStringList>

namespace core {
namespace {

using platform::DbResult;

QString joined(const QStringList& parts) { return parts.join(QStringLiteral(", ")); }

}  // namespace

DbResult<RecordCache> RecordCache::load(platform::Database& db, const QString& table, const QString& keyColumn,
                                        const QString& filterColumn, const QVariant& filterValue) {
  auto def = db.tableDef(table);
  if (!def.ok()) return def.error();
  RecordCache cache;
  cache.table_ = def->name;
  cache.columns_ = std::move(def->columns);
  auto key = cache.columnIndex(keyColumn);
  if (!key.ok()) return key.error();
  auto filter = cache.columnIndex(filterColumn);
  if (!filter.ok()) return filter.error();
  cache.keyColumn_ = key.value();
  cache.filterColumn_ = filter.value();
  cache.filterValue_ = filterValue;

  const platform::ColumnDef& column = cache.columns_[static_cast<std::size_t>(cache.filterColumn_)];
  auto stored = platform::codec::toStored(column.type, filterValue);
  if (!stored.ok()) return stored.error();
  QString condition = platform::quoteIdentifier(column.name);
  QVariantList params;
  if (stored->isNull()) {
    condition += QStringLiteral(" IS NULL");
  } else {
    condition += platform::isTextType(column.type) ? QStringLiteral(" = ? COLLATE NOCASE") : QStringLiteral(" = ?");
    params << stored.value();
  }
  auto rows = db.select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid")
                            .arg(cache.returningList(), platform::quoteIdentifier(cache.table_), condition),
                        params);
  if (!rows.ok()) return rows.error();
  cache.rows_.reserve(static_cast<qsizetype>(rows->rows.size()));
  for (QVariantList& values : rows->rows) {
    const qint64 rowid = values.takeFirst().toLongLong();
    cache.rows_.push_back({rowid, std::move(values)});
  }
  cache.rebuildIndex();
  return cache;
}

bool RecordCache::contains(const QString& key) const { return index_.contains(folded(key)); }

DbResult<std::optional<QVariant>> RecordCache::value(const QString& key, const QString& column) const {
  auto index = columnIndex(column);
  if (!index.ok()) return index.error();
  const auto found = index_.constFind(folded(key));
  if (found == index_.cend()) return std::optional<QVariant>();
  const platform::ColumnType type = columns_[static_cast<std::size_t>(index.value())].type;
  return std::optional(platform::codec::fromStored(type, rows_.at(static_cast<qsizetype>(found.value())).stored.at(index.value())));
}

DbResult<void> RecordCache::write(platform::Database& db, const QString& key, const ColumnValues& values,
                                  const ColumnValues& added) {
  const auto found = index_.constFind(folded(key));
  if (found != index_.cend()) return update(db, found.value(), values);
  return insert(db, key, values, added);
}

DbResult<void> RecordCache::setVersionColumn(const QString& column) {
  auto index = columnIndex(column);
  if (!index.ok()) return index.error();
  versionColumn_ = index.value();
  return {};
}

DbResult<void> RecordCache::refresh(platform::Database& db, const QString& key) {
  const auto found = index_.constFind(folded(key));
  if (found == index_.cend()) return {};
  const auto row = static_cast<qsizetype>(found.value());
  auto read = db.select(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(returningList(), platform::quoteIdentifier(table_)),
                        {rows_.at(row).rowid});
  if (!read.ok()) return read.error();
  if (read->rows.empty()) {
    rows_.removeAt(row);
    rebuildIndex();
    return {};
  }
  QVariantList stored = std::move(read->rows.front());
  stored.removeFirst();
  rows_[row].stored = std::move(stored);
  return {};
}

DbResult<void> RecordCache::update(platform::Database& db, std::size_t row, const ColumnValues& values) {
  QStringList assignments;
  QVariantList params;
  // A text written into a text column reads back as written; the other columns are read back
  // from the database.
  std::vector<std::optional<QVariant>> written(columns_.size());
  for (const auto& [name, value] : values) {
    auto index = columnIndex(name);
    if (!index.ok()) return index.error();
    if (index.value() == keyColumn_ || index.value() == filterColumn_) continue;
    const auto i = static_cast<std::size_t>(index.value());
    const platform::ColumnDef& column = columns_[i];
    auto stored = platform::codec::toStored(column.type, value);
    if (!stored.ok()) return stored.error();
    assignments << platform::quoteIdentifier(column.name) + QStringLiteral(" = ?");
    params << stored.value();
    if (platform::isTextType(column.type) && stored->typeId() == QMetaType::QString) written[i] = stored.value();
    else written[i].reset();
  }
  if (assignments.isEmpty()) return {};
  QString condition = QStringLiteral("rowid = ?");
  QVariantList conditionParams{rows_.at(static_cast<qsizetype>(row)).rowid};
  if (versionColumn_ >= 0) {
    const QString version = platform::quoteIdentifier(columns_[static_cast<std::size_t>(versionColumn_)].name);
    assignments << version + QStringLiteral(" = COALESCE(") + version + QStringLiteral(", 0) + 1");
    written[static_cast<std::size_t>(versionColumn_)].reset();
    condition += QStringLiteral(" AND ") + version + QStringLiteral(" IS ?");
    conditionParams << rows_.at(static_cast<qsizetype>(row)).stored.at(versionColumn_);
  }
  QStringList returned{QStringLiteral("rowid")};
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (!written[i]) returned << platform::quoteIdentifier(columns_[i].name);
  params << conditionParams;
  auto changed = db.select(QStringLiteral("UPDATE %1 SET %2 WHERE %3 RETURNING %4")
                               .arg(platform::quoteIdentifier(table_), joined(assignments), condition, joined(returned)),
                           params);
  if (!changed.ok()) return changed.error();
  if (changed->rows.empty() && versionColumn_ >= 0) {
    auto present = db.select(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ?").arg(platform::quoteIdentifier(table_)),
                             {rows_.at(static_cast<qsizetype>(row)).rowid});
    if (!present.ok()) return present.error();
    if (!present->rows.empty())
      return platform::dbError(platform::DbErrorKind::Other,
                               QStringLiteral("Der Datensatz wurde von einem anderen Programm geändert."),
                               platform::dberr::kChangedByOther);
  }
  if (changed->rows.empty()) {
    rows_.removeAt(static_cast<qsizetype>(row));
    rebuildIndex();
    return platform::dbError(platform::DbErrorKind::Other, QStringLiteral("Der Datensatz ist gelöscht."),
                             platform::dberr::kRecordDeleted);
  }
  const QVariantList& read = changed->rows.front();
  QVariantList stored;
  stored.reserve(static_cast<qsizetype>(columns_.size()));
  qsizetype next = 1;
  for (std::size_t i = 0; i < columns_.size(); ++i) stored << (written[i] ? *written[i] : read.at(next++));
  rows_[static_cast<qsizetype>(row)].stored = std::move(stored);
  return {};
}

DbResult<void> RecordCache::insert(platform::Database& db, const QString& key, const ColumnValues& values,
                                   const ColumnValues& added) {
  // Later values win over earlier ones for the same column.
  std::vector<std::optional<QVariant>> row(columns_.size());
  row[static_cast<std::size_t>(filterColumn_)] = filterValue_;
  row[static_cast<std::size_t>(keyColumn_)] = key;
  for (const ColumnValues* list : {&added, &values}) {
    for (const auto& [name, value] : *list) {
      auto index = columnIndex(name);
      if (!index.ok()) return index.error();
      if (index.value() == keyColumn_ || index.value() == filterColumn_) continue;
      row[static_cast<std::size_t>(index.value())] = value;
    }
  }
  QStringList names;
  QVariantList params;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (!row[i]) continue;
    auto stored = platform::codec::toStored(columns_[i].type, *row[i]);
    if (!stored.ok()) return stored.error();
    names << platform::quoteIdentifier(columns_[i].name);
    params << stored.value();
  }
  const QStringList marks(names.size(), QStringLiteral("?"));
  auto inserted = db.select(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
                                .arg(platform::quoteIdentifier(table_), joined(names), joined(marks), returningList()),
                            params);
  if (!inserted.ok()) return inserted.error();
  QVariantList stored = std::move(inserted->rows.front());
  const qint64 rowid = stored.takeFirst().toLongLong();
  rows_.push_back({rowid, std::move(stored)});
  index(size() - 1);
  return {};
}

DbResult<int> RecordCache::columnIndex(const QString& column) const {
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i].name.compare(column, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return platform::dbError(platform::DbErrorKind::NotFound,
                           QStringLiteral("Das Feld '%1' ist in der Tabelle '%2' nicht vorhanden.").arg(column, table_));
}

QString RecordCache::returningList() const {
  QStringList names{QStringLiteral("rowid")};
  for (const auto& column : columns_) names << platform::quoteIdentifier(column.name);
  return joined(names);
}

QString RecordCache::folded(const QVariant& storedKey) { return storedKey.toString().toCaseFolded(); }

void RecordCache::index(std::size_t row) {
  const QString key = folded(rows_.at(static_cast<qsizetype>(row)).stored.at(keyColumn_));
  if (!index_.contains(key)) index_.insert(key, row);
}

void RecordCache::rebuildIndex() {
  index_.clear();
  for (std::size_t i = 0; i < size(); ++i) index(i);
}

}  // namespace core
