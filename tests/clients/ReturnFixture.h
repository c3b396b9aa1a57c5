/*
 * Sets up a complete data folder for each test: settings files, a client database and a form-data
 * database for the same returns. SetUp selects the Geneva project and fixes the clock, then writes
 * the files and builds both databases. The client database stays open in the global
 * core::gKundeDB, which kundeDb() hands out, while the form data is reached through a connection
 * the test opens itself. The two are linked by return number alone, so a change to the ids has to
 * be made in both.
 */
#pragma once

#include "clients/Kunde.h"
#include "clients/ReturnHooks.h"
#include "core/DbState.h"
#include "core/Felder.h"
#include "core/SchemaClientDb.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/support/CoreFixture.h"
#include "tools/demodata/DemoClientDb.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace testing_support {

// The returns of the client layer's tests, in a data folder of the Geneva build (French user,
// clock at 15.03.2015):
// - 12: GE 2014 company "Alpha SA" with case worker 2, Ort "Genève*", municipality 3101 and
//   two extension requests;
// - 13: GE 2014 association in municipality 709; 14: exported and locked (RollstuhlEG);
// - 15: its case worker row is missing; 16: ZH 2014; 17: GE 2013; 18: a type of kind 13.
// GE/GE15J.MDB holds return 12's page rows A to D (and one "E" and one of return 112), the
// states "E …", "G …" and "U …", and rows in AUFSTELLUNG, FRAGEN and ASSISTENT.
class ReturnFixture : public CoreFixture {
 protected:
  // These ids become SteuerPfVlID in the seeds. The number 12 also stands as a literal in the
  // A_Frist rows and throughout the form data, so kCompany cannot be changed here alone.
  static constexpr std::int32_t kCompany = 12;
  static constexpr std::int32_t kAssociation = 13;
  static constexpr std::int32_t kLocked = 14;
  static constexpr std::int32_t kNoCaseWorker = 15;
  static constexpr std::int32_t kZurich = 16;
  static constexpr std::int32_t kGeneva2013 = 17;
  static constexpr std::int32_t kNaturalPerson = 18;

  // The base fixture has to run first, and the project must be set before the files and databases
  // are made in dir().
  void SetUp() override {
    CoreFixture::SetUp();
    core::Projekt& p = geneva(dir());
    p.Sprachwahl = 2;
    p.setYear(2015);
    // A fixed time keeps results that depend on today's date the same on each run.
    platform::clock::fix(QDateTime(QDate(2015, 3, 15), QTime(10, 0)));
    writeFile(QStringLiteral("fiskaro2015.xml"), kRules);
    // The language file is the project's own from the source tree, whereas the rules and country
    // codes are small samples written here.
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    // The country lines cover a plain name, a name with spaces around it and an entry with no
    // name.
    writeFile(QStringLiteral("GE/CodeLand.txt"), "8100;Suisse\n8207; Allemagne \n8208;\n");
    buildClientDb();
    buildFormData();
  }

  // Valid only after buildClientDb has stored the connection; the global is dereferenced without a
  // check.
  platform::Database& kundeDb() { return *core::gKundeDB(); }
  QString formDataPath() const { return dir() + QStringLiteral("GE/GE15J.MDB"); }

  // A second connection to the form-data file.
  platform::Database openFormData() { return must(platform::Database::open(formDataPath())); }

  // Reads the first cell of the first row, so the query must return at least one row, as SELECT
  // COUNT(*) does.
  qint64 count(platform::Database& db, const QString& sql, const QVariantList& params = {}) {
    return must(db.select(sql, params)).rows.front().at(0).toLongLong();
  }
  // A missing row gives an invalid QVariant, for which isNull() is true just as for a null cell.
  // Use count() where the difference matters.
  QVariant cell(platform::Database& db, const QString& sql, const QVariantList& params = {}) {
    const auto rows = must(db.select(sql, params));
    return rows.rows.empty() ? QVariant() : rows.rows.front().at(0);
  }

  // Holds deadlines for GE only, so a return of another canton, such as kZurich, finds no entry of
  // its own.
  static inline const QByteArray kRules = R"(<?xml version="1.0" encoding="UTF-8"?>
<fiskaro>
  <Fristen version="Juristische Personen">
    <canton canton="GE">
      <cbo art="normal" frist="30.09."/>
      <cbo art="sekundaer" frist="31.10."/>
    </canton>
  </Fristen>
</fiskaro>
)";

 private:
  // Builds the client database in two steps: first the consistent rows together with the schema,
  // then the one row that breaks a reference.
  void buildClientDb() {
    using demodata::SeedTable;
    using V = demodata::SeedValues;
    // STEID is the client id plus 11, which matches the return ids: client 1 has return 12, client
    // 7 has return 18.
    auto client = [](int id, const char* name, const char* first) {
      return V{{"SteuerPflID", QString::number(id)}, {"STEID", QString::number(id + 11)},
               {"STPflNummer", QString::number(1000 + id)}, {"NameSt", QString::fromUtf8(name)},
               {"VornameSt", QString::fromUtf8(first)}, {"KelvOID", "0"}, {"VertecID", "0"}};
    };
    // The defaults common to the returns. MandatID 1 points to the mandate leader whose name is
    // blank; a case worker id of 1 likewise points to a blank row.
    auto ret = [](int id, int client, int type, int gmd, int sachb) {
      return V{{"SteuerPfVlID", QString::number(id)}, {"SteuerPflID", QString::number(client)},
               {"SteTypID", QString::number(type)},   {"VGmdID", QString::number(gmd)},
               {"SachbeID", QString::number(sachb)},  {"MandatID", "1"},
               {"Zeit", "100"},                        {"RollstuhlEG", "false"}};
    };
    // Only this return has address, register and deadline values; in the others these columns are
    // not seeded. The Ort has the same star as the name of municipality 3101.
    V company = ret(kCompany, 1, 21, 3101, 2);
    company.insert("Ort", QString::fromUtf8("Genève*"));
    company.insert("Strasse", "Rue du Rhône 1");
    company.insert("PLZ", "1204");
    company.insert("KurzBez", "Alpha");
    company.insert("RegisterNr", "CH-660.1");
    company.insert("Fristdatum", "30.09.2015");
    company.insert("KontaktNotIndentical", "true");
    company.insert("Kommentar", "erste Zeile");
    // Differs from an ordinary return only in RollstuhlEG, the flag that marks it as exported and
    // locked.
    V locked = ret(kLocked, 3, 21, 3101, 1);
    locked["RollstuhlEG"] = "true";
    // Referenced rows come before the rows that use them, for example Kanton before SteTyp, and
    // A_SteuerPfl before A_SteuerPflV before A_Frist. Keep this order when adding tables, since
    // foreign keys refuse a row whose parent is not there yet.
    const std::vector<SeedTable> seeds = {
        {"Sprache", {V{{"SpracheID", "1"}}, V{{"SpracheID", "2"}}, V{{"SpracheID", "3"}}}},
        {"Jahr", {V{{"JahrID", "2"}, {"Steuerjahr", "2013"}}, V{{"JahrID", "3"}, {"Steuerjahr", "2014"}}}},
        {"Kanton", {V{{"KantonID", "8"}, {"KantonBez", "GE"}}, V{{"KantonID", "26"}, {"KantonBez", "ZH"}},
                    V{{"KantonID", "27"}, {"KantonBez", "FL"}}}},
        {"AttrTyp", {V{{"AttrTypID", "1"}}}},
        {"Attribut", {V{{"AttributID", "13"}, {"AttrTypID", "1"}}, V{{"AttributID", "14"}, {"AttrTypID", "1"}}}},
        {"AttrBez", {V{{"AttributID", "13"}, {"SpracheID", "2"}, {"AttrBez", "Personnes physiques"}},
                     V{{"AttributID", "14"}, {"SpracheID", "1"}, {"AttrBez", "Juristische Personen"}},
                     V{{"AttributID", "14"}, {"SpracheID", "2"}, {"AttrBez", "Personnes morales"}},
                     V{{"AttributID", "14"}, {"SpracheID", "3"}, {"AttrBez", "Persone giuridiche"}}}},
        {"SteTyp",
         {V{{"SteTypID", "11"}, {"JahrID", "2"}, {"KantonID", "8"}, {"SpracheID", "2"}, {"StPflTypID", "14"},
            {"SteTypName", "Sociétés 2013"}, {"InterneBez", "2013-GE---J-K"}},
          V{{"SteTypID", "21"}, {"JahrID", "3"}, {"KantonID", "8"}, {"SpracheID", "2"}, {"StPflTypID", "14"},
            {"SteTypName", "Sociétés 2014"}, {"InterneBez", "2014-GE---J-K"}},
          V{{"SteTypID", "23"}, {"JahrID", "3"}, {"KantonID", "8"}, {"SpracheID", "2"}, {"StPflTypID", "14"},
            {"SteTypName", "Associations 2014"}, {"InterneBez", "2014-GE---J-V"}},
          V{{"SteTypID", "40"}, {"JahrID", "3"}, {"KantonID", "26"}, {"SpracheID", "2"}, {"StPflTypID", "14"},
            {"SteTypName", "Kapitalgesellschaften 2014"}, {"InterneBez", "2014-ZH---J-K"}},
          V{{"SteTypID", "50"}, {"JahrID", "3"}, {"KantonID", "8"}, {"SpracheID", "2"}, {"StPflTypID", "13"},
            {"SteTypName", "Personnes physiques 2014"}, {"InterneBez", "2014-GE---N-P"}}}},
        {"Bezirk", {V{{"BezirkID", "80"}, {"KantonID", "8"}}, V{{"BezirkID", "81"}, {"KantonID", "8"}}}},
        {"VGemeinde",
         {V{{"VGmdID", "3008"}, {"BezirkID", "0"}, {"GmdName", "Aucune commune"}, {"PLZ", "0"}, {"BFSNr", "0"}},
          V{{"VGmdID", "3101"}, {"BezirkID", "80"}, {"GmdName", "Genève*"}, {"PLZ", "1204"}, {"BFSNr", "6621"}},
          V{{"VGmdID", "709"}, {"BezirkID", "81"}, {"GmdName", "Meyrin"}, {"PLZ", "1217"}, {"BFSNr", "6630"}}}},
        {"WGemeinde", {V{{"WGmdID", "1"}, {"VGmdID", "3101"}, {"WGmdName", "Genève"}, {"PLZ", "1204"}},
                       V{{"WGmdID", "2"}, {"VGmdID", "709"}, {"WGmdName", "Meyrin"}, {"PLZ", "1217"}}}},
        {"A_Sachbearbeiter", {V{{"SachbID", "1"}, {"SachbKurzBez", ""}, {"SachbName", ""}},
                              V{{"SachbID", "2"}, {"SachbKurzBez", "MV"}, {"SachbName", "Marc Verrier"}}}},
        {"A_Mandatsleiter", {V{{"SachbID", "1"}, {"SachbKurzBez", ""}, {"SachbName", ""}},
                             V{{"SachbID", "2"}, {"SachbKurzBez", "CR"}, {"SachbName", "Claire Ravanel"}}}},
        {"CodeBez", {V{{"CodeID", "1"}, {"STETypID", "21"}, {"Code", "A"}},
                     V{{"CodeID", "2"}, {"STETypID", "21"}, {"Code", "O"}},
                     V{{"CodeID", "3"}, {"STETypID", "21"}, {"Code", "A"}}}},
        {"CodeWertschr", {V{{"CodeID", "1"}}, V{{"CodeID", "2"}}, V{{"CodeID", "3"}}}},
        {"A_SteuerPfl",
         {client(1, "Alpha SA", "Holding"), client(2, "Cercle", "Association"), client(3, "Export SA", ""),
          client(4, "Sans Gestionnaire", ""), client(5, "Zürich AG", ""), client(6, "Ancienne SA", ""),
          client(7, "Dupont", "Jean")}},
        {"A_SteuerPflV",
         {company, ret(kAssociation, 2, 23, 709, 1), locked, ret(kZurich, 5, 40, 3101, 1),
          ret(kGeneva2013, 6, 11, 3101, 1), ret(kNaturalPerson, 7, 50, 3101, 1)}},
        {"A_Frist", {V{{"FristID", "1"}, {"SteuerPflVID", "12"}, {"Eingereicht", "15.01.2015"},
                       {"AntragBis", "30.06.2015"}, {"Folge", "1"}},
                     V{{"FristID", "2"}, {"SteuerPflVID", "12"}, {"Eingereicht", "15.02.2015"},
                       {"AntragBis", "30.09.2015"}, {"Folge", "2"}}}},
    };
    // must() is wrapped around each step that can fail, so a bad seed shows up here and not later
    // as an empty lookup.
    auto statements = must(demodata::seedStatements(seeds));
    auto db = must(core::schema::createDatabase(dir() + QStringLiteral("fiskaroJur.MDB"),
                                                core::schema::clientDbTables(2015), statements));
    // A return whose case worker row does not exist.
    must(db.execute(QStringLiteral("PRAGMA foreign_keys = OFF")));
    // Case worker 99 is not seeded, so this insert is only possible while the foreign keys are
    // off.
    auto orphan = must(demodata::seedStatements({{"A_SteuerPflV", {ret(kNoCaseWorker, 4, 21, 3101, 99)}}}));
    must(db.execute(orphan.front().sql, orphan.front().params));
    // SQLite does not check existing rows when the keys are switched on again, so the orphan stays
    // while later statements are checked as usual.
    must(db.execute(QStringLiteral("PRAGMA foreign_keys = ON")));
    // The connection is moved into the global that the client code uses; the local db must not be
    // used afterwards.
    core::gKundeDB() = std::move(db);
  }

  void buildFormData() {
    // SQLite creates a missing file but not a missing folder. mkpath also succeeds if the folder
    // is already there.
    QDir().mkpath(dir() + QStringLiteral("GE"));
    auto db = must(core::schema::createFormDataDb(formDataPath()));
    // The table name is put into the statement text because SQL cannot bind it as a parameter; the
    // values are bound. Only Wert passes through fnEnDeCr. The GUI text is built from both keys,
    // so page A12 in group GHS gets "GUIA12GHS".
    auto page = [&](const char* table, const QString& kunde, const char* group, const QString& plain) {
      must(db.execute(QStringLiteral("INSERT INTO %1 (Kunde_Nr, DBField, GUI, Wert) VALUES (?, ?, ?, ?)")
                          .arg(QLatin1String(table)),
                      {kunde, QString::fromLatin1(group), QStringLiteral("GUI") + kunde + QLatin1String(group),
                       core::fnEnDeCr(plain)}));
    };
    // Page E gets form rows like the others but no state row below, so it stands apart from A to
    // D.
    for (const char* letter : {"A", "B", "C", "D", "E"}) {
      const QString kunde = QLatin1String(letter) + QStringLiteral("12");
      page("FORMULARE", kunde, "GHS", QStringLiteral("werte ") + kunde);
      page("UEBERGABE", kunde, "GHS", QStringLiteral("uebergabe ") + kunde);
    }
    // The key of return 112 also ends in "12". Code that picks the rows of return 12 by the end of
    // the key would take this one too.
    page("FORMULARE", QStringLiteral("A112"), "GHS", QStringLiteral("fremd"));
    page("ZUSTAND", QStringLiteral("A12"), "GHS", QStringLiteral("E 01.03.2015"));
    page("ZUSTAND", QStringLiteral("B12"), "GHS", QStringLiteral("E 01.03.2015"));
    page("ZUSTAND", QStringLiteral("C12"), "GHS", QStringLiteral("E 01.03.2015"));
    page("ZUSTAND", QStringLiteral("D12"), "GHS", QStringLiteral("E 01.03.2015"));
    // In group EBL pages A and B have the states "G" and "U" in place of "E", and pages C and D
    // have no row at all.
    page("ZUSTAND", QStringLiteral("A12"), "EBL", QStringLiteral("G 02.03.2015"));
    page("FORMULARE", QStringLiteral("A12"), "EBL", QStringLiteral("ebl a"));
    page("ZUSTAND", QStringLiteral("B12"), "EBL", QStringLiteral("U 03.03.2015"));
    page("FORMULARE", QStringLiteral("B12"), "EBL", QStringLiteral("ebl b"));
    // Wert is encoded here as on the pages, while the values in FRAGEN and ASSISTENT are stored
    // plain.
    must(db.execute(QStringLiteral("INSERT INTO AUFSTELLUNG (KUNDE_NR, Key, GUI, Wert) VALUES (12, 'WS', 'G1', ?)"),
                    {core::fnEnDeCr(QStringLiteral("liste"))}));
    must(db.execute(QStringLiteral("INSERT INTO FRAGEN (Kunde_Nr, key, GUI, Value) VALUES (12, 'Q1', 'G2', -1)")));
    must(db.execute(QStringLiteral("INSERT INTO ASSISTENT (Kunde_Nr, key, GUI, Status) VALUES (12, 'S1', 'G3', 'ok')")));
    // A row of another return, which must stay untouched when the rows of return 12 are changed or
    // removed.
    must(db.execute(QStringLiteral("INSERT INTO ASSISTENT (Kunde_Nr, key, GUI, Status) VALUES (112, 'S1', 'G4', 'x')")));
  }
};

}  // namespace testing_support
