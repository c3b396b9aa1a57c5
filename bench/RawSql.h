#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <vector>

// The baselines' access to SQLite: a plain Qt Sql connection of its own to the same file, and
// queries read into plain vectors.
namespace bench {

class RawConnection {
 public:
  explicit RawConnection(const QString& path) : name_(QUuid::createUuid().toString()) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(path);
    db.open();
  }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;
  ~RawConnection() {
    { QSqlDatabase::database(name_).close(); }
    QSqlDatabase::removeDatabase(name_);
  }

  QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

  // A prepared query with its values bound, executed.
  QSqlQuery run(const QString& sql, const QVariantList& values = {}) const {
    QSqlQuery query(db());
    query.setForwardOnly(true);
    query.prepare(sql);
    for (const QVariant& value : values) query.addBindValue(value);
    query.exec();
    return query;
  }

  // Every row of a query, its columns in order.
  std::vector<std::vector<QVariant>> rows(const QString& sql, const QVariantList& values = {}) const {
    QSqlQuery query = run(sql, values);
    std::vector<std::vector<QVariant>> rows;
    const int columns = query.record().count();
    while (query.next()) {
      std::vector<QVariant>& row = rows.emplace_back();
      row.reserve(static_cast<std::size_t>(columns));
      for (int i = 0; i < columns; ++i) row.push_back(query.value(i));
    }
    return rows;
  }

 private:
  QString name_;
};

}  // namespace bench
