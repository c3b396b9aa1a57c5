/*
 * Turns calls on a database object into statements on its shared connection and reads table
 * layouts back from SQLite's own catalogue. The methods that run SQL go through connection()
 * first, so an object without a connection returns the closed error and runs nothing. The layout
 * methods build on each other: tableNames() feeds findTable(), which feeds tableDef(), which feeds
 * findColumn() and addColumn(). No layout is cached here, so each call asks the catalogue anew. A
 * failure inside one step is handed up unchanged as the result of the outer call.
 */
#include "platform/Database.h"

#include "platform/Connection.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

DbError tableNotFound(const QString& table) {
  return dbError(DbErrorKind::NotFound, QStringLiteral("Die Tabelle '%1' wurde nicht gefunden.").arg(table));
}

}  // namespace

Database::Database(std::shared_ptr<detail::Connection> connection) : connection_(std::move(connection)) {}
// A moved-from object holds a null pointer: its path is then empty, its options are the defaults,
// and its queries return the closed error.
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

DbResult<Database> Database::open(const QString& path, OpenOptions options) {
  auto connection = detail::Connection::open(path, options);
  if (!connection.ok()) return connection.error();
  return Database(std::move(connection).value());
}

DbResult<Database> Database::create(const QString& path) {
  if (QFileInfo::exists(path))
    return dbError(DbErrorKind::Other, QStringLiteral("Die Datenbank %1 existiert bereits.").arg(path),
                   dberr::kDatabaseExists);
  QFile file(path);
  // NewOnly makes the opening itself refuse an existing file, so one that appears after the check
  // above is not truncated. The second exists() tells the failures apart: a file that is there now
  // gives 3204, otherwise the number is 3044.
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
    return dbError(DbErrorKind::Other,
                   QStringLiteral("Die Datenbank %1 kann nicht angelegt werden: %2").arg(path, file.errorString()),
                   QFileInfo::exists(path) ? dberr::kDatabaseExists : dberr::kInvalidPath);
  file.close();
  // An empty file is an empty SQLite database.
  auto opened = open(path);
  // Takes back the file made above; left behind, it would make the next create() fail with 3204.
  if (!opened.ok()) QFile::remove(path);
  return opened;
}

// The pointer is borrowed: connection_ keeps its target alive, so it must not be kept beyond the
// life or a move of this object.
DbResult<detail::Connection*> Database::connection() const {
  if (!connection_) return detail::closedError();
  return connection_.get();
}

const QString& Database::path() const {
  // The result is a reference, so an object without a connection needs a string that outlives the
  // call.
  static const QString none;
  return connection_ ? connection_->path() : none;
}

OpenOptions Database::options() const { return connection_ ? connection_->options() : OpenOptions{}; }

bool Database::inTransaction() const { return connection_ && connection_->inTransaction; }

DbResult<SqlRows> Database::select(const QString& sql, const QVariantList& params) {
  auto c = connection();
  if (!c.ok()) return c.error();
  return c.value()->select(sql, params);
}

DbResult<void> Database::selectEach(const QString& sql, const QVariantList& params,
                                    const std::function<void(const QVariantList& row)>& each) {
  auto c = connection();
  if (!c.ok()) return c.error();
  return c.value()->selectEach(sql, params, each);
}

DbResult<qint64> Database::execute(const QString& sql, const QVariantList& params) {
  auto c = connection();
  if (!c.ok()) return c.error();
  return c.value()->execute(sql, params);
}

DbResult<QStringList> Database::tableNames() {
  // The underscore is a wildcard in LIKE, so it is escaped: sqlite_sequence is left out, while a
  // table named sqliteX stays in.
  auto rows = select(QStringLiteral(
      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
  if (!rows.ok()) return rows.error();
  QStringList names;
  for (const auto& row : rows->rows) names << row.at(0).toString();
  return names;
}

// Compares in Qt rather than in SQL because SQLite folds only ASCII letters by default; here
// "ÄRZTE" finds "Ärzte" too. Should several names match, the first in catalogue order wins. No
// match is a success with an empty optional, so callers test the result twice: ok() first, then
// the value.
DbResult<std::optional<QString>> Database::findTable(const QString& name) {
  auto names = tableNames();
  if (!names.ok()) return names.error();
  for (const auto& stored : names.value())
    if (stored.compare(name, Qt::CaseInsensitive) == 0) return std::optional<QString>(stored);
  return std::optional<QString>();
}

DbResult<TableDef> Database::tableDef(const QString& table) {
  auto stored = findTable(table);
  if (!stored.ok()) return stored.error();
  if (!stored.value()) return tableNotFound(table);
  TableDef def{*stored.value(), {}, {}};

  // This comparison is exact, so it needs the stored spelling in def.name, not the caller's.
  auto sql = select(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {def.name});
  if (!sql.ok()) return sql.error();
  const bool autoIncrement = !sql->rows.empty() && sql->rows.front().at(0).toString().contains(
                                                       QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);

  auto columns = select(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid"), {def.name});
  if (!columns.ok()) return columns.error();
  // pk is the column's place in the primary key, counted from 1, and 0 outside it. SQLite allows
  // AUTOINCREMENT only on a single INTEGER PRIMARY KEY column, so with the flag set, pk 1 picks
  // just that column.
  for (const auto& row : columns->rows)
    def.columns.push_back(
        columnFromDeclared(row.at(0).toString(), row.at(1).toString(), autoIncrement && row.at(2).toInt() == 1));

  // SQLite numbers the keys from the last declared one.
  auto keys = select(QStringLiteral("SELECT \"from\", \"table\", \"to\", on_delete FROM pragma_foreign_key_list(?) "
                                    "ORDER BY id DESC, seq"),
                     {def.name});
  if (!keys.ok()) return keys.error();
  // Each row is one column pair, so a key over two columns gives two entries. The target column is
  // empty when the declaration names only the parent table. Actions other than CASCADE, such as
  // SET NULL, come out as false.
  for (const auto& row : keys->rows)
    def.foreignKeys.push_back({row.at(0).toString(), row.at(1).toString(), row.at(2).toString(),
                               row.at(3).toString().compare(QLatin1String("CASCADE"), Qt::CaseInsensitive) == 0});
  return def;
}

// Reads the whole layout, four queries, for one column; to check several columns, a single
// tableDef() is cheaper.
DbResult<std::optional<ColumnDef>> Database::findColumn(const QString& table, const QString& column) {
  auto def = tableDef(table);
  if (!def.ok()) return def.error();
  for (const auto& stored : def->columns)
    if (stored.name.compare(column, Qt::CaseInsensitive) == 0) return std::optional<ColumnDef>(stored);
  return std::optional<ColumnDef>();
}

DbResult<bool> Database::hasIndex(const QString& table) {
  auto stored = findTable(table);
  if (!stored.ok()) return stored.error();
  if (!stored.value()) return tableNotFound(table);
  // Indexes behind UNIQUE constraints count as well. An INTEGER PRIMARY KEY is the rowid itself
  // and has no index, so a table with that key alone gives false.
  auto rows = select(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = ?"),
                     {*stored.value()});
  if (!rows.ok()) return rows.error();
  // count(*) returns one row even when it counts nothing, so front() has a row to read.
  return rows->rows.front().at(0).toLongLong() > 0;
}

DbResult<void> Database::createTable(const TableDef& table) {
  auto c = connection();
  if (!c.ok()) return c.error();
  // SQLite reports an existing table with its general code 1, which fromSqlError() would number
  // 3146; looking first gives 3010 and the stored spelling.
  auto stored = findTable(table.name);
  if (!stored.ok()) return stored.error();
  if (stored.value())
    return dbError(DbErrorKind::Other, QStringLiteral("Die Tabelle '%1' existiert bereits.").arg(*stored.value()),
                   dberr::kTableExists);
  // Schema is the context in which fromSqlError() turns busy or locked into TableInUse instead of
  // Locked.
  auto done = c.value()->execute(createTableSql(table), {}, SqlContext::Schema);
  if (!done.ok()) return done.error();
  return {};
}

DbResult<void> Database::addColumn(const QString& table, const ColumnDef& column) {
  auto c = connection();
  if (!c.ok()) return c.error();
  // One read serves the check, the message and the statement. With "Name" in the table, adding
  // "name" ends in ColumnExists and the message shows "Name".
  auto def = tableDef(table);
  if (!def.ok()) return def.error();
  for (const auto& stored : def->columns)
    if (stored.name.compare(column.name, Qt::CaseInsensitive) == 0)
      return dbError(
          DbErrorKind::ColumnExists,
          QStringLiteral("Das Feld '%1' ist in der Tabelle '%2' bereits vorhanden.").arg(stored.name, def->name));
  auto done = c.value()->execute(addColumnSql(def->name, column), {}, SqlContext::Schema);
  if (!done.ok()) return done.error();
  return {};
}

DbResult<void> Database::createIndex(const QString& table, const IndexDef& index) {
  auto c = connection();
  if (!c.ok()) return c.error();
  auto stored = findTable(table);
  if (!stored.ok()) return stored.error();
  // Left to SQLite, a missing table would come back under its general error code and so as Other,
  // not NotFound.
  if (!stored.value()) return tableNotFound(table);
  auto done = c.value()->execute(createIndexSql(*stored.value(), index), {}, SqlContext::Schema);
  if (!done.ok()) return done.error();
  return {};
}

// The backslash is escaped along with the wildcards, or one in the text would act on the character
// after it: 50%_a becomes 50\%\_a. The statement must add ESCAPE '\', since LIKE in SQLite has no
// escape character by default.
QString likeEscaped(const QString& text) {
  QString escaped;
  escaped.reserve(text.size());
  for (const QChar c : text) {
    if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) escaped += QLatin1Char('\\');
    escaped += c;
  }
  return escaped;
}

}  // namespace platform
