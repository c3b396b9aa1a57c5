#pragma once

#include "core/SchemaClientDb.h"
#include "core/Scrambler.h"
#include "import/ClientImport.h"
#include "import/CommuneChooser.h"
#include "platform/Win1252.h"
#include "tests/support/CoreFixture.h"

#include <QBuffer>

#include <deque>
#include <optional>
#include <vector>

namespace import_tests {

// The chooser double: answers from a script (the empty entry when it runs out), every
// question recorded.
class ScriptedChooser final : public clientimport::CommuneChooser {
 public:
  std::deque<clientimport::CommuneChoice> answers;
  std::vector<clientimport::CommuneQuestion> questions;
  // Runs while the user is being asked (to look at the database meanwhile).
  std::function<void()> whileAsked;

  clientimport::CommuneChoice choose(const clientimport::CommuneQuestion& question) override {
    questions.push_back(question);
    if (whileAsked) whileAsked();
    if (answers.empty()) return {};
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

struct Place {
  qint64 postcode;
  const char* name;
  qint64 commune;
};

// A client database of our layout with the staff row "nobody", the cantons GE, ZH, TI,
// return types of kind 13 for the years 2 and 3 and a few places; the log kept as plain texts.
class ImportFixture : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    dbPath_ = dir() + QStringLiteral("FISKARO.mdb");
    auto made = core::schema::createClientDb(dbPath_, 2015);
    ASSERT_TRUE(made.ok());
    db_.emplace(std::move(made).value());
    sql("INSERT INTO \"A_Sachbearbeiter\" (\"SachbID\", \"SachbName\") VALUES (1, '')");
    for (const auto& [id, code] : {std::pair{1, "ZH"}, {21, "TI"}, {25, "GE"}})
      sql("INSERT INTO \"Kanton\" (\"KantonID\", \"KantonBez\") VALUES (?, ?)", {id, QLatin1String(code)});
    // SteTypID, JahrID, KantonID, SpracheID, StPflTypID
    const int types[][5] = {{120, 3, 1, 1, 13}, {110, 3, 1, 1, 13}, {105, 3, 1, 1, 12}, {130, 2, 1, 1, 13},
                            {140, 3, 25, 2, 13}, {150, 3, 21, 3, 13}, {151, 3, 21, 1, 13}};
    for (const auto& t : types)
      sql("INSERT INTO \"SteTyp\" (\"SteTypID\", \"JahrID\", \"KantonID\", \"SpracheID\", \"StPflTypID\")"
          " VALUES (?, ?, ?, ?, ?)",
          {t[0], t[1], t[2], t[3], t[4]});
    setPlaces({{1200, "Genf", 6621}, {1227, "Carouge", 6608}, {1227, "Les Acacias", 6609}, {8000, "Zürich", 261},
               {8001, "Zürich", 262}, {1290, "Versoix", 6644}, {1000, "Colombier", 6411}, {2013, "Colombier", 6412},
               {6900, "Lugano", 5192}, {1204, "Chêne-d'Or", 6630}});
  }

  void setPlaces(const std::vector<Place>& places) {
    sql("DELETE FROM \"WGemeinde\"");
    qint64 id = 1;
    for (const Place& p : places)
      sql("INSERT INTO \"WGemeinde\" (\"WGmdID\", \"PLZ\", \"WGmdName\", \"VGmdID\") VALUES (?, ?, ?, ?)",
          {id++, p.postcode, QString::fromUtf8(p.name), p.commune});
  }

  void sql(const char* statement, const QVariantList& params = {}) {
    const auto done = db_->execute(QString::fromUtf8(statement), params);
    ASSERT_TRUE(done.ok()) << statement << " " << done.error().text.toStdString();
  }

  // The first value of the first row.
  QVariant value(const QString& query, const QVariantList& params = {}) {
    const auto rows = db_->select(query, params);
    if (!rows.ok() || rows->rows.empty()) return {};
    return rows->rows.front().front();
  }
  // A scrambled column, unscrambled.
  QString plain(const QString& query, const QVariantList& params = {}) {
    return core::fnEnDeCr(value(query, params));
  }
  QString clientText(int client, const char* column) {
    return plain(QStringLiteral("SELECT \"%1\" FROM \"A_SteuerPfl\" WHERE \"AlteKNr\" = ?").arg(QLatin1String(column)),
                 {QString::number(client)});
  }
  QVariant clientValue(int client, const char* column) {
    return value(QStringLiteral("SELECT \"%1\" FROM \"A_SteuerPfl\" WHERE \"AlteKNr\" = ?").arg(QLatin1String(column)),
                 {QString::number(client)});
  }
  QVariant returnValue(int client, const char* column) {
    return value(QStringLiteral("SELECT r.\"%1\" FROM \"A_SteuerPflV\" r JOIN \"A_SteuerPfl\" c"
                                " ON c.\"SteuerPflID\" = r.\"SteuerPflID\" WHERE c.\"AlteKNr\" = ?")
                     .arg(QLatin1String(column)),
                 {QString::number(client)});
  }
  QString returnText(int client, const char* column) { return core::fnEnDeCr(returnValue(client, column)); }
  qint64 count(const char* table) {
    return value(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QLatin1String(table))).toLongLong();
  }

  // Imports an export text (given as UTF-8, stored as Windows-1252) with the run's sink.
  void import(const QString& text) {
    QByteArray bytes = *platform::win1252::encode(text);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    clientimport::ClientImport run(*db_, wildcards_, chooser_, [this](const QString& line) { log_.push_back(line); });
    clientimport::readExportFile(buffer, run);
    ASSERT_FALSE(run.finish().has_value());
  }

  // The log lines containing the text.
  QStringList logWith(const QString& text) const {
    QStringList found;
    for (const QString& line : log_)
      if (line.contains(text)) found << line;
    return found;
  }

  QString dbPath_;
  std::optional<platform::Database> db_;
  clientimport::Wildcards wildcards_;
  ScriptedChooser chooser_;
  QStringList log_;
};

// An index block of the lines given (fields joined by TAB), then the client blocks.
inline QString indexLine(std::initializer_list<std::pair<int, const char*>> fields) {
  QStringList line(16);
  for (const auto& [n, value] : fields) line[n - 1] = QString::fromUtf8(value);
  return line.join(QLatin1Char('\t'));
}

// A table block with its values written with their length prefixes.
inline QString table(const QString& name, const QStringList& values) {
  QString line;
  for (const QString& v : values) line += QStringLiteral("%1").arg(v.size(), 3, 10, QLatin1Char('0')) + v;
  return QStringLiteral("Tabelle ") + name + QStringLiteral("\nskipped\n") + line + QStringLiteral("\nEnde Tabelle ") +
         name + QLatin1Char('\n');
}

}  // namespace import_tests
