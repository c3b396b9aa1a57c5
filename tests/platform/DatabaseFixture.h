#pragma once

#include "platform/Database.h"
#include "platform/DbResult.h"
#include "platform/TableDef.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace testing_support {

// The value of a result that must have succeeded; otherwise the test fails with the error.
template <typename T>
T must(platform::DbResult<T> result) {
  if (!result.ok()) {
    ADD_FAILURE() << result.error().description().toStdString();
    throw std::runtime_error("database operation failed");
  }
  return std::move(result).value();
}

inline void must(const platform::DbResult<void>& result) {
  if (!result.ok()) {
    ADD_FAILURE() << result.error().description().toStdString();
    throw std::runtime_error("database operation failed");
  }
}

// A private folder to make database files in.
class DatabaseFixture : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }

  // A new database file with the given tables.
  platform::Database makeDatabase(const QString& name, const std::vector<platform::TableDef>& tables = {}) {
    auto db = must(platform::Database::create(path(name)));
    for (const auto& table : tables) must(db.createTable(table));
    return db;
  }

  // The first value of a query, as stored.
  static QVariant scalar(platform::Database& db, const QString& sql, const QVariantList& params = {}) {
    auto rows = must(db.select(sql, params));
    if (rows.rows.empty()) return {};
    return rows.rows.front().at(0);
  }

 private:
  QTemporaryDir dir_;
};

}  // namespace testing_support
