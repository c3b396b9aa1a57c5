/*
 * Builds a demo folder with a client database and an export text, and records a folder's path in
 * the settings. makeDemoNaturalFolder puts both files together in a temporary folder beside the
 * target and renames it only when they are complete, so a failed run leaves no half-made target.
 * The database rows come from naturalSeeds and the text from demoExportText; both use the same
 * places, so a change to one may call for a change to the other.
 */
#include "tools/demodata/DemoNaturalDb.h"

#include "core/SchemaClientDb.h"
#include "platform/Win1252.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/Seeds.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>

#include <map>

namespace demodata {
namespace {

std::vector<SeedTable> naturalSeeds() {
  std::vector<SeedTable> seeds;
  seeds.push_back({QStringLiteral("Jahr"),
                   {{{"JahrID", "2"}, {"Steuerjahr", "2002"}}, {{"JahrID", "3"}, {"Steuerjahr", "2003"}}}});
  seeds.push_back({QStringLiteral("Kanton"), seedRows(QStringLiteral("Kanton"))});
  SeedTable types{QStringLiteral("SteTyp"), {}};
  // Geneva (8) French, Zurich (26) German, Ticino (21) Italian, for both years.
  int id = 301;
  // The id runs on across the years: year 2 takes 301 to 303 and year 3 takes 304 to 306, so
  // Geneva's second row is 304.
  for (const char* year : {"2", "3"})
    for (const auto& [canton, language, name] : {std::tuple{"8", "2", "Déclaration GE"},
                                                 {"26", "1", "Steuererklärung ZH"},
                                                 {"21", "3", "Dichiarazione TI"}})
      types.rows.push_back({{"SteTypID", QString::number(id++)},
                            {"JahrID", QLatin1String(year)},
                            {"KantonID", QLatin1String(canton)},
                            {"SpracheID", QLatin1String(language)},
                            {"StPflTypID", QStringLiteral("13")},
                            {"SteTypName", QString::fromUtf8(name)}});
  seeds.push_back(std::move(types));
  SeedTable places{QStringLiteral("WGemeinde"), {}};
  id = 1;
  // Postcode 1227 stands for two places with different communes, so a postcode alone does not
  // settle the place; the name is needed too.
  for (const auto& [postcode, name, commune] : {std::tuple{"1204", "Genève", "6621"},
                                                {"1227", "Carouge", "6608"},
                                                {"1227", "Les Acacias", "6609"},
                                                {"1290", "Versoix", "6644"},
                                                {"8001", "Zürich", "261"},
                                                {"6900", "Lugano", "5192"}})
    places.rows.push_back({{"WGmdID", QString::number(id++)},
                           {"VGmdID", QLatin1String(commune)},
                           {"WGmdName", QString::fromUtf8(name)},
                           {"PLZ", QLatin1String(postcode)}});
  seeds.push_back(std::move(places));
  seeds.push_back({QStringLiteral("A_Sachbearbeiter"), {{{"SachbID", "1"}, {"SachbName", ""}}}});
  return seeds;
}

// Field numbers count from 1 and must lie within 1 to 16, as they index the list directly. Fields
// not given stay empty but keep their tab, so a line has 17 columns with the year: field 1 is the
// second column, field 12 the thirteenth.
QString indexLine(const std::map<int, const char*>& fields) {
  QStringList line(16);
  for (const auto& [n, value] : fields) line[n - 1] = QString::fromUtf8(value);
  return QStringLiteral("2003\t") + line.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

// Writes one record as fields without separators, each a three-digit length followed by its text.
// A 9-character value in field 1 gives 009 and the text. Fields after the last one given are not
// written.
QString table(const QString& name, const std::map<int, const char*>& values) {
  QString line;
  int n = 1;
  for (const auto& [number, value] : values) {
    // Skipped fields are written as length zero, so that later ones keep their number: after field
    // 1, a value in field 8 is preceded by six times 000. This relies on the map handing out its
    // keys in ascending order.
    for (; n < number; ++n) line += QStringLiteral("000");
    const QString text = QString::fromUtf8(value);
    // The length counts characters, which equals bytes once the text is encoded, since
    // Windows-1252 uses one byte for each. A text over 999 characters would outgrow the three
    // digits.
    line += QStringLiteral("%1").arg(text.size(), 3, 10, QLatin1Char('0')) + text;
    ++n;
  }
  return QStringLiteral("Tabelle ") + name + QStringLiteral("\nFelder\n") + line + QStringLiteral("\nEnde Tabelle ") +
         name + QLatin1Char('\n');
}

}  // namespace

// Each client has an index line and a block further down, joined by the client number. The index
// covers different matches with the seeded places: 1001 fits by postcode and name, 1002 has no
// postcode, 1003 has one that is not seeded beside a name that is, and 1004 has the postcode
// shared by two places.
QString demoExportText() {
  QString text = QStringLiteral("Orsa Mandantenexport\nIndex Mandanten\n");
  text += indexLine({{1, "1001"}, {3, "Brunner"}, {4, "Urs"}, {5, "756.58.312.101"}, {9, "ZH"}, {11, "8001"},
                     {12, "Zürich"}});
  text += indexLine({{1, "1002"}, {3, "Favre"}, {4, "Claire"}, {5, "756.72.618.202"}, {9, "GE"}, {12, "Versoix"}});
  text += indexLine({{1, "1003"}, {3, "Rossi"}, {4, "Marco"}, {5, "756.66.205.303"}, {9, "TI"}, {11, "6999"},
                     {12, "Lugano"}});
  text += indexLine({{1, "1004"}, {3, "Dubois"}, {4, "Pierre"}, {5, "756.55.410.404"}, {9, "GE"}, {11, "1227"},
                     {12, "Les Acacias"}});
  text += QStringLiteral("Ende Index Mandanten\n");
  text += QStringLiteral("Beginn Mandant 1001 Brunner\n") +
          table(QStringLiteral("STADR"), {{4, "Seefeldstrasse 12"}, {6, "044 380 11 22"}}) +
          table(QStringLiteral("STNUP"), {{1, "756.58.312.101"}, {8, "Winterthur"}, {10, "CH"}, {14, "Brunner"},
                                          {26, "Urs"}, {34, "0"}, {38, "0"}, {39, "0"}});
  text += QStringLiteral("Beginn Mandant 1002 Favre\n") +
          table(QStringLiteral("STADR"), {{4, "Chemin des Graviers 3"}, {5, "022 755 40 10"}}) +
          table(QStringLiteral("STNUP"), {{1, "756.72.618.202"}, {10, "CH"}, {14, "Favre"}, {26, "Claire"},
                                          {29, "1972-06-18"}, {34, "1"}, {38, "1"}, {39, "3"}});
  text += QStringLiteral("Beginn Mandant 1003 Rossi\n") +
          table(QStringLiteral("STADR"), {{4, "Via Cantonale 8"}}) +
          table(QStringLiteral("STNUP"), {{1, "756.66.205.303"}, {10, "I"}, {14, "Rossi"}, {26, "Marco"},
                                          {34, "1"}, {38, "1"}, {39, "0"}});
  // This client alone has an STNFORM table and values in STNUP fields 2, 9, 11, 15, 18, 27 and 35.
  text += QStringLiteral("Beginn Mandant 1004 Dubois\n") + table(QStringLiteral("STNFORM"), {{1, "PID-77120"}}) +
          table(QStringLiteral("STADR"), {{4, "Route de Drize 21"}, {6, "022 342 18 18"}}) +
          table(QStringLiteral("STNUP"), {{1, "756.55.410.404"}, {2, "756.57.523.505"}, {8, "Carouge"},
                                          {9, "Bulle"}, {10, "CH"}, {11, "F"}, {14, "Dubois"}, {15, "Dubois-Morel"},
                                          {18, "CHE-101.202.303"}, {26, "Pierre"}, {27, "Anne"}, {34, "0"},
                                          {35, "1"}, {38, "1"}, {39, "1"}});
  return text;
}

std::optional<QString> makeDemoNaturalFolder(const QString& folder) {
  const QFileInfo target(folder);
  // exists() follows a link, so a link to nothing counts as missing; isSymLink() catches that
  // case.
  if (target.exists() || target.isSymLink())
    return QStringLiteral("%1 exists already; delete it for a fresh one").arg(target.absoluteFilePath());
  const QString parent = target.absolutePath();
  if (!QDir().mkpath(parent)) return QStringLiteral("cannot make %1").arg(parent);
  // Made in the target's own parent, so that the final rename stays on one file system.
  QTemporaryDir staging(parent + QLatin1Char('/') + target.fileName() + QStringLiteral(".new-XXXXXX"));
  if (!staging.isValid()) return QStringLiteral("cannot make a folder in %1").arg(parent);
  // QTemporaryDir makes its folder for the owner alone, and the rename keeps the permissions;
  // group and others get read and entry here.
  QFile::setPermissions(staging.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  {
    // The enclosing block ends the life of db before the lock file is removed and the folder
    // renamed.
    auto statements = seedStatements(naturalSeeds());
    if (!statements.ok()) return statements.error().description();
    auto db = core::schema::createDatabase(staging.filePath(QLatin1String(kNaturalDbName)),
                                           core::schema::clientDbTables(kProgramYear), statements.value());
    if (!db.ok()) return db.error().description();
  }
  QFile::remove(staging.filePath(QLatin1String(kNaturalDbName)) + QStringLiteral(".lock"));
  QSaveFile file(staging.filePath(QLatin1String(kExportFileName)));
  const auto bytes = platform::win1252::encode(demoExportText());
  // The order matters: bytes is read only once it is known to hold a value, which it lacks if the
  // text cannot be encoded. A short write counts as a failure, and the file appears under its name
  // only with commit().
  if (!bytes || !file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit())
    return QStringLiteral("cannot write %1").arg(file.fileName());
  if (!QDir().rename(staging.path(), target.absoluteFilePath()))
    return QStringLiteral("cannot move the folder to %1").arg(target.absoluteFilePath());
  // Until here each failure lets the destructor delete the staging folder. After the rename the
  // old path is gone, and there is nothing left to clean up.
  staging.setAutoRemove(false);
  return std::nullopt;
}

bool writeNaturalSettings(platform::SettingsStore& store, const QString& folder) {
  // absolutePath() ends without a slash, so one is added: a folder /tmp/demo is stored as
  // /tmp/demo/.
  return store.setValue(platform::Hive::CurrentUser, QStringLiteral("SOFTWARE\\Velmont\\Fiskaro\\2003"),
                        QStringLiteral("DB_Pfad"), QDir(folder).absolutePath() + QLatin1Char('/'));
}

}  // namespace demodata
