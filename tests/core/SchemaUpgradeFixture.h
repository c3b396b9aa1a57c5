#pragma once

#include "core/BuildEncolSHook.h"
#include "core/CheckVersionsinfo.h"
#include "core/DbState.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "core/SchemaTypes.h"
#include "core/WriteDBField.h"
#include "platform/Database.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/support/CoreFixture.h"

#include <QDir>

#include <gtest/gtest.h>

#include <optional>

namespace testing_support {

// A Geneva build of version 15.2.31.A with a client database and a form-data database of
// an older layout, and a counter of the column-position rebuilds.
//
// The old client database has no Versionsinfo and no A_Mandatsleiter, VerName of 50
// characters, no GUI columns and none of the later return columns; case workers without
// short names, representatives with narrow name and telephone columns, ImportData.Datei
// of 20 characters, and the eleven tables of repeated client data.
// The old form-data database has the six value tables without any index, FRAGEN without
// Changed, and no UEBERNAHME.
class SchemaUpgradeFixture : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::Projekt& p = geneva(dir());
    p.Version = QStringLiteral("15.2.31");
    p.setMMFPfad(dir());  // no formset.ini: forms version "A"
    p.kunde_DB = dir() + QStringLiteral("fiskaroJur.MDB");
    p.Proj_DB = dir() + QStringLiteral("GE/GE15J.MDB");
    ASSERT_TRUE(QDir().mkpath(dir() + QStringLiteral("GE")));
    ASSERT_TRUE(QDir().mkdir(dir() + QStringLiteral("BackUp")));
    core::setBuildEncolSHook([this](platform::Database&) {
      ++mapBuilds;
      if (onMapBuild) onMapBuild();
      return platform::DbResult<void>();
    });
  }

  // The old client database, open as gKundeDB.
  platform::Database& oldClientDb() {
    using namespace core::schema;
    {
      auto db = must(platform::Database::create(gProjekt().kunde_DB));
      const std::vector<TableSchema> tables{
          {{QStringLiteral("A_Sachbearbeiter"),
            {autoNumber("SachbID"), text("SachbName", 100), text("SachbVorname", 100)},
            {}},
           {}},
          {{QStringLiteral("A_SteuerPfl"), {autoNumber("SteuerPflID"), text("NameSt", 255)}, {}}, {}},
          {{QStringLiteral("A_SteuerPflV"),
            {autoNumber("SteuerPfVlID"), longInt("SteuerPflID"), text("VerName", 50), text("Ort", 255)},
            {}},
           {{QStringLiteral("A_SteuerPflV_Pfl"), {QStringLiteral("SteuerPflID")}, false}}},
          {{QStringLiteral("A_Vertreter"), {autoNumber("VertreterID"), text("VName", 50), text("VTel", 20)}, {}}, {}},
          {{QStringLiteral("A_Frist"), {autoNumber("FristID"), longInt("SteuerPflVID")}, {}}, {}},
          {{QStringLiteral("FristBehoerde"), {longInt("FristBehoerdeID")}, {}}, {}},
          {{QStringLiteral("ImportData"), {text("Datei", 20)}, {}}, {}},
          {{QStringLiteral("VGemeinde"), {longInt("VGmdID"), text("GmdName", 255)}, {}}, {}},
          {{QStringLiteral("Kanton"), {longInt("KantonID"), text("KantonBez", 255)}, {}}, {}},
          {{QStringLiteral("Bezirk"), {longInt("BezirkID"), longInt("KantonID")}, {}}, {}},
          {{QStringLiteral("Fuss_Kt"), {longInt("FussKtID"), date("Modifziert")}, {}}, {}},
          DB_Update(2015),
      };
      must(createLayout(db, tables));
      for (const QString& table : kTablesWithoutGui) must(db.createTable({table, {longInt("SteuerPfVlID")}, {}}));
      const char* seeds[] = {
          "INSERT INTO A_Sachbearbeiter (SachbName, SachbVorname) VALUES ('Muster', 'Hans')",
          "INSERT INTO A_Sachbearbeiter (SachbName, SachbVorname) VALUES (NULL, 'Eva')",
          "INSERT INTO A_SteuerPfl (NameSt) VALUES ('Alpha SA')",
          "INSERT INTO A_SteuerPflV (SteuerPflID, VerName, Ort) VALUES (1, 'Fiduciaire Lac', 'Genève')",
          "INSERT INTO A_SteuerPflV (SteuerPflID, VerName, Ort) VALUES (1, NULL, 'Carouge')",
          "INSERT INTO A_SteuerPflV (SteuerPflID, VerName, Ort) VALUES (1, 'Révision Léman SA', 'Onex')",
          "INSERT INTO A_SteuerPflV (SteuerPflID, VerName, Ort) VALUES (1, 'gelöscht', 'Lancy')",
          "DELETE FROM A_SteuerPflV WHERE SteuerPfVlID = 4",
          "INSERT INTO ImportData (Datei) VALUES ('VGemeinde_GE.xml')",
          "INSERT INTO Kanton (KantonID, KantonBez) VALUES (25, 'GE')",
          "INSERT INTO Fuss_Kt (FussKtID, Modifziert) VALUES (1, '2014-12-31')",
      };
      for (const char* sql : seeds) must(db.execute(QString::fromUtf8(sql)));
    }
    return openKundeDb();
  }

  // The old form-data database (not opened).
  void oldFormDataDb() {
    using namespace core::schema;
    auto db = must(platform::Database::create(gProjekt().Proj_DB));
    for (const char* name : {"FORMULARE", "UEBERGABE", "ZUSTAND"})
      must(db.createTable({QString::fromUtf8(name), {text("Kunde_Nr", 50), text("DBField", 50), memo("Wert")}, {}}));
    for (const char* name : {"AUFSTELLUNG", "FRAGEN", "ASSISTENT"})
      must(db.createTable({QString::fromUtf8(name), {longInt("KUNDE_NR"), text("Key", 50)}, {}}));
    must(db.execute(QStringLiteral("INSERT INTO FRAGEN (KUNDE_NR, Key) VALUES (1, 'Q1')")));
  }

  platform::Database& openKundeDb() {
    core::gKundeDB() = must(platform::Database::open(gProjekt().kunde_DB));
    return *core::gKundeDB();
  }

  static core::Projekt& gProjekt() { return core::gProjekt(); }
  static core::RunState& run() { return core::runState(); }
  platform::Database& kunde() { return *core::gKundeDB(); }

  // Start-up: the version check, then the client half.
  void startUp() {
    must(core::CheckVersionsinfo());
    run().gDBUpgrade = true;
    core::WriteDBField(QString(), 1);
    run().gDBUpgrade = false;
  }
  // The standard menu: the form-data half.
  static void menuBuild() {
    run().gDBUpgrade = true;
    core::WriteDBField(QString(), -1);
    run().gDBUpgrade = false;
  }
  // The command DBAKT, without the reference-data update.
  static void dbakt() {
    run().gDBUpgrade = true;
    run().gVersionChanged = true;
    run().gMenusBuilt = false;
    core::WriteDBField(QString(), 1);
    core::WriteDBField(QString(), -1);
    run().gDBUpgrade = false;
  }

  // Every table and index with its SQL.
  static QStringList schemaDump(platform::Database& db) {
    QStringList lines;
    for (const auto& row :
         must(db.select(QStringLiteral(
                  "SELECT type, name, tbl_name, ifnull(sql, '') FROM sqlite_master ORDER BY type, name")))
             .rows)
      lines << QStringList{row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), row.at(3).toString()}.join(
          QLatin1Char('|'));
    return lines;
  }

  static std::optional<platform::ColumnDef> column(platform::Database& db, const QString& table, const QString& name) {
    return must(db.findColumn(table, name));
  }
  static QStringList columnNames(platform::Database& db, const QString& table) {
    QStringList names;
    for (const auto& c : must(db.tableDef(table)).columns) names << c.name;
    return names;
  }
  static QStringList values(platform::Database& db, const QString& sql, const QVariantList& params = {}) {
    QStringList result;
    for (const auto& row : must(db.select(sql, params)).rows)
      result << (row.at(0).isNull() ? QStringLiteral("<NULL>") : row.at(0).toString());
    return result;
  }
  static QStringList indexNames(platform::Database& db, const QString& table) {
    return values(db,
                  QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? ORDER BY name"),
                  {table});
  }
  // The recorded version of the build, "<none>" without a row.
  platform::DbResult<QString> recordedVersion() {
    auto rows = kunde().select(QStringLiteral("SELECT Version FROM Versionsinfo WHERE Kanton = 'GE' AND Jahr = 2015"));
    if (!rows.ok()) return rows.error();
    return rows->rows.empty() ? QStringLiteral("<none>") : rows->rows.front().at(0).toString();
  }
  // Records a version for the build, making the table as the program does.
  void recordVersion(const QString& version) {
    must(core::schema::createLayout(kunde(), {core::schema::Versionsinfo()}));
    must(kunde().execute(QStringLiteral("INSERT INTO Versionsinfo (Kanton, Jahr, Version) VALUES ('GE', 2015, ?)"),
                         {version}));
  }

  inline static const QStringList kTablesWithoutGui{
      QStringLiteral("A_BedPerson"),    QStringLiteral("A_Alimente"),      QStringLiteral("A_Arbeit"),
      QStringLiteral("A_Auto"),         QStringLiteral("A_FeldEingabe"),   QStringLiteral("A_Kind"),
      QStringLiteral("A_Schulden"),     QStringLiteral("A_SeiteEingabe"),  QStringLiteral("A_Vermoegen"),
      QStringLiteral("A_Versicherung"), QStringLiteral("A_Wertschriften"),
  };

  int mapBuilds = 0;
  std::function<void()> onMapBuild;
};

}  // namespace testing_support
