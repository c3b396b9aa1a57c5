#pragma once

#include "core/DBOeffnen.h"
#include "core/DbState.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "core/SchemaTypes.h"
#include "tests/core/DatabaseOpeningFixture.h"

#include <QDir>
#include <QFile>

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace testing_support {

// A Geneva 2015 data folder that is also the program folder: the client database made from
// the schema plus the tables the reference files below fill, a form-data database for the
// compaction, the language file, the action log folder and the reference folder dbXml_jur15.
// Every opening is counted, the exclusive ones apart.
class ReferenceUpdateFixture : public DatabaseOpeningFixture {
 protected:
  void SetUp() override {
    DatabaseOpeningFixture::SetUp();
    core::Projekt& p = core::gProjekt();
    p.Pfad = dir();
    p.Caption = QStringLiteral("Fiskaro Genf");
    ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + "SprachWahl.xml"));
    ASSERT_TRUE(QDir().mkpath(dir() + QStringLiteral("FiskaroLog")));
    ASSERT_TRUE(QDir().mkpath(dir() + QStringLiteral("dbXml_jur15")));

    namespace schema = core::schema;
    std::vector<schema::TableSchema> tables = schema::clientDbTables(2015);
    tables.push_back({{QStringLiteral("Land"), {schema::longInt("LandID"), schema::text("LandCode", 3)}, {}},
                      {{QStringLiteral("Land_Code"), {QStringLiteral("LandCode")}, true}}});
    std::erase_if(tables, [](const schema::TableSchema& t) { return t.table.name == QLatin1String("Fuss_Kt"); });
    tables.push_back({{QStringLiteral("Fuss_Kt"),
                       {schema::longInt("FussKtID"), schema::text("Bez", 100), schema::date("Modifziert")},
                       {}},
                      {}});
    tables.push_back({{QStringLiteral("WAEHRUNG"),
                       {schema::text("Code", 3), schema::text("Bez", 100), schema::currency("Kurs"),
                        schema::boolean("Aktiv"), schema::date("Gueltig")},
                       {}},
                      {}});
    // The test's own small currency table stands in for the shipped one.
    std::erase_if(tables, [](const schema::TableSchema& t) { return t.table.name == QLatin1String("WAEHRUNG_Def"); });
    tables.push_back({{QStringLiteral("WAEHRUNG_Def"),
                       {schema::longInt("DefID"), schema::text("Code", 3), schema::text("Bez", 100)},
                       {}},
                      {}});
    must(schema::createDatabase(p.kunde_DB, tables));
    makeDatabase(QStringLiteral("GE/GE15J.MDB"));

    core::dbState().opener = [this](const QString& path,
                                    platform::OpenOptions options) -> platform::DbResult<platform::Database> {
      if (options.exclusive) ++exclusiveOpenings_;
      return platform::Database::open(path, options);
    };
    core::gKundeDB() = must(core::DBOeffnen(p.kunde_DB, false, false));
  }

  static QDateTime base() { return QDateTime(QDate(2015, 1, 31), QTime(10, 22, 33)); }

  // Writes dbXml_jur15/<list name>.xml with the rows inside dataroot and gives it the time.
  QString writeReference(const QString& listName, const QString& rows, const QDateTime& time = base()) const {
    const QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<dataroot xmlns:od=\"urn:schemas-microsoft-com:officedata\">" +
        rows.toUtf8() + "</dataroot>\n";
    const QString path = writeFile(QStringLiteral("dbXml_jur15/") + listName + QStringLiteral(".xml"), xml);
    setTime(path, time);
    return path;
  }
  static void setTime(const QString& path, const QDateTime& time) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
  }

  static platform::Database& db() { return *core::gKundeDB(); }

  static void record(const QString& listName, const QString& datum) {
    must(db().execute(QStringLiteral("INSERT INTO DB_Update2015 (xmlFile, Datum) VALUES (?, ?)"), {listName, datum}));
  }
  // The recorded Datum of a list name; nothing when it has no row.
  static std::optional<QString> recorded(const QString& listName) {
    auto rows = must(db().select(QStringLiteral("SELECT Datum FROM DB_Update2015 WHERE xmlFile = ?"), {listName}));
    if (rows.rows.empty()) return std::nullopt;
    return rows.rows.front().at(0).toString();
  }
  static int count(const QString& sql, const QVariantList& params = {}) {
    return must(db().select(sql, params)).rows.front().at(0).toInt();
  }
  // The rows of a query, each as its values joined by "|", NULL as "NULL".
  static std::vector<std::string> rows(const QString& sql) {
    std::vector<std::string> out;
    for (const QVariantList& row : must(db().select(sql)).rows) {
      QStringList values;
      for (const QVariant& value : row) values << (value.isNull() ? QStringLiteral("NULL") : value.toString());
      out.push_back(values.join(QLatin1Char('|')).toStdString());
    }
    return out;
  }

  // The action log, one entry a line.
  QStringList logLines() const {
    QFile file(dir() + QStringLiteral("FiskaroLog/GE2015J.txt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }
  bool logged(const QString& part) const {
    for (const QString& line : logLines())
      if (line.contains(part)) return true;
    return false;
  }

  // The compaction's backups of the client database.
  QStringList clientBackups() const {
    return matching(dir() + QStringLiteral("BackUp"), QStringLiteral("fiskaroJur_[0-9A-F]{32}\\.MDB"));
  }
  int exclusiveOpenings() const { return exclusiveOpenings_; }

 private:
  int exclusiveOpenings_ = 0;
};

}  // namespace testing_support
