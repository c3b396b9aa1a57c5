#pragma once

#include "platform/Database.h"
#include "tests/platform/DatabaseFixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <optional>

// Real damage in database files: the header string overwritten, or a leaf page of a table
// made unreadable. The file must be closed.
namespace testing_support {

inline QByteArray fileBytes(const QString& path) {
  QFile in(path);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, qint64 at, const QByteArray& bytes) {
  QFile out(path);
  ASSERT_TRUE(out.open(QIODevice::ReadWrite));
  ASSERT_TRUE(out.seek(at));
  ASSERT_EQ(out.write(bytes), bytes.size());
}

// Overwrites "SQLite format 3\0", the first 16 bytes.
inline void damageHeaderString(const QString& path) { writeBytes(path, 0, QByteArray(16, 'X')); }

// The page number of a table's root.
inline qint64 rootPage(const QString& path, const QString& table, qint64& pageSize) {
  auto db = must(platform::Database::open(path, {false, true}));
  pageSize = must(db.select(QStringLiteral("PRAGMA page_size"))).rows.at(0).at(0).toLongLong();
  return must(db.select(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?"),
                        {table}))
      .rows.at(0)
      .at(0)
      .toLongLong();
}

// Makes a table that fits one page unreadable: the type byte of its root, a leaf, is
// cleared. False when the root is no leaf.
inline bool damageRootLeaf(const QString& path, const QString& table) {
  qint64 pageSize = 0;
  const qint64 root = rootPage(path, table, pageSize);
  const qint64 at = (root - 1) * pageSize;
  if (root == 1 || fileBytes(path).at(at) != '\x0D') return false;
  writeBytes(path, at, QByteArray(1, '\0'));
  return true;
}

// The rowids on a table's leaf page that is neither its first nor its last, with the page
// made unreadable (its type byte cleared); nothing when the table's root has fewer than three
// leaves below it.
inline std::optional<std::pair<qint64, qint64>> damageMiddleLeaf(const QString& path, const QString& table) {
  qint64 pageSize = 0;
  const qint64 root = rootPage(path, table, pageSize);
  const QByteArray bytes = fileBytes(path);
  const auto byteAt = [&](qint64 at) { return static_cast<quint8>(bytes.at(at)); };
  const qint64 rootAt = (root - 1) * pageSize;
  if (root == 1 || byteAt(rootAt) != 0x05) return std::nullopt;  // not an interior table page
  const int cells = byteAt(rootAt + 3) << 8 | byteAt(rootAt + 4);
  if (cells < 2) return std::nullopt;
  // The second cell: its left child holds the rowids after the first cell's key up to its own.
  const auto cell = [&](int i) { return rootAt + (byteAt(rootAt + 12 + 2 * i) << 8 | byteAt(rootAt + 13 + 2 * i)); };
  const auto child = [&](qint64 at) {
    return qint64(byteAt(at)) << 24 | qint64(byteAt(at + 1)) << 16 | qint64(byteAt(at + 2)) << 8 | byteAt(at + 3);
  };
  const auto key = [&](qint64 at) {
    qint64 value = 0;
    for (qint64 i = at + 4;; ++i) {
      value = value << 7 | (byteAt(i) & 0x7F);
      if (!(byteAt(i) & 0x80)) break;
    }
    return value;
  };
  const qint64 leaf = child(cell(1));
  const qint64 leafAt = (leaf - 1) * pageSize;
  if (byteAt(leafAt) != 0x0D) return std::nullopt;
  writeBytes(path, leafAt, QByteArray(1, '\0'));
  return std::pair{key(cell(0)) + 1, key(cell(1))};
}

}  // namespace testing_support
