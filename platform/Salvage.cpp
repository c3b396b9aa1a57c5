#include "platform/Salvage.h"

#include "platform/PresenceLock.h"
#include "platform/TableDef.h"
#include "platform/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr qint64 kMinRowid = std::numeric_limits<qint64>::min();
constexpr qint64 kMaxRowid = std::numeric_limits<qint64>::max();
constexpr int kHeaderSize = 100;
const QByteArray kHeaderString("SQLite format 3\0", 16);

DbError fileError(const QString& text) { return dbError(DbErrorKind::Other, text, dberr::kDiskError); }
DbError damaged(const QString& text) { return dbError(DbErrorKind::Damaged, text); }

// One Qt connection of its own, removed again with the object.
class SqlConnection {
 public:
  SqlConnection(const QString& databaseName, const QString& options) {
    static std::atomic<quint64> counter{0};
    name_ = QStringLiteral("fiskaro-salvage-%1").arg(++counter);
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db_.setDatabaseName(databaseName);
    db_.setConnectOptions(options);
  }
  SqlConnection(const SqlConnection&) = delete;
  SqlConnection& operator=(const SqlConnection&) = delete;
  ~SqlConnection() {
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
  }

  bool open() { return db_.open(); }
  QSqlDatabase& db() { return db_; }
  DbError error() const { return fromSqlError(db_.lastError()); }

 private:
  QString name_;
  QSqlDatabase db_;
};

// Runs a statement to its end; its error, when it has one.
std::optional<DbError> run(QSqlDatabase& db, const QString& sql, const QVariantList& params = {}) {
  QSqlQuery query(db);
  if (!query.prepare(sql)) return fromSqlError(query.lastError(), SqlContext::Schema);
  for (const QVariant& param : params) query.addBindValue(param);
  if (!query.exec()) return fromSqlError(query.lastError(), SqlContext::Schema);
  return std::nullopt;
}

quint32 bigEndian(const QByteArray& bytes, int at, int size) {
  quint32 value = 0;
  for (int i = 0; i < size; ++i) value = (value << 8) | static_cast<quint8>(bytes.at(at + i));
  return value;
}

// The header after its first 16 bytes describes a database file of this size: page size,
// format versions, payload fractions and, where it is valid, the page count agree.
bool soundHeaderRest(const QByteArray& header, qint64 fileSize) {
  quint32 pageSize = bigEndian(header, 16, 2);
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return false;
  const auto byte = [&](int at) { return static_cast<quint8>(header.at(at)); };
  if (byte(18) < 1 || byte(18) > 2 || byte(19) < 1 || byte(19) > 2) return false;
  if (byte(21) != 64 || byte(22) != 32 || byte(23) != 32) return false;
  if (fileSize % pageSize != 0) return false;
  const quint32 pageCount = bigEndian(header, 28, 4);
  const bool countValid = pageCount != 0 && bigEndian(header, 24, 4) == bigEndian(header, 92, 4);
  return !countValid || qint64(pageCount) * pageSize == fileSize;
}

// The file to read the rows from: the copy itself, or a mended copy of it in the temporary
// folder when only its header string is damaged. Nothing when the copy is no database.
std::optional<QString> readableSource(const QString& source, QString& mended) {
  QFile file(source);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray header = file.read(kHeaderSize);
  if (header.size() < kHeaderSize) return std::nullopt;
  if (header.startsWith(kHeaderString)) return source;
  if (!soundHeaderRest(header, file.size())) return std::nullopt;
  const QString folder = tempDir();
  if (folder.isEmpty()) return std::nullopt;
  mended = folder + QStringLiteral("/salvage-") + QFileInfo(source).fileName();
  QFile::remove(mended);
  QFile out(mended);
  if (!out.open(QIODevice::WriteOnly)) return std::nullopt;
  file.seek(0);
  QByteArray all = file.readAll();
  all.replace(0, kHeaderString.size(), kHeaderString);
  if (out.write(all) != all.size()) return std::nullopt;
  return mended;
}

struct SchemaRow {
  QString type;
  QString name;
  QString table;
  QString sql;
};

bool isInternal(const QString& name) { return name.startsWith(QStringLiteral("sqlite_"), Qt::CaseInsensitive); }

// The schema text of a row is run in the new file only when it is the statement its type
// names: a damaged schema must not run anything else there.
bool createsItsType(const SchemaRow& row) {
  const QString sql = row.sql.simplified().toUpper();
  if (row.type == QLatin1String("table")) return sql.startsWith(QStringLiteral("CREATE TABLE "));
  if (row.type == QLatin1String("index"))
    return sql.startsWith(QStringLiteral("CREATE INDEX ")) || sql.startsWith(QStringLiteral("CREATE UNIQUE INDEX "));
  if (row.type == QLatin1String("trigger")) return sql.startsWith(QStringLiteral("CREATE TRIGGER "));
  if (row.type == QLatin1String("view")) return sql.startsWith(QStringLiteral("CREATE VIEW "));
  return false;
}

// Copies one table's rows in rowid order. A read that stops on damage goes on after the
// damaged range: the rest is read from the end backwards, and what lies between is probed
// for the next rowid that can be read again.
class TableCopy {
 public:
  TableCopy(QSqlDatabase& source, QSqlDatabase& target, const QString& table, const QStringList& columns)
      : source_(source), insert_(target) {
    const QString quoted = quoteIdentifier(table);
    QStringList names{QStringLiteral("rowid")};
    QStringList marks{QStringLiteral("?")};
    for (const QString& column : columns) {
      names << quoteIdentifier(column);
      marks << QStringLiteral("?");
    }
    forward_ = QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid >= ? AND rowid <= ? ORDER BY rowid").arg(quoted);
    backward_ = QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid > ? ORDER BY rowid DESC").arg(quoted);
    probe_ = QStringLiteral("SELECT rowid FROM %1 WHERE rowid >= ? AND rowid <= ? ORDER BY rowid LIMIT 1").arg(quoted);
    count_ = QStringLiteral("SELECT count(*) FROM %1").arg(quoted);
    insertSql_ = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(quoted, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
  }

  // The number of rows that could not be read (negative: unknown); an error of the new file.
  DbResult<qint64> run() {
    if (!insert_.prepare(insertSql_)) return fromSqlError(insert_.lastError(), SqlContext::Schema);
    auto first = read(forward_, {kMinRowid, kMaxRowid});
    if (!first.ok()) return first.error();
    if (!first->damaged) return 0;
    qint64 base = first->last.value_or(kMinRowid);
    damagedSeen_ = true;
    auto tail = read(backward_, {base});
    if (!tail.ok()) return tail.error();
    if (!tail->damaged) return lostRows();
    const qint64 upTo = tail->last ? *tail->last - 1 : kMaxRowid;
    while (base < upTo) {
      const std::optional<qint64> next = nextReadable(base, upTo);
      if (!next) break;
      auto more = read(forward_, {*next, upTo});
      if (!more.ok()) return more.error();
      if (!more->damaged) break;
      // A row that is reached but cannot be read is skipped; the copy always moves on, even
      // when a damaged tree hands back rows from before the seek.
      base = std::max(*next, more->last.value_or(*next));
    }
    return lostRows();
  }

 private:
  struct Read {
    bool damaged = false;
    std::optional<qint64> last;  // the rowid read last
  };

  // Reads rows into the new file until the end or the first damage.
  DbResult<Read> read(const QString& sql, const QVariantList& params) {
    QSqlQuery query(source_);
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    Read result;
    if (!query.prepare(sql)) {
      result.damaged = true;
      return result;
    }
    for (const QVariant& param : params) query.addBindValue(param);
    if (!query.exec()) {
      result.damaged = true;
      return result;
    }
    const int columns = query.record().count();
    while (query.next()) {
      for (int i = 0; i < columns; ++i) insert_.bindValue(i, query.value(i));
      if (!insert_.exec()) return fromSqlError(insert_.lastError());
      result.last = query.value(0).toLongLong();
      ++kept_;
    }
    result.damaged = query.lastError().isValid();
    return result;
  }

  // What a seek to the first rowid from `from` on gives: damage, no row, or the row's rowid.
  struct Probe {
    bool damaged = true;
    std::optional<qint64> rowid;
  };
  Probe probe(qint64 from, qint64 upTo) {
    QSqlQuery query(source_);
    query.setForwardOnly(true);
    if (!query.prepare(probe_)) return {};
    query.addBindValue(from);
    query.addBindValue(upTo);
    if (!query.exec()) return {};
    if (query.next()) {
      // A damaged tree can answer the seek with a row outside the range asked for.
      const qint64 rowid = query.value(0).toLongLong();
      if (rowid < from || rowid > upTo) return {};
      return {false, rowid};
    }
    return {query.lastError().isValid(), std::nullopt};
  }

  // The first rowid after `base` up to `upTo` that a seek reaches again, found by steps that
  // double until a seek succeeds, then halve back towards the damage; nothing when no row
  // can be reached.
  std::optional<qint64> nextReadable(qint64 base, qint64 upTo) {
    const quint64 span = quint64(upTo) - quint64(base);
    const auto at = [base](quint64 offset) { return qint64(quint64(base) + offset); };
    quint64 failing = 0;
    std::optional<quint64> readable;
    Probe found;
    for (quint64 step = 1; step <= span; step = step > span / 2 ? span : step * 2) {
      found = probe(at(step), upTo);
      if (!found.damaged) {
        readable = step;
        break;
      }
      failing = step;
      if (step == span) break;
    }
    if (!readable) return std::nullopt;
    while (*readable - failing > 1) {
      const quint64 mid = failing + (*readable - failing) / 2;
      if (Probe p = probe(at(mid), upTo); !p.damaged) {
        readable = mid;
        found = p;
      } else {
        failing = mid;
      }
    }
    return found.rowid;
  }

  qint64 lostRows() {
    QSqlQuery query(source_);
    query.setForwardOnly(true);
    if (query.exec(count_) && query.next() && !query.lastError().isValid()) {
      const qint64 total = query.value(0).toLongLong();
      return total > kept_ ? total - kept_ : 0;
    }
    return damagedSeen_ ? -1 : 0;
  }

  QSqlDatabase& source_;
  QSqlQuery insert_;
  QString forward_;
  QString backward_;
  QString probe_;
  QString count_;
  QString insertSql_;
  qint64 kept_ = 0;
  bool damagedSeen_ = false;
};

// The columns of a table in the copy; nothing when they cannot be read.
std::optional<QStringList> columnsOf(QSqlDatabase& source, const QString& table) {
  QSqlQuery query(source);
  query.setForwardOnly(true);
  if (!query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"))) return std::nullopt;
  query.addBindValue(table);
  if (!query.exec()) return std::nullopt;
  QStringList columns;
  while (query.next()) columns << query.value(0).toString();
  if (query.lastError().isValid() || columns.isEmpty()) return std::nullopt;
  return columns;
}

// Carries the AUTOINCREMENT counters of the copy over; a counter the rows have passed
// already stays as the rows left it.
std::optional<DbError> carryCounters(QSqlDatabase& source, QSqlDatabase& target) {
  QSqlQuery counters(source);
  counters.setForwardOnly(true);
  if (!counters.exec(QStringLiteral("SELECT name, seq FROM sqlite_sequence"))) return std::nullopt;
  std::vector<std::pair<QString, qint64>> rows;
  while (counters.next()) rows.emplace_back(counters.value(0).toString(), counters.value(1).toLongLong());
  for (const auto& [name, seq] : rows) {
    if (auto e = run(target, QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = ? AND seq < ?"),
                     {seq, name, seq}))
      return e;
    if (auto e = run(target,
                     QStringLiteral("INSERT INTO sqlite_sequence (name, seq) SELECT ?, ? WHERE EXISTS (SELECT 1 FROM "
                                    "sqlite_master WHERE type = 'table' AND name = ?) AND NOT EXISTS (SELECT 1 FROM "
                                    "sqlite_sequence WHERE name = ?)"),
                     {name, seq, name, name}))
      return e;
  }
  return std::nullopt;
}

// Writes the file's data to the disk, so that the rename cannot outrun it.
bool syncFile(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

DbResult<void> checkIntegrity(const QString& workingPath) {
  SqlConnection check(workingPath, QStringLiteral("QSQLITE_OPEN_READONLY"));
  if (!check.open()) return check.error();
  QSqlQuery query(check.db());
  if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next())
    return fromSqlError(query.lastError());
  const QString verdict = query.value(0).toString();
  if (verdict != QLatin1String("ok") || query.next())
    return damaged(QStringLiteral("Die neu aufgebaute Datenbank %1 ist fehlerhaft: %2").arg(workingPath, verdict));
  return {};
}

// Builds the working file from the source; the report of what could not be read.
DbResult<SalvageReport> rebuild(const QString& source, const QString& workingPath,
                                const std::vector<KnownTable>& known) {
  SqlConnection from(QUrl::fromLocalFile(QFileInfo(source).absoluteFilePath()).toString(QUrl::FullyEncoded) +
                         QStringLiteral("?mode=ro&immutable=1"),
                     QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"));
  if (!from.open()) return from.error();
  // Schema rows that do not parse are passed over instead of making the whole schema unreadable.
  run(from.db(), QStringLiteral("PRAGMA writable_schema=ON"));
  std::vector<SchemaRow> schema;
  {
    QSqlQuery query(from.db());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid")))
      return damaged(QStringLiteral("Der Aufbau der Datenbank %1 kann nicht gelesen werden.").arg(source));
    while (query.next())
      schema.push_back({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                        query.value(3).toString()});
    if (query.lastError().isValid())
      return damaged(QStringLiteral("Der Aufbau der Datenbank %1 kann nicht gelesen werden.").arg(source));
  }

  SqlConnection to(workingPath, QString());
  if (!to.open()) return to.error();
  QSqlDatabase& target = to.db();
  if (!target.transaction()) return fromSqlError(target.lastError());

  // A table whose schema row cannot be made again is left to the program's layout, and its
  // rows count as lost.
  QStringList fromSchema;
  for (const SchemaRow& row : schema) {
    if (row.type != QLatin1String("table") || isInternal(row.name)) continue;
    if (createsItsType(row) && !run(target, row.sql)) fromSchema << row.name;
  }
  QStringList made = fromSchema;
  for (const KnownTable& table : known) {
    if (made.contains(table.name, Qt::CaseInsensitive)) continue;
    for (const QString& sql : table.statements)
      if (auto e = run(target, sql)) return *e;
    made << table.name;
  }

  SalvageReport report;
  for (const SchemaRow& row : schema) {
    if (row.type != QLatin1String("table") || isInternal(row.name)) continue;
    const std::optional<QStringList> columns = columnsOf(from.db(), row.name);
    if (!columns || !fromSchema.contains(row.name)) {
      report.lost.push_back({row.name, -1});
      continue;
    }
    TableCopy copy(from.db(), target, row.name, *columns);
    auto lost = copy.run();
    if (!lost.ok()) return lost.error();
    if (lost.value() != 0) report.lost.push_back({row.name, lost.value()});
  }
  if (auto e = carryCounters(from.db(), target)) return *e;
  // Indexes, triggers and views that cannot be made again (their table lost) are left out.
  for (const SchemaRow& row : schema) {
    if (row.type == QLatin1String("table") || isInternal(row.name) || !createsItsType(row)) continue;
    run(target, row.sql);
  }
  if (!target.commit()) return fromSqlError(target.lastError());
  return report;
}

}  // namespace

DbResult<SalvageReport> salvageDatabase(const QString& path, const QString& source, const QString& workingPath,
                                        const std::vector<KnownTable>& known) {
  // The file itself is replaced, not a link that leads to it.
  const QString database = QFileInfo(path).canonicalFilePath();
  if (database.isEmpty())
    return dbError(DbErrorKind::Other, QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(path),
                   dberr::kFileNotFound);
  const QFileInfo working(workingPath);
  if (working.exists())
    return dbError(DbErrorKind::Other, QStringLiteral("Die Arbeitsdatei %1 existiert bereits.").arg(workingPath),
                   dberr::kDatabaseExists);
  if (QDir(working.absolutePath()).canonicalPath() != QFileInfo(database).absolutePath())
    return dbError(DbErrorKind::Other,
                   QStringLiteral("Die Arbeitsdatei %1 liegt nicht im Ordner der Datenbank.").arg(workingPath));
  auto lock = PresenceLock::acquire(database, PresenceLock::Mode::Exclusive);
  if (!lock.ok()) return lock.error();

  QString mended;
  const std::optional<QString> readable = readableSource(source, mended);
  auto built = readable ? rebuild(*readable, workingPath, known)
                        : DbResult<SalvageReport>(damaged(QStringLiteral("Die Datei %1 ist keine Datenbank.").arg(source)));
  if (!mended.isEmpty()) QFile::remove(mended);
  const auto fail = [&](DbError error) -> DbResult<SalvageReport> {
    if (error.kind == DbErrorKind::Damaged) error.file = path;
    QFile::remove(workingPath);
    QFile::remove(workingPath + QStringLiteral("-journal"));
    return error;
  };
  if (!built.ok()) return fail(built.error());
  if (auto checked = checkIntegrity(workingPath); !checked.ok()) return fail(checked.error());
  QFile::setPermissions(workingPath, QFile::permissions(database));
  if (!syncFile(workingPath))
    return fail(fileError(QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(workingPath)));
  if (std::rename(QFile::encodeName(workingPath).constData(), QFile::encodeName(database).constData()) != 0)
    return fail(fileError(QStringLiteral("Die Datei %1 kann nicht ersetzt werden: %2")
                              .arg(database, QString::fromLocal8Bit(std::strerror(errno)))));
  return built;
}

}  // namespace platform
