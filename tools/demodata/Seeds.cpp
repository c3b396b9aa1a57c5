/*
 * Turns the JSON seed files into rows of plain text, one table per file. File names are matched
 * with the client database's schema, and the tables are then read in schema order, not in folder
 * order. A second folder can replace whole tables. Anything malformed throws SeedError, and the
 * rows pass through completeZgDemoNumbers before they are returned.
 */
#include "tools/demodata/Seeds.h"

#include "core/SchemaClientDb.h"
#include "tools/demodata/DemoClientDb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace demodata {
namespace {

const QString kSeedFolder = QStringLiteral(":/demodata/seeds/");

[[noreturn]] void fail(const QString& file, const QString& why) {
  throw SeedError(QStringLiteral("%1: %2").arg(file, why).toStdString());
}

// Nulls are dropped by the caller, so the default branch meets arrays and objects.
QString plainText(const QString& file, const QString& column, const QJsonValue& value) {
  switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QJsonValue::Double: {
      const double number = value.toDouble();
      // A fraction such as 12.5 is refused, so amounts with decimals have to be given as text.
      if (number != std::trunc(number)) fail(file, column + QStringLiteral(": amounts are written as text"));
      // Converted as an integer because the default format for doubles would turn 3400000 into
      // "3.4e+06".
      return QString::number(static_cast<qint64>(number));
    }
    default: fail(file, column + QStringLiteral(": neither text, number nor Boolean"));
  }
}

std::vector<SeedValues> readSeedFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) fail(path, QStringLiteral("cannot be read"));
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError) fail(path, error.errorString());
  if (!document.isArray()) fail(path, QStringLiteral("holds no array of rows"));
  std::vector<SeedValues> rows;
  for (const QJsonValue& row : document.array()) {
    if (!row.isObject()) fail(path, QStringLiteral("a row is no object"));
    SeedValues values;
    const QJsonObject object = row.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
      if (!it.value().isNull()) values.insert(it.key(), plainText(path, it.key(), it.value()));
    rows.push_back(std::move(values));
  }
  return rows;
}

}  // namespace

namespace {

// The seed files of a folder by the name of their table as declared.
QMap<QString, QString> seedFiles(const QString& folder, const std::vector<core::schema::TableSchema>& tables) {
  QMap<QString, QString> files;
  // There is no filter on the suffix: any file in the folder has to bear a table's name, or
  // loading fails.
  for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
    const auto* schema = core::schema::findTable(tables, file.completeBaseName());
    if (!schema) fail(file.filePath(), QStringLiteral("names no table of the client database"));
    // Keyed by the declared name and not the file's spelling, so that the exact lookup in
    // loadSeeds finds it.
    files.insert(schema->table.name, file.filePath());
  }
  return files;
}

}  // namespace

std::vector<SeedTable> loadSeeds() { return loadSeeds(QString()); }

std::vector<SeedTable> loadSeeds(const QString& replacing) {
  const auto tables = core::schema::clientDbTables(kProgramYear);
  QMap<QString, QString> files = seedFiles(kSeedFolder, tables);
  // Inserting the second map overwrites equal keys: a table present in both folders is read from
  // the replacing one alone, and its rows are not merged.
  if (!replacing.isEmpty()) files.insert(seedFiles(replacing, tables));

  std::vector<SeedTable> seeds;
  for (const auto& schema : tables)
    if (const auto file = files.constFind(schema.table.name); file != files.constEnd())
      seeds.push_back({schema.table.name, readSeedFile(*file)});
  // Runs once all tables are read, as it is given the whole set.
  completeZgDemoNumbers(seeds);
  return seeds;
}

std::vector<SeedValues> seedRows(const QString& table) {
  // Each call reads every seed file again, so the rows can be moved out of the temporary list;
  // they include the completed numbers.
  for (auto& seed : loadSeeds())
    if (seed.table.compare(table, Qt::CaseInsensitive) == 0) return std::move(seed.rows);
  return {};
}

}  // namespace demodata
