/*
 * Reads an export database back over SQL, so that a test can compare what was written with what it
 * expects. The constructor settles which file holds the database and opens it read-only, the query
 * methods all go through rows(), and the destructor closes and unregisters the connection.
 */
#pragma once

#include "tests/core/ZipTestArchive.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <vector>

namespace testing_support {

// An export file read back with a plain SQLite connection of its own: a plain file as it is,
// a zipped one through its single member, unpacked beside it.
class ExportFileReader {
 public:
  explicit ExportFileReader(const QString& path, bool zipped) : name_(QUuid::createUuid().toString()) {
    QString database = path;
    if (zipped) {
      const auto members = zip_test::readArchive(path);
      if (members) {
        for (const auto& m : *members) names_ << m.name;
        database = path + QStringLiteral(".unpacked");
        QFile out(database);
        // The QFile closes at the end of this block, so the bytes are written out before the
        // connection below opens them.
        if (out.open(QIODevice::WriteOnly) && !members->empty()) out.write(members->front().data);
      }
    }
    // Qt keeps connections in one global table by name; the fresh UUID lets two readers live at
    // once.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(database);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    db.open();
  }
  ExportFileReader(const ExportFileReader&) = delete;
  ExportFileReader& operator=(const ExportFileReader&) = delete;
  // The inner block ends its temporary handle first, since removeDatabase warns while a handle to
  // the connection exists.
  ~ExportFileReader() {
    { QSqlDatabase::database(name_).close(); }
    QSqlDatabase::removeDatabase(name_);
  }

  // The archive's member names.
  const QStringList& members() const { return names_; }

  std::vector<QVariantList> rows(const QString& sql, const QVariantList& values = {}) const {
    QSqlQuery query(QSqlDatabase::database(name_, false));
    query.prepare(sql);
    for (const QVariant& v : values) query.addBindValue(v);
    std::vector<QVariantList> result;
    if (!query.exec()) return result;
    while (query.next()) {
      QVariantList row;
      for (int i = 0; i < query.record().count(); ++i) row << query.value(i);
      result.push_back(row);
    }
    return result;
  }
  // A failed statement or an empty result gives an invalid QVariant, whose isNull() is true just
  // as for a stored NULL.
  QVariant value(const QString& sql, const QVariantList& values = {}) const {
    const auto r = rows(sql, values);
    return r.empty() ? QVariant() : r.front().at(0);
  }
  QStringList tables() const {
    QStringList names;
    for (const QVariantList& row : rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")))
      names << row.at(0).toString();
    return names;
  }
  QStringList columns(const QString& table) const {
    QStringList names;
    for (const QVariantList& row : rows(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}))
      names << row.at(0).toString();
    return names;
  }

 private:
  QString name_;
  QStringList names_;
};

}  // namespace testing_support
