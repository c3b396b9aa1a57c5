/*
 * Builds a small data folder for the transfer tests and points the program's shared state at it:
 * project, registry keys, clock and client database. SetUp lets the core fixture prepare the
 * folder, then sets the project and last writes three databases. The client database stays open in
 * core::gKundeDB, while the form data and user databases remain as files in the folder. Returns,
 * form rows and user groups are tied together by their numbers, so an id changed in one builder
 * has to be changed in the others too.
 */
#pragma once

#include "core/DbState.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SchemaClientDb.h"
#include "core/SchemaFormData.h"
#include "core/SchemaUserDb.h"
#include "core/Scrambler.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/support/CoreFixture.h"
#include "tools/demodata/DemoClientDb.h"
#include "transfer/BrowserJobs.h"

#include <QDir>
#include <QFile>

#include <ostream>

// Readable values in the failure messages of these tests.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
// A null variant would come out of toString as an empty string, so it gets a word of its own; a
// failure message then tells NULL from empty text.
inline void PrintTo(const QVariant& value, std::ostream* os) {
  *os << (value.isNull() ? std::string("NULL") : value.toString().toStdString());
}

namespace testing_support {

// The transfer browser's data folder of the Geneva build (German user, program year 2015,
// clock at 20.03.2015 14:05:09):
// - client 1 "Abt AG" (Bern): 101 GE 2014 with case worker 2 and mandate leader 2, 102 GE 2013,
//   112 GE 2014;
// - client 2 "Zabo SA" (Bernex): 103 GE 2014 with a representative, 111 ZH 2013;
// - 104 GE 2014 locked and exported; 105 ZH 2014; 106 VS 2014; 107 GE 2012; 108 GE 2014 whose
//   case worker row is missing; 109 and 110 GE 2014 of user groups 3 and 5.
// GE/GE15J.MDB holds page, list and question rows of 101 and 103 (and of 999); A_Frist one row
// each of 101 and 103. BKTO.fisk names groups 3 "Revision" and 5 "Steuern".
class TransferFixture : public CoreFixture {
 protected:
  // The base class runs first because the steps after it write into its folder. The databases come
  // last, when the project and the keys are already set.
  void SetUp() override {
    CoreFixture::SetUp();
    transfer::resetBrowserJobs();
    // Taken by reference, so the assignments below reach the project that geneva returns and not a
    // copy.
    core::Projekt& p = geneva(dir());
    p.Sprachwahl = 1;
    p.User = false;
    p.Admin = false;
    p.setYear(2015);
    p.Version = QStringLiteral("15.1.3");
    p.kunde_DB = dir() + QStringLiteral("fiskaroJur.MDB");
    // With the clock fixed, a time stamp taken from it can be compared as exact text.
    platform::clock::fix(QDateTime(QDate(2015, 3, 20), QTime(14, 5, 9)));
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    // The browser window's widths and filters are read back under the canton key, so both keys
    // must be set before a test loads a window.
    core::regKeys().gRegKeyKind = QStringLiteral("SOFTWARE\\Velmont\\Fiskaro\\2015\\J");
    core::regKeys().gRegKeyKanton = QStringLiteral("SOFTWARE\\Velmont\\Fiskaro\\2015\\J\\GE");
    buildClientDb();
    buildFormData();
    buildUserDb();
  }
  void TearDown() override {
    // A job may hold references to locals of the test that registered it, so none may remain in
    // the table once that test has ended.
    transfer::resetBrowserJobs();
    CoreFixture::TearDown();
  }

  // Dereferences the shared handle, so it may be called only after buildClientDb has put the
  // connection there.
  platform::Database& kundeDb() { return *core::gKundeDB(); }
  QString formDataPath() const { return dir() + QStringLiteral("GE/GE15J.MDB"); }

  // Gives the first column of the first row. A query without rows yields a null QVariant and not a
  // failure, so a test that expects a row must check for null.
  static QVariant first(platform::Database& db, const QString& sql, const QVariantList& params = {}) {
    const auto rows = must(db.select(sql, params));
    return rows.rows.empty() ? QVariant() : rows.rows.front().at(0);
  }

 private:
  // Works in three steps: all rows with valid references are seeded together, return 108 is added
  // with foreign keys off, and the user groups are set by updates.
  void buildClientDb() {
    using V = demodata::SeedValues;
    // The tax number follows from the id: client 4 gets STPflNummer 1004. Names pass through
    // fromUtf8 because some contain umlauts.
    auto client = [](int id, const char* name, const char* first) {
      return V{{"SteuerPflID", QString::number(id)}, {"STEID", QString::number(id)},
               {"STPflNummer", QString::number(1000 + id)}, {"NameSt", QString::fromUtf8(name)},
               {"VornameSt", QString::fromUtf8(first)}, {"KelvOID", "0"}, {"VertecID", "0"}};
    };
    // Fills a return with defaults that the named rows below override. The type leads to year and
    // canton through SteTyp: ret(105, 4, 40, ...) belongs to client 4, Zürcher AG, and type 40 has
    // JahrID 3 and KantonID 26, so it is a ZH return of 2014 with KurzBez K105. A sachb of 1
    // points to a case worker whose names are blank.
    auto ret = [](int id, int client, int type, const char* plz, const char* ort, int sachb) {
      return V{{"SteuerPfVlID", QString::number(id)}, {"SteuerPflID", QString::number(client)},
               {"SteTypID", QString::number(type)},   {"VGmdID", "3101"},
               {"SachbeID", QString::number(sachb)},  {"MandatID", "1"},
               {"Zeit", "100"},                        {"RollstuhlEG", "false"},
               {"PLZ", QLatin1String(plz)},            {"Ort", QString::fromUtf8(ort)},
               {"KurzBez", QStringLiteral("K%1").arg(id)}};
    };
    // Case worker 2 and mandate leader 2 are the entries with names, MV and CR. The case worker is
    // an argument, but ret sets MandatID to 1, so that has to be replaced afterwards.
    V abt = ret(101, 1, 21, "3000", "Bern", 2);
    abt["MandatID"] = "2";
    abt["Modified"] = "12.03.2015 09:30:00";
    V zabo = ret(103, 2, 21, "1233", "Bernex", 1);
    zabo["VerName"] = "Treuhand Muster";
    // Only RollstuhlEG and Exportiert set 104 apart from an ordinary return; its locked and
    // exported state rests on them.
    V locked = ret(104, 3, 21, "1204", "Genève", 1);
    locked["RollstuhlEG"] = "true";
    locked["Exportiert"] = "01.02.2015 08:00:00";
    // Nothing here tells 109 and 110 from other returns yet; their groups are set by the updates
    // at the end.
    const V group3 = ret(109, 8, 21, "1204", "Genève", 1);
    const V group5 = ret(110, 9, 21, "1204", "Genève", 1);
    V older = ret(102, 1, 11, "3000", "Bern", 1);
    older["Uebernahme"] = "05.01.2015";
    // Parents stand before the rows that refer to them, such as Jahr and Kanton before SteTyp, and
    // A_Sachbearbeiter before A_SteuerPflV. A further return needs its client, type, municipality,
    // case worker and mandate leader in these lists. The type fixes the year: 21, 23, 40 and 45
    // belong to 2014, 11 and 41 to 2013, and 1 to 2012.
    const std::vector<demodata::SeedTable> seeds = {
        {"Sprache", {V{{"SpracheID", "1"}}, V{{"SpracheID", "2"}}, V{{"SpracheID", "3"}}}},
        {"Jahr", {V{{"JahrID", "1"}, {"Steuerjahr", "2012"}}, V{{"JahrID", "2"}, {"Steuerjahr", "2013"}},
                  V{{"JahrID", "3"}, {"Steuerjahr", "2014"}}}},
        {"Kanton", {V{{"KantonID", "8"}, {"KantonBez", "GE"}}, V{{"KantonID", "23"}, {"KantonBez", "VS"}},
                    V{{"KantonID", "26"}, {"KantonBez", "ZH"}}}},
        {"AttrTyp", {V{{"AttrTypID", "1"}}}},
        {"Attribut", {V{{"AttributID", "14"}, {"AttrTypID", "1"}}, V{{"AttributID", "15"}, {"AttrTypID", "1"}}}},
        {"AttrBez", {V{{"AttributID", "14"}, {"SpracheID", "1"}, {"AttrBez", "Kapitalgesellschaft"}},
                     V{{"AttributID", "14"}, {"SpracheID", "2"}, {"AttrBez", "Société de capitaux"}},
                     V{{"AttributID", "15"}, {"SpracheID", "1"}, {"AttrBez", "Verein"}},
                     V{{"AttributID", "15"}, {"SpracheID", "2"}, {"AttrBez", "Association"}}}},
        {"SteTyp",
         {V{{"SteTypID", "1"}, {"JahrID", "1"}, {"KantonID", "8"}, {"SpracheID", "1"}, {"StPflTypID", "14"},
            {"SteTypName", "GE 2012"}, {"InterneBez", "2012-GE---J-K"}},
          V{{"SteTypID", "11"}, {"JahrID", "2"}, {"KantonID", "8"}, {"SpracheID", "1"}, {"StPflTypID", "14"},
            {"SteTypName", "GE 2013"}, {"InterneBez", "2013-GE---J-K"}},
          V{{"SteTypID", "21"}, {"JahrID", "3"}, {"KantonID", "8"}, {"SpracheID", "1"}, {"StPflTypID", "14"},
            {"SteTypName", "GE 2014"}, {"InterneBez", "2014-GE---J-K"}},
          V{{"SteTypID", "23"}, {"JahrID", "3"}, {"KantonID", "8"}, {"SpracheID", "1"}, {"StPflTypID", "15"},
            {"SteTypName", "GE Verein 2014"}, {"InterneBez", "2014-GE---J-V"}},
          V{{"SteTypID", "40"}, {"JahrID", "3"}, {"KantonID", "26"}, {"SpracheID", "1"}, {"StPflTypID", "14"},
            {"SteTypName", "ZH 2014"}, {"InterneBez", "2014-ZH---J-K"}},
          V{{"SteTypID", "41"}, {"JahrID", "2"}, {"KantonID", "26"}, {"SpracheID", "1"}, {"StPflTypID", "14"},
            {"SteTypName", "ZH 2013"}, {"InterneBez", "2013-ZH---J-K"}},
          V{{"SteTypID", "45"}, {"JahrID", "3"}, {"KantonID", "23"}, {"SpracheID", "1"}, {"StPflTypID", "14"},
            {"SteTypName", "VS 2014"}, {"InterneBez", "2014-VS---J-K"}}}},
        {"Bezirk", {V{{"BezirkID", "80"}, {"KantonID", "8"}}}},
        {"VGemeinde", {V{{"VGmdID", "3101"}, {"BezirkID", "80"}, {"GmdName", "Genève"}, {"PLZ", "1204"}, {"BFSNr", "6621"}}}},
        {"A_Sachbearbeiter", {V{{"SachbID", "1"}, {"SachbKurzBez", ""}, {"SachbName", ""}},
                              V{{"SachbID", "2"}, {"SachbKurzBez", "MV"}, {"SachbName", "Marc Verrier"}}}},
        {"A_Mandatsleiter", {V{{"SachbID", "1"}, {"SachbKurzBez", ""}, {"SachbName", ""}},
                             V{{"SachbID", "2"}, {"SachbKurzBez", "CR"}, {"SachbName", "Claire Ravanel"}}}},
        {"A_SteuerPfl",
         {client(1, "Abt AG", "Holding"), client(2, "Zabo SA", ""), client(3, "Gesperrt SA", ""),
          client(4, "Zürcher AG", ""), client(5, "Valais SA", ""), client(6, "Alt AG", ""),
          client(7, "Ohne SB AG", ""), client(8, "Gruppe Drei AG", ""), client(9, "Gruppe Fünf AG", "")}},
        {"A_SteuerPflV",
         {abt, older, zabo, locked, ret(105, 4, 40, "8001", "Zürich", 1), ret(106, 5, 45, "1950", "Sion", 1),
          ret(107, 6, 1, "1204", "Genève", 1), group3, group5, ret(111, 2, 41, "8001", "Zürich", 1),
          ret(112, 1, 23, "3000", "Bern", 1)}},
        {"A_Frist", {V{{"FristID", "1"}, {"SteuerPflVID", "101"}, {"Eingereicht", "15.01.2015"}, {"Folge", "1"}},
                     V{{"FristID", "2"}, {"SteuerPflVID", "103"}, {"Eingereicht", "16.01.2015"}, {"Folge", "1"}},
                     V{{"FristID", "3"}, {"SteuerPflVID", "105"}, {"Eingereicht", "17.01.2015"}, {"Folge", "1"}}}},
    };
    auto statements = must(demodata::seedStatements(seeds));
    auto db = must(core::schema::createDatabase(dir() + QStringLiteral("fiskaroJur.MDB"),
                                                core::schema::clientDbTables(2015), statements));
    // Case worker 99 has no row, so SQLite would reject return 108 while foreign keys are
    // enforced. Switching them on again does not recheck existing rows, so the orphan stays in the
    // table.
    must(db.execute(QStringLiteral("PRAGMA foreign_keys = OFF")));
    auto orphan = must(demodata::seedStatements({{"A_SteuerPflV", {ret(108, 7, 21, "1204", "Genève", 99)}}}));
    must(db.execute(orphan.front().sql, orphan.front().params));
    must(db.execute(QStringLiteral("PRAGMA foreign_keys = ON")));
    // The group numbers have to match the ids in U_GRUPPE that buildUserDb writes.
    must(db.execute(QStringLiteral("UPDATE A_SteuerPflV SET BGRuppe = 3 WHERE SteuerPfVlID = 109")));
    must(db.execute(QStringLiteral("UPDATE A_SteuerPflV SET BGRuppe = 5 WHERE SteuerPfVlID = 110")));
    // Comes last because db must not be used after the move. From here on the connection belongs
    // to the shared holder and kundeDb reaches it there.
    core::gKundeDB() = std::move(db);
  }

  void buildFormData() {
    // SQLite creates a missing database file but not a missing directory, so the folder has to
    // exist first.
    QDir().mkpath(dir() + QStringLiteral("GE"));
    auto db = must(core::schema::createFormDataDb(formDataPath()));
    // 999 has no return in the client database, so its form rows belong to none of the seeded
    // returns.
    for (const char* id : {"101", "103", "999"}) {
      // Each id has two keys in FORMULARE: 101 gives A101 and B101, the first with GUI G-A101 and
      // the text "wert A101" passed through fnEnDeCr. ZUSTAND gets the A key alone, with its value
      // unencoded.
      for (const char* letter : {"A", "B"}) {
        const QString kunde = QLatin1String(letter) + QLatin1String(id);
        must(db.execute(QStringLiteral("INSERT INTO FORMULARE (Kunde_Nr, DBField, GUI, Wert) VALUES (?, 'GHS', ?, ?)"),
                        {kunde, QStringLiteral("G-") + kunde, core::fnEnDeCr(QStringLiteral("wert ") + kunde)}));
      }
      must(db.execute(QStringLiteral("INSERT INTO ZUSTAND (Kunde_Nr, DBField, GUI, Wert) VALUES (?, 'GHS', NULL, 'E')"),
                      {QStringLiteral("A") + QLatin1String(id)}));
      // FRAGEN is keyed by the bare number without a letter, so the id is bound as an integer.
      must(db.execute(QStringLiteral("INSERT INTO FRAGEN (Kunde_Nr, key, GUI, Value) VALUES (?, 'Q1', NULL, -1)"),
                      {QString::fromLatin1(id).toInt()}));
    }
  }

  // Groups 3 and 5 are those of returns 109 and 110. The handle is local, so after this method
  // only the file remains.
  void buildUserDb() {
    auto users = must(core::schema::createUserDb(dir() + QStringLiteral("BKTO.fisk")));
    must(users.execute(QStringLiteral("INSERT INTO U_GRUPPE (Id, Name) VALUES (3, 'Revision'), (5, 'Steuern')")));
  }
};

}  // namespace testing_support
