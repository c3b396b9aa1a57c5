/*
 * Makes a demo data folder with demodata::makeDemoDataFolder and checks what it holds and how the
 * maker treats a path that is already taken. Tests on DemoDataFolder get a fresh folder with its
 * client database open and compare rows, by SQL and through the core and clients functions, with
 * literal values or with the seeds. Tests on DemoDataFolderRefusal call the maker themselves, so
 * they can prepare the path first. The core functions find their database through global hooks,
 * which have to be cleared before the database behind them is closed. Ids, counts and positions
 * recur in several tests, so a new seed row usually changes more than one of them.
 */
#include "federal/FederalCatalogue.h"
#include "canton/ge/GeCantonLayer.h"
#include "clients/GroupRows.h"
#include "clients/MandateImport.h"
#include "clients/StammStorage.h"
#include "core/DbState.h"
#include "core/FederalForms.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/LesenDB.h"
#include "core/ValueStore.h"
#include "core/ReturnTypes.h"
#include "core/Scrambler.h"
#include "platform/Database.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/support/CoreFixture.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/Seeds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <optional>

namespace {

using testing_support::must;

// A demo data folder made in the test folder, with its client database open.
class DemoDataFolder : public testing_support::CoreFixture {
 protected:
  // The listing is taken before the database is opened, so a file that opening might put beside it
  // can't count as made by the demo tool. The maker returns nothing on success and a message on
  // failure. A failed ASSERT here makes GoogleTest skip the test body but still run TearDown,
  // which therefore has to cope with an empty db_.
  void SetUp() override {
    CoreFixture::SetUp();
    folder_ = dir() + QStringLiteral("demo-data");
    const auto failure = demodata::makeDemoDataFolder(folder_);
    ASSERT_FALSE(failure) << failure->toStdString();
    madeEntries_ = QDir(folder_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    db_.emplace(must(platform::Database::open(folder_ + QStringLiteral("/fiskaroJur.MDB"))));
  }
  // The return type hook may hold a lambda that hands out a pointer to db_, so it is cleared
  // before db_ is closed. Clearing it is done after each test of the fixture, whether or not the
  // test set it, and resetting an empty optional does nothing.
  void TearDown() override {
    core::setReturnTypeDb({});
    db_.reset();
    CoreFixture::TearDown();
  }

  // Valid once SetUp has opened the database; before that, or after TearDown, the optional is
  // empty and must not be dereferenced.
  platform::Database& db() { return *db_; }
  platform::SqlRows select(const QString& sql, const QVariantList& params = {}) {
    return must(db().select(sql, params));
  }
  // Gives the first column of each row in row order and ignores further columns. No rows give an
  // empty list, so comparing the result with a literal list checks number, order and values at
  // once: an expected {8} fails on no row and on two rows as well as on another number.
  QVariantList column(const QString& sql, const QVariantList& params = {}) {
    QVariantList values;
    for (const auto& row : select(sql, params).rows) values << row.at(0);
    return values;
  }

  // Full path without a closing slash, so names are joined to it with one; dir(), in contrast, is
  // joined without.
  QString folder_;
  // The folder's entries as the maker left them, hidden ones included.
  QStringList madeEntries_;

 private:
  // Optional because the database can be opened only after SetUp has made its folder, and has to
  // be closed at a chosen moment in TearDown.
  std::optional<platform::Database> db_;
};

// The joins by which the browser lists a tax year's returns: every reference row a return
// points to must exist, or the return is not listed.
const QString kBrowserList = QStringLiteral(
    "SELECT A_SteuerPflV.SteuerPfVlID, A_SteuerPfl.NameSt, Kanton.KantonBez, SteTyp.SteTypName, VGemeinde.GmdName, "
    "A_Sachbearbeiter.SachbKurzBez, A_Mandatsleiter.SachbKurzBez, AttrBez.AttrBez "
    "FROM A_SteuerPflV INNER JOIN A_SteuerPfl ON A_SteuerPflV.SteuerPflID = A_SteuerPfl.SteuerPflID "
    "INNER JOIN SteTyp ON A_SteuerPflV.SteTypID = SteTyp.SteTypID "
    "INNER JOIN Jahr ON SteTyp.JahrID = Jahr.JahrID "
    "INNER JOIN Kanton ON SteTyp.KantonID = Kanton.KantonID "
    "INNER JOIN Attribut ON Attribut.AttributID = SteTyp.StPflTypID "
    "INNER JOIN AttrBez ON AttrBez.AttributID = Attribut.AttributID "
    "INNER JOIN VGemeinde ON VGemeinde.VGmdID = A_SteuerPflV.VGmdID "
    "INNER JOIN A_Sachbearbeiter ON A_Sachbearbeiter.SachbID = A_SteuerPflV.SachbeID "
    "INNER JOIN A_Mandatsleiter ON A_Mandatsleiter.SachbID = A_SteuerPflV.MandatID "
    "WHERE AttrBez.SpracheID = ? AND Jahr.Steuerjahr = ? AND A_SteuerPflV.BGRuppe IS NULL "
    "ORDER BY A_SteuerPflV.SteuerPfVlID");

// The joins by which a return is opened.
const QString kOpenReturn = QStringLiteral(
    "SELECT A_SteuerPflV.SteuerPfVlID, Kanton.KantonBez, Jahr.Steuerjahr, Attribut.AttributID, "
    "A_Sachbearbeiter.SachbName, VGemeinde.GmdName "
    "FROM A_SteuerPflV INNER JOIN A_SteuerPfl ON A_SteuerPflV.SteuerPflID = A_SteuerPfl.SteuerPflID "
    "INNER JOIN SteTyp ON A_SteuerPflV.SteTypID = SteTyp.SteTypID "
    "INNER JOIN Jahr ON SteTyp.JahrID = Jahr.JahrID "
    "INNER JOIN Kanton ON SteTyp.KantonID = Kanton.KantonID "
    "INNER JOIN Attribut ON Attribut.AttributID = SteTyp.StPflTypID "
    "INNER JOIN AttrBez ON AttrBez.AttributID = Attribut.AttributID "
    "INNER JOIN A_Sachbearbeiter ON A_Sachbearbeiter.SachbID = A_SteuerPflV.SachbeID "
    "INNER JOIN VGemeinde ON VGemeinde.VGmdID = A_SteuerPflV.VGmdID "
    "WHERE A_SteuerPflV.SteuerPfVlID = ? AND AttrBez.SpracheID = ?");

// A master-data value as text, to compare with the seed it was stored from.
QString valueText(const core::Variant& value) {
  // as<T>() gives a pointer that is null when the value has another type, so the types are tried
  // in turn. A flag becomes True or False, the spelling used by the seeds. A type not tried here
  // gives a marker text, which shows up in the failed comparison rather than passing as an empty
  // value.
  if (const auto* text = value.as<QString>()) return *text;
  if (const auto* number = value.as<core::Currency>()) return number->toString();
  if (const auto* flag = value.as<bool>()) return *flag ? QStringLiteral("True") : QStringLiteral("False");
  return QStringLiteral("<other>");
}

TEST_F(DemoDataFolder, HoldsOnlyAnIntactClientDatabase) {
  // No form-data database (the start-up copies it from the template) and no user database
  // (it would switch user mode on); the PDF folder and the letter templates are there from
  // the start, and the demo company's decoded barcode document.
  EXPECT_EQ(QSet<QString>(madeEntries_.begin(), madeEntries_.end()),
            (QSet<QString>{QStringLiteral("fiskaroJur.MDB"), QStringLiteral("Serienbrief"), QStringLiteral("FiskaroPDF"), QStringLiteral("FakturaNr.txt"),
                           QStringLiteral("Vertec_Adressen.txt"), QStringLiteral("VorlageJur"), QStringLiteral("Barcode")}));
  // SQLite answers with the single row "ok" when it finds no damage, and otherwise with one row
  // for each problem.
  EXPECT_EQ(column(QStringLiteral("PRAGMA integrity_check")), QVariantList{QStringLiteral("ok")});
  // Gives a row for each reference that points nowhere, even if foreign keys weren't enforced
  // while the rows were written. An empty result therefore vouches for the finished data, whatever
  // the settings during writing.
  EXPECT_TRUE(select(QStringLiteral("PRAGMA foreign_key_check")).rows.empty());
}

// The two mandate lists of the default import folder: one imports its three companies, the
// other nothing because of its one faulty line.
TEST_F(DemoDataFolder, TheMandateListsImportAsTheDemoShows) {
  geneva(dir());
  // ImportMandateList is given just the bytes of the list, so its database has to be put into this
  // global first. It is a second handle on the file that column() reads through db_, which means
  // the counts below see the import from outside.
  core::gKundeDB() = must(platform::Database::open(folder_ + QStringLiteral("/fiskaroJur.MDB")));
  // The lambda returns a value, and GoogleTest's ASSERT macros work only in functions returning
  // void, hence EXPECT. A file that can't be opened is reported and then read as empty bytes.
  auto read = [&](const char* name) {
    QFile file(folder_ + QStringLiteral("/Serienbrief/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
  };
  // Counted before the faulty list is tried, so the final comparison covers both imports. With the
  // 74 seeded clients the last count must be 77; had the faulty list stored one of its good lines,
  // it would be 78.
  const qint64 before = column(QStringLiteral("SELECT count(*) FROM A_SteuerPfl")).front().toLongLong();
  const auto faulty = clients::ImportMandateList(read("Mandatsliste_fehlerhaft.csv"));
  // Exactly one error has to be there before errors[0] may be looked at, so this check ends the
  // test when it fails.
  ASSERT_EQ(faulty.list.errors.size(), 1u);
  EXPECT_EQ(faulty.list.errors[0].lineNumber, 3);
  EXPECT_EQ(faulty.list.errors[0].fault, clients::MandateFault::UnknownKanton);
  const auto good = clients::ImportMandateList(read("Mandatsliste.csv"));
  // With a database error the figures below would say nothing about the list itself, so the test
  // stops here.
  ASSERT_FALSE(good.dbError);
  EXPECT_TRUE(good.list.errors.empty());
  EXPECT_EQ(good.clients, 3);
  EXPECT_EQ(column(QStringLiteral("SELECT count(*) FROM A_SteuerPfl")).front().toLongLong(), before + 3);
  // Register numbers are stored scrambled, so the plain numbers go through fnEnDeCr before they
  // can match. Ordering by client id gives the municipalities in the order in which the clients
  // were numbered: 2001 in 3101, 2002 in 3102 and 2003 in 3008.
  EXPECT_EQ(column(QStringLiteral("SELECT r.VGmdID FROM A_SteuerPflV r JOIN A_SteuerPfl c ON c.SteuerPflID ="
                                  " r.SteuerPflID WHERE c.STPflNummer IN (?, ?, ?) ORDER BY c.SteuerPflID"),
                   {core::fnEnDeCr(QStringLiteral("2001")), core::fnEnDeCr(QStringLiteral("2002")),
                    core::fnEnDeCr(QStringLiteral("2003"))}),
            (QVariantList{3101, 3102, 3008}));
  // The global outlives the test, so its handle is closed here; otherwise it would stay open on a
  // file in this test's folder while the next test runs.
  core::gKundeDB().reset();
}

TEST_F(DemoDataFolder, HoldsTheNamesAndMultipliersTheMultiplierWindowShows) {
  // IFNULL turns a missing name into an empty one, so both kinds of gap are counted by the one
  // comparison.
  EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM Kanton WHERE IFNULL(KantonName, '') = ''")), QVariantList{0});
  // The order is that of KantonID, not of the codes in the IN list: BS comes before GE, and FL
  // last.
  EXPECT_EQ(column(QStringLiteral("SELECT KantonName FROM Kanton WHERE KantonBez IN ('GE', 'BS', 'FL') "
                                  "ORDER BY KantonID")),
            (QVariantList{QStringLiteral("Bâle-Ville"), QStringLiteral("Genève"), QStringLiteral("Liechtenstein")}));
  EXPECT_EQ(column(QStringLiteral("SELECT BezirkName FROM Bezirk WHERE KantonID = 8")),
            QVariantList{QStringLiteral("Genève")});
  // KantonID 8 is Geneva and JahrID 14 the tax year 2014; both keys are themselves checked, the
  // year at the end of this test and the canton in HoldsTheReferenceRowsTheProgramNeeds.
  EXPECT_EQ(column(QStringLiteral("SELECT Steuerfuss FROM Fuss_Kt WHERE KantonID = 8 AND JahrID = 14")),
            QVariantList{47.5});
  // Each Geneva demo municipality has its kinds 4 and 19 for 2014, keyed by the two-digit year;
  // the Lucerne company's its kinds 4 and 8, the other Lucerne municipality none; the Solothurn
  // company's and one other Solothurn municipality their kinds 8 and 20, Juraholz none; the
  // Zurich company's and one other Zurich municipality their kinds 4 and 8, Talmatt none; the
  // Schaffhausen company's and Lindental their kind 8, Buchberg-Hemmental none; the three Zug
  // municipalities their kinds 4, 5 and 6; the three Basel-Landschaft municipalities their kind 8,
  // their profit rates (kind 10) and, but for Frenkenau, their capital rates (kind 11); the three
  // Ticino municipalities their kind 4; the Bern company's and Gürbenau their kinds 4 and 8,
  // Emmenhalden none; the three Obwalden municipalities their kinds 4 and 8; the three Jura
  // municipalities their kind 4; the three Uri municipalities their kinds 10 and 11; the three
  // Fribourg municipalities their kind 4; the three Glarus municipalities their kinds 4 and 8;
  // the three Thurgau municipalities their kinds 2, 4 and 8; the three Schwyz municipalities their
  // kinds 4 and 8; the three Neuchâtel municipalities their kinds 4 and 8; the three Valais
  // municipalities their kinds 4 and 8; the three Nidwalden municipalities their kinds 4 and 8.
  EXPECT_EQ(column(QStringLiteral("SELECT VGmdID || '/' || FussTypID FROM Fuss_VGmd WHERE JahrID = 14 "
                                  "ORDER BY VGmdID, FussTypID")),
            (QVariantList{QStringLiteral("3101/4"), QStringLiteral("3101/19"), QStringLiteral("3102/4"),
                          QStringLiteral("3102/19"), QStringLiteral("3103/4"), QStringLiteral("3103/19"),
                          QStringLiteral("3301/8"), QStringLiteral("3301/20"), QStringLiteral("3302/8"),
                          QStringLiteral("3302/20"), QStringLiteral("3401/4"), QStringLiteral("3401/8"),
                          QStringLiteral("3561/8"), QStringLiteral("3561/10"), QStringLiteral("3561/11"),
                          QStringLiteral("3562/8"), QStringLiteral("3562/10"), QStringLiteral("3562/11"),
                          QStringLiteral("3563/8"), QStringLiteral("3563/10"),
                          QStringLiteral("3571/4"), QStringLiteral("3572/4"), QStringLiteral("3573/4"),
                          QStringLiteral("3581/4"), QStringLiteral("3581/8"), QStringLiteral("3582/4"),
                          QStringLiteral("3582/8"),
                          QStringLiteral("3591/4"), QStringLiteral("3591/8"), QStringLiteral("3592/4"),
                          QStringLiteral("3592/8"), QStringLiteral("3593/4"), QStringLiteral("3593/8"),
                          QStringLiteral("3604/4"), QStringLiteral("3605/4"), QStringLiteral("3606/4"),
                          QStringLiteral("3611/10"), QStringLiteral("3611/11"), QStringLiteral("3612/10"),
                          QStringLiteral("3612/11"), QStringLiteral("3613/10"), QStringLiteral("3613/11"),
                          QStringLiteral("3621/4"), QStringLiteral("3622/4"), QStringLiteral("3623/4"),
                          QStringLiteral("3631/4"), QStringLiteral("3631/8"), QStringLiteral("3632/4"),
                          QStringLiteral("3632/8"), QStringLiteral("3633/4"), QStringLiteral("3633/8"),
                          QStringLiteral("3641/2"), QStringLiteral("3641/4"), QStringLiteral("3641/8"),
                          QStringLiteral("3642/2"), QStringLiteral("3642/4"), QStringLiteral("3642/8"),
                          QStringLiteral("3643/2"), QStringLiteral("3643/4"), QStringLiteral("3643/8"),
                          QStringLiteral("3651/4"), QStringLiteral("3651/8"), QStringLiteral("3652/4"),
                          QStringLiteral("3652/8"), QStringLiteral("3653/4"), QStringLiteral("3653/8"),
                          QStringLiteral("3671/4"), QStringLiteral("3671/8"), QStringLiteral("3672/4"),
                          QStringLiteral("3672/8"), QStringLiteral("3673/4"), QStringLiteral("3673/8"),
                          QStringLiteral("3681/4"), QStringLiteral("3681/8"), QStringLiteral("3682/4"),
                          QStringLiteral("3682/8"), QStringLiteral("3683/4"), QStringLiteral("3683/8"),
                          QStringLiteral("3691/4"), QStringLiteral("3691/8"), QStringLiteral("3692/4"),
                          QStringLiteral("3692/8"), QStringLiteral("3693/4"), QStringLiteral("3693/8"),
                          QStringLiteral("3701/4"), QStringLiteral("3701/8"), QStringLiteral("3702/4"),
                          QStringLiteral("3702/8"), QStringLiteral("3801/8"), QStringLiteral("3802/8"),
                          QStringLiteral("3951/4"), QStringLiteral("3951/5"), QStringLiteral("3951/6"),
                          QStringLiteral("3952/4"), QStringLiteral("3952/5"), QStringLiteral("3952/6"),
                          QStringLiteral("3953/4"), QStringLiteral("3953/5"), QStringLiteral("3953/6")}));
  // One expected value for each canton also fails when the canton has no multiplier for the year
  // or has two. Whole rates are written as int and broken ones as double, which works because
  // QVariant compares numbers by value. The expected rates run from 1.6 to 120, so no common scale
  // can be assumed.
  EXPECT_EQ(column(QStringLiteral("SELECT Steuerfuss FROM Fuss_Kt WHERE KantonID = 5 AND JahrID = 14")), QVariantList{100});
  EXPECT_EQ(column(QStringLiteral("SELECT Steuerfuss FROM Fuss_Kt WHERE KantonID = 21 AND JahrID = 14")), QVariantList{100});
  EXPECT_EQ(column(QStringLiteral("SELECT Steuerfuss FROM Fuss_Kt WHERE KantonID = 15 AND JahrID = 14")), QVariantList{3.15});
  EXPECT_EQ(column(QStringLiteral("SELECT Steuerfuss FROM Fuss_Kt WHERE KantonID = 22 AND JahrID = 14")), QVariantList{100});
  EXPECT_EQ(column(QStringLiteral("SELECT Steuerfuss FROM Fuss_Kt WHERE KantonID = 7 AND JahrID = 14")), QVariantList{100});
  EXPECT_EQ(column(QStringLiteral("SELECT Steuerfuss FROM Fuss_Kt WHERE KantonID = 9 AND JahrID = 14")), QVariantList{54});
  EXPECT_EQ(column(QStringLiteral("SELECT Steuerfuss FROM Fuss_Kt WHERE KantonID = 20 AND JahrID = 14")), QVariantList{117});
  EXPECT_EQ(column(QStringLiteral("SELECT Steuerfuss FROM Fuss_Kt WHERE KantonID = 19 AND JahrID = 14")), QVariantList{120});
  EXPECT_EQ(column(QStringLiteral("SELECT Steuerfuss FROM Fuss_Kt WHERE KantonID = 13 AND JahrID = 14")), QVariantList{65});
  EXPECT_EQ(column(QStringLiteral("SELECT Steuerfuss FROM Fuss_Kt WHERE KantonID = 24 AND JahrID = 14")), QVariantList{100});
  EXPECT_EQ(column(QStringLiteral("SELECT Steuerfuss FROM Fuss_Kt WHERE KantonID = 4 AND JahrID = 14")), QVariantList{3.06});
  EXPECT_EQ(column(QStringLiteral("SELECT Steuerfuss FROM Fuss_Kt WHERE KantonID = 11 AND JahrID = 14")), QVariantList{2.85});
  EXPECT_EQ(column(QStringLiteral("SELECT Steuerfuss FROM Fuss_Kt WHERE KantonID = 16 AND JahrID = 14")), QVariantList{110});
  EXPECT_EQ(column(QStringLiteral("SELECT Steuerfuss FROM Fuss_Kt WHERE KantonID = 12 AND JahrID = 14")),
            QVariantList{1.6});
  EXPECT_EQ(column(QStringLiteral("SELECT Steuerfuss FROM Fuss_Kt WHERE KantonID = 26 AND JahrID = 14")),
            QVariantList{100});
  EXPECT_EQ(column(QStringLiteral("SELECT Steuerfuss FROM Fuss_Kt WHERE KantonID = 25 AND JahrID = 14")), QVariantList{82});
  EXPECT_EQ(column(QStringLiteral("SELECT Steuerfuss FROM Fuss_Kt WHERE KantonID = 14 AND JahrID = 14")), QVariantList{100});
  // Ties the literal 14 of the queries above to the year 2014. If the keys of Jahr were ever
  // numbered differently, this line would show the cause of the other failures.
  EXPECT_EQ(column(QStringLiteral("SELECT JahrID FROM Jahr WHERE Steuerjahr = 2014")), QVariantList{14});
}

// Both queries use inner joins throughout, so a return with one dangling reference vanishes from
// the result without an error. That is why the test counts rows and compares ids instead of
// waiting for a failure. The language matters because AttrBez holds its texts by language: a type
// name lacking in one language hides the return in that language alone.
TEST_F(DemoDataFolder, EveryReturnIsListedAndOpensInEveryLanguage) {
  for (int language : {1, 2, 3}) {
    SCOPED_TRACE(language);
    const auto listed = select(kBrowserList, {language, 2014});
    // Too few rows point to a missing reference row, too many to a doubled one, since a join
    // repeats the return for each match. The number has to be right before the loop reads rows by
    // position. Together with the 22 returns of 2013 below, these 53 make up the 75 seeded
    // returns.
    ASSERT_EQ(listed.rows.size(), 53u);
    // Runs parallel to ids below, one canton for each listed return: position 14, for example, is
    // return 18 of FL. A new return of 2014 needs an entry at the same place in both lists and a
    // higher count in the check and in the loop.
    const QStringList cantons = {"GE", "GE", "GE", "GR", "SO", "LU", "GR", "GR", "LU", "LU", "LU", "SO", "SO", "SO", "FL",
                                 "BS", "BS", "BS", "ZH", "ZH", "ZH", "SH", "ZG", "SH", "BL", "ZG", "BL", "TI", "BE", "OW", "JU",
                                 "UR", "BE", "FR", "FR", "TI", "TI", "TI", "GL", "JU", "TG", "TG", "SZ", "SZ", "AR", "AR", "NE", "NE",
                                 "VS", "VS", "NW", "NW", "NW"};
    // Ascending, as the query sorts them. The gaps are partly returns of 2013, such as 7, 16 and
    // 17, and partly numbers no return uses, such as 54.
    const int ids[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 18, 20, 21, 22, 24, 25, 26, 28, 29, 30, 33, 34, 35, 37, 39, 41, 43, 45, 47, 48, 49, 51, 52, 53, 55, 57, 60, 61, 63, 64, 66, 67, 69, 70, 72, 73, 75, 76, 77};
    for (int i = 0; i < 53; ++i) {
      const auto& row = listed.rows.at(i);
      // EXPECT rather than ASSERT, so one wrong row doesn't hide the others. After an inserted
      // return, however, the rows behind it fail too, and the first failure is the one to look at.
      EXPECT_EQ(row.at(0).toInt(), ids[i]);
      EXPECT_EQ(row.at(2).toString(), cantons.at(i));
      // Column 7 is the type name in the language asked for. The join proves that the row exists;
      // this proves that it also holds a text.
      EXPECT_FALSE(row.at(7).toString().isEmpty());
      // Exactly one row must come back: none would mean that the return can't be opened, two that
      // a reference row is doubled. The query has its own set of joins, so being listed above
      // doesn't yet imply this.
      EXPECT_EQ(column(kOpenReturn, {ids[i], language}).size(), 1);
    }
  }
  // The index is the client's position by SteuerPflID, counted from 0, and not the id itself. A
  // client inserted with an id between existing ones moves all positions behind it, while one
  // added at the end changes names.back(). Names are stored scrambled, and fnEnDeCr, which also
  // does the scrambling, turns them back.
  const auto names = column(QStringLiteral("SELECT NameSt FROM A_SteuerPfl ORDER BY SteuerPflID"));
  EXPECT_EQ(core::fnEnDeCr(names.at(0)), QStringLiteral("Atelier Lumen SA"));
  EXPECT_EQ(core::fnEnDeCr(names.at(3)), QStringLiteral("Alpina Holz AG"));
  // A name with an umlaut, so the round trip is checked beyond ASCII as well.
  EXPECT_EQ(core::fnEnDeCr(names.at(4)), QStringLiteral("Aarefeld Präzisionsteile AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(5)), QStringLiteral("Reusstal Präzision AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(7)), QStringLiteral("Skiclub Piz Mitgel"));
  EXPECT_EQ(core::fnEnDeCr(names.at(8)), QStringLiteral("Caduff & Casutt"));
  EXPECT_EQ(core::fnEnDeCr(names.at(9)), QStringLiteral("Korporation Seewil"));
  EXPECT_EQ(core::fnEnDeCr(names.at(10)), QStringLiteral("Musikgesellschaft Seewil"));
  EXPECT_EQ(core::fnEnDeCr(names.at(11)), QStringLiteral("Amrein & Birrer"));
  EXPECT_EQ(core::fnEnDeCr(names.at(12)), QStringLiteral("Weissenbühl Holding AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(15)), QStringLiteral("Crestaun Transporte AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(16)), QStringLiteral("Dünnernthal Stahlbau AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(18)), QStringLiteral("Emmenfeld Schreinerei AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(17)), QStringLiteral("Rheinbogen Handels AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(19)), QStringLiteral("Rheinbord Apparatebau AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(20)), QStringLiteral("Ruderclub Rheinbord"));
  EXPECT_EQ(core::fnEnDeCr(names.at(21)), QStringLiteral("Stiftung Rheinbord Hilfswerk"));
  EXPECT_EQ(core::fnEnDeCr(names.at(22)), QStringLiteral("Birsufer Feinmechanik AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(23)), QStringLiteral("Seeweid Maschinenbau AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(26)), QStringLiteral("Hügelbach Werkzeugbau AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(27)), QStringLiteral("Randenblick Werkzeugbau AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(28)), QStringLiteral("Lorzenau Handels AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(29)), QStringLiteral("Musikgesellschaft Lindental"));
  EXPECT_EQ(core::fnEnDeCr(names.at(30)), QStringLiteral("Rheinhalde Präzisionstechnik AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(31)), QStringLiteral("Rossmatt Apparatebau AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(32)), QStringLiteral("Birsmatt Laborbedarf AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(33)), QStringLiteral("Turnverein Seehalden"));
  EXPECT_EQ(core::fnEnDeCr(names.at(34)), QStringLiteral("Naturschutzverein Ergolzau"));
  EXPECT_EQ(core::fnEnDeCr(names.at(35)), QStringLiteral("Ergolztal Kunststofftechnik AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(36)), QStringLiteral("Castagneto Meccanica SA"));
  EXPECT_EQ(core::fnEnDeCr(names.at(37)), QStringLiteral("Pontevecchio Logistica SA"));
  EXPECT_EQ(core::fnEnDeCr(names.at(38)), QStringLiteral("Aarmatt Holzbau AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(39)), QStringLiteral("Gürbenau Metallbau AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(40)), QStringLiteral("Sarnaheim Holzbau AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(41)), QStringLiteral("Melchtal-Au Baustoffe AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(42)), QStringLiteral("Vorbourg Horlogerie SA"));
  EXPECT_EQ(core::fnEnDeCr(names.at(43)), QStringLiteral("Tabeillon Décolletage SA"));
  EXPECT_EQ(core::fnEnDeCr(names.at(44)), QStringLiteral("Reussfeld Maschinenbau AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(45)), QStringLiteral("Schächenried Holzwerk AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(46)), QStringLiteral("Schützengesellschaft Aarmatt"));
  EXPECT_EQ(core::fnEnDeCr(names.at(47)), QStringLiteral("Sarinemont Mécanique SA"));
  // The ligature in this name lies outside Latin-1, so a conversion that goes through Latin-1 on
  // the way to or from the database would be noticed here.
  EXPECT_EQ(core::fnEnDeCr(names.at(48)), QStringLiteral("Chœur mixte de Broyeval"));
  EXPECT_EQ(core::fnEnDeCr(names.at(49)), QStringLiteral("Gruyerette Fromagerie SA"));
  EXPECT_EQ(core::fnEnDeCr(names.at(50)), QStringLiteral("Società Filarmonica Pontevecchio"));
  EXPECT_EQ(core::fnEnDeCr(names.at(51)), QStringLiteral("Rusca, Fontana & Co."));
  EXPECT_EQ(core::fnEnDeCr(names.at(52)), QStringLiteral("Seeland Impianti SA, succursale di Pontevecchio"));
  EXPECT_EQ(core::fnEnDeCr(names.at(53)), QStringLiteral("Linthboden Textil AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(54)), QStringLiteral("Kärpfblick Holzbau AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(55)), QStringLiteral("Fanfare de Sorne-Dessous"));
  EXPECT_EQ(core::fnEnDeCr(names.at(56)), QStringLiteral("Thurau Präzisionsmechanik AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(57)), QStringLiteral("Seerhein Logistik AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(58)), QStringLiteral("Ottenberg Obstbau AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(59)), QStringLiteral("Mythenblick Apparatebau AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(60)), QStringLiteral("Musikverein Etzelgrund"));
  EXPECT_EQ(core::fnEnDeCr(names.at(61)), QStringLiteral("Sihlsee Bootsbau AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(62)), QStringLiteral("Säntisblick Maschinenbau AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(63)), QStringLiteral("Hundwiler Beteiligungen AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(64)), QStringLiteral("Gäbris Holzbau AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(65)), QStringLiteral("Horlogerie Pouillerel SA"));
  EXPECT_EQ(core::fnEnDeCr(names.at(66)), QStringLiteral("Société de musique L'Écho du Lac"));
  EXPECT_EQ(core::fnEnDeCr(names.at(67)), QStringLiteral("Vignoble des Trois-Rives SA"));
  EXPECT_EQ(core::fnEnDeCr(names.at(68)), QStringLiteral("Rhônemont Constructions SA"));
  EXPECT_EQ(core::fnEnDeCr(names.at(69)), QStringLiteral("Société de développement de Bisse-Vieux"));
  EXPECT_EQ(core::fnEnDeCr(names.at(70)), QStringLiteral("Vignoble-sur-Rhône Caves SA"));
  EXPECT_EQ(core::fnEnDeCr(names.at(71)), QStringLiteral("Stanserhorn Seilbahntechnik AG"));
  EXPECT_EQ(core::fnEnDeCr(names.at(72)), QStringLiteral("Korporation Buochs-Ennerberg"));
  // The last of the 74 clients, position 73, reached from the end of the list.
  EXPECT_EQ(core::fnEnDeCr(names.back()), QStringLiteral("Jodlerklub Bürgenstock"));
  // The returns of 2013, a Geneva, a Graubünden, a Solothurn, a Lucerne, a Basel-Stadt, a
  // Zurich, a Schaffhausen, a Zug, a Basel-Landschaft, a Ticino, a Bern, an Obwalden, a Jura,
  // a Uri, a Fribourg, a Glarus, a Thurgau, a Schwyz, an Appenzell Ausserrhoden, a Neuchâtel,
  // a Valais and a Nidwalden one, which the carry-over offers.
  const auto lastYear = select(kBrowserList, {2, 2013});
  // Language 2 is enough here, as the loop above has already tried the joins in the three
  // languages. The rows are read by position below, so the count comes first and stops the test if
  // it differs.
  ASSERT_EQ(lastYear.rows.size(), 22u);
  EXPECT_EQ(lastYear.rows.at(0).at(0).toInt(), 7);
  // From here on each return is checked by id and canton. The rows come in order of the id, so a
  // further return of 2013 moves the positions behind it.
  EXPECT_EQ(lastYear.rows.at(1).at(0).toInt(), 16);
  EXPECT_EQ(lastYear.rows.at(1).at(2).toString(), QStringLiteral("GR"));
  EXPECT_EQ(lastYear.rows.at(2).at(0).toInt(), 17);
  EXPECT_EQ(lastYear.rows.at(2).at(2).toString(), QStringLiteral("SO"));
  EXPECT_EQ(lastYear.rows.at(3).at(0).toInt(), 19);
  EXPECT_EQ(lastYear.rows.at(3).at(2).toString(), QStringLiteral("LU"));
  EXPECT_EQ(lastYear.rows.at(4).at(0).toInt(), 23);
  EXPECT_EQ(lastYear.rows.at(4).at(2).toString(), QStringLiteral("BS"));
  EXPECT_EQ(lastYear.rows.at(5).at(0).toInt(), 27);
  EXPECT_EQ(lastYear.rows.at(5).at(2).toString(), QStringLiteral("ZH"));
  EXPECT_EQ(lastYear.rows.at(6).at(0).toInt(), 31);
  EXPECT_EQ(lastYear.rows.at(6).at(2).toString(), QStringLiteral("SH"));
  EXPECT_EQ(lastYear.rows.at(7).at(0).toInt(), 32);
  EXPECT_EQ(lastYear.rows.at(7).at(2).toString(), QStringLiteral("ZG"));
  EXPECT_EQ(lastYear.rows.at(8).at(0).toInt(), 36);
  EXPECT_EQ(lastYear.rows.at(8).at(2).toString(), QStringLiteral("BL"));
  EXPECT_EQ(lastYear.rows.at(9).at(0).toInt(), 38);
  EXPECT_EQ(lastYear.rows.at(9).at(2).toString(), QStringLiteral("TI"));
  EXPECT_EQ(lastYear.rows.at(10).at(0).toInt(), 40);
  EXPECT_EQ(lastYear.rows.at(10).at(2).toString(), QStringLiteral("BE"));
  EXPECT_EQ(lastYear.rows.at(11).at(0).toInt(), 42);
  EXPECT_EQ(lastYear.rows.at(11).at(2).toString(), QStringLiteral("OW"));
  EXPECT_EQ(lastYear.rows.at(12).at(0).toInt(), 44);
  EXPECT_EQ(lastYear.rows.at(12).at(2).toString(), QStringLiteral("JU"));
  EXPECT_EQ(lastYear.rows.at(13).at(0).toInt(), 46);
  EXPECT_EQ(lastYear.rows.at(13).at(2).toString(), QStringLiteral("UR"));
  EXPECT_EQ(lastYear.rows.at(14).at(0).toInt(), 50);
  EXPECT_EQ(lastYear.rows.at(14).at(2).toString(), QStringLiteral("FR"));
  EXPECT_EQ(lastYear.rows.at(15).at(0).toInt(), 56);
  EXPECT_EQ(lastYear.rows.at(15).at(2).toString(), QStringLiteral("GL"));
  EXPECT_EQ(lastYear.rows.at(16).at(0).toInt(), 62);
  EXPECT_EQ(lastYear.rows.at(16).at(2).toString(), QStringLiteral("TG"));
  EXPECT_EQ(lastYear.rows.at(17).at(0).toInt(), 65);
  EXPECT_EQ(lastYear.rows.at(17).at(2).toString(), QStringLiteral("SZ"));
  EXPECT_EQ(lastYear.rows.at(18).at(0).toInt(), 68);
  EXPECT_EQ(lastYear.rows.at(18).at(2).toString(), QStringLiteral("AR"));
  EXPECT_EQ(lastYear.rows.at(19).at(0).toInt(), 71);
  EXPECT_EQ(lastYear.rows.at(19).at(2).toString(), QStringLiteral("NE"));
  EXPECT_EQ(lastYear.rows.at(20).at(0).toInt(), 74);
  EXPECT_EQ(lastYear.rows.at(20).at(2).toString(), QStringLiteral("VS"));
  // This id lies far above the others, which end at 77, and so sorts last although its canton's
  // returns of 2014 have lower numbers.
  EXPECT_EQ(lastYear.rows.at(21).at(0).toInt(), 1075);
  EXPECT_EQ(lastYear.rows.at(21).at(2).toString(), QStringLiteral("NW"));
}

// Other tests and queries use these keys as bare numbers, so what is checked here is the numbering
// as well as the presence of the rows.
TEST_F(DemoDataFolder, HoldsTheReferenceRowsTheProgramNeeds) {
  // The 26 Swiss cantons and Liechtenstein.
  EXPECT_EQ(column(QStringLiteral("SELECT KantonBez FROM Kanton ORDER BY KantonID")).size(), 27);
  QStringList cantons;
  // Read by rowid, the order in which SQLite keeps the table, rather than by a sorted column. The
  // expected order isn't alphabetical throughout (SH stands before SG, and FL comes last), so
  // sorting the seeds by code would break it.
  for (const auto& code : column(QStringLiteral("SELECT KantonBez FROM Kanton ORDER BY rowid")))
    cantons << code.toString();
  EXPECT_EQ(cantons.join(QLatin1Char(' ')),
            QStringLiteral("AG AI AR BE BL BS FR GE GL GR JU LU NE NW OW SH SG SO SZ TG TI UR VD VS ZG ZH FL"));
  EXPECT_EQ(column(QStringLiteral("SELECT KantonID FROM Kanton WHERE KantonBez = 'GE'")), QVariantList{8});
  // Sorted by the year and compared as a whole, so a fifth year fails here just as a missing one
  // does.
  EXPECT_EQ(column(QStringLiteral("SELECT Steuerjahr FROM Jahr ORDER BY Steuerjahr")),
            (QVariantList{2012, 2013, 2014, 2015}));
  // The same three numbers that EveryReturnIsListedAndOpensInEveryLanguage goes through. A fourth
  // language would have to be added there too.
  EXPECT_EQ(column(QStringLiteral("SELECT SpracheID FROM Sprache ORDER BY SpracheID")), (QVariantList{1, 2, 3}));
  // The mandate list import places its third client in this municipality, so the row has to exist
  // although it has no part in the multiplier checks.
  EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM VGemeinde WHERE VGmdID = 3008")), QVariantList{1});
  // Both staff tables carry the same ids. The browser query joins each of them through its own
  // column of the return, SachbeID and MandatID, and a return that names an id absent from its
  // table would drop out of the list.
  for (const char* staff : {"A_Sachbearbeiter", "A_Mandatsleiter"})
    EXPECT_EQ(column(QStringLiteral("SELECT SachbID FROM ") + QLatin1String(staff)), (QVariantList{1, 2, 3})) << staff;
  // Every municipality of the demo returns has its deadline authority of the canton.
  EXPECT_EQ(column(QStringLiteral("SELECT g.VGmdID FROM VGemeinde g JOIN FristBehoerde b ON b.FristBeID = g.FristJurID "
                                  "AND b.KantonID = 8 ORDER BY g.VGmdID")),
            (QVariantList{3101, 3102, 3103}));
  // A code counts only with its text for return type 21; one without a matching CodeBez row falls
  // out of the join and lowers the number.
  EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM CodeWertschr INNER JOIN CodeBez ON "
                                  "CodeWertschr.CodeID = CodeBez.CodeID WHERE CodeBez.STETypID = 21")),
            QVariantList{2});
}

TEST_F(DemoDataFolder, ReturnTypesAreFoundAndNeverOneApart) {
  // FindSteTypID and its relatives take no database argument and get theirs from this hook. The
  // lambda refers to the fixture, so it must not outlive the test; TearDown removes it.
  core::setReturnTypeDb([this] { return &db(); });
  // The letter is left empty here, and the type found must still be the one ending in K. The
  // result is checked by its InterneBez, not by its number, so the type ids may change without
  // touching the test.
  const auto found = core::FindSteTypID(2014, QStringLiteral("GE"), QStringLiteral("J"), 2, false, {}, false);
  EXPECT_EQ(column(QStringLiteral("SELECT InterneBez FROM SteTyp WHERE SteTypID = ?"), {found}),
            QVariantList{QStringLiteral("2014-GE---J-K")});
  // Looked up by name for the same reason. Exactly one match is required, because the value is
  // read by position next.
  const auto previous = column(QStringLiteral("SELECT SteTypID FROM SteTyp WHERE InterneBez = '2013-GE---J-K'"));
  ASSERT_EQ(previous.size(), 1);
  // Going from the type of 2013 to 2014 has to arrive at the same type as the direct search did.
  // The function works with 16-bit ids, hence the cast from the database's int; a type id has to
  // stay within 32767 to survive it.
  EXPECT_EQ(core::FindRelatedSteTypID(static_cast<std::int16_t>(previous.at(0).toInt()), 2014, {}), found);

  // The six Graubünden kinds of 2014, each found by its letter.
  const struct {
    // The last part of the type's InterneBez, also passed to FindSteTypID as the search letter.
    const char* letter;
    // The number SetJurPersTyp must give for a type with this letter.
    std::int16_t kind;
  } kinds[] = {{"K", 1}, {"V", 2}, {"L", 3}, {"R", 4}, {"A", 5}, {"O", 6}};
  // Each row is checked in two directions: letter to type id, then the id back to its name and on
  // to its kind. For V the search must find 2014-GR---J-V, and SetJurPersTyp must answer 2 for it.
  // Checking the kind alone wouldn't reveal a type taken from the wrong canton or year.
  for (const auto& k : kinds) {
    const auto gr = core::FindSteTypID(2014, QStringLiteral("GR"), QStringLiteral("J"), 1, false, QLatin1String(k.letter), false);
    EXPECT_EQ(column(QStringLiteral("SELECT InterneBez FROM SteTyp WHERE SteTypID = ?"), {gr}),
              QVariantList{QStringLiteral("2014-GR---J-") + QLatin1String(k.letter)});
    EXPECT_EQ(core::SetJurPersTyp(gr), k.kind) << k.letter;
  }
  // The four Solothurn kinds of 2014.
  for (const auto& k : {kinds[0], kinds[1], kinds[2], kinds[3]}) {
    // Solothurn shares the first four rows of the table, K, V, L and R, so a letter must mean the
    // same kind here as in Graubünden. Its name in the comparison is built with SO, which shows
    // that the search kept to the canton.
    const auto so = core::FindSteTypID(2014, QStringLiteral("SO"), QStringLiteral("J"), 1, false, QLatin1String(k.letter), false);
    EXPECT_EQ(column(QStringLiteral("SELECT InterneBez FROM SteTyp WHERE SteTypID = ?"), {so}),
              QVariantList{QStringLiteral("2014-SO---J-") + QLatin1String(k.letter)});
    EXPECT_EQ(core::SetJurPersTyp(so), k.kind) << k.letter;
  }
  // The four Lucerne kinds of 2014.
  for (const auto& k : {kinds[0], kinds[1], kinds[2], kinds[3]}) {
    // The same four letters again, with LU in the expected name.
    const auto lu = core::FindSteTypID(2014, QStringLiteral("LU"), QStringLiteral("J"), 1, false, QLatin1String(k.letter), false);
    EXPECT_EQ(column(QStringLiteral("SELECT InterneBez FROM SteTyp WHERE SteTypID = ?"), {lu}),
              QVariantList{QStringLiteral("2014-LU---J-") + QLatin1String(k.letter)});
    EXPECT_EQ(core::SetJurPersTyp(lu), k.kind) << k.letter;
  }
  // The two Liechtenstein kinds of 2014.
  for (const auto& k : {kinds[0], kinds[1]}) {
    // Just K and V are looked for here; the remaining letters of the table aren't tried for this
    // canton code.
    const auto fl = core::FindSteTypID(2014, QStringLiteral("FL"), QStringLiteral("J"), 1, false, QLatin1String(k.letter), false);
    EXPECT_EQ(column(QStringLiteral("SELECT InterneBez FROM SteTyp WHERE SteTypID = ?"), {fl}),
              QVariantList{QStringLiteral("2014-FL---J-") + QLatin1String(k.letter)});
    EXPECT_EQ(core::SetJurPersTyp(fl), k.kind) << k.letter;
  }
  // The three Basel-Stadt kinds of 2014: companies, associations and tax-exempt bodies.
  for (const auto& [letter, kind] : {std::pair{"K", 1}, std::pair{"V", 2}, std::pair{"S", 7}}) {
    // The pairs are written out because S, with kind 7, isn't in the table above, whose numbers
    // end at 6. The letter is streamed into the failure message, as the three turns share these
    // lines.
    const auto bs = core::FindSteTypID(2014, QStringLiteral("BS"), QStringLiteral("J"), 1, false, QLatin1String(letter), false);
    EXPECT_EQ(column(QStringLiteral("SELECT InterneBez FROM SteTyp WHERE SteTypID = ?"), {bs}),
              QVariantList{QStringLiteral("2014-BS---J-") + QLatin1String(letter)});
    EXPECT_EQ(core::SetJurPersTyp(bs), kind) << letter;
  }

  // The two Zurich kinds of 2014: companies and associations.
  for (const auto& [letter, kind] : {std::pair{"K", 1}, std::pair{"V", 2}}) {
    // The kinds K and V have the same numbers as in the table.
    const auto zh = core::FindSteTypID(2014, QStringLiteral("ZH"), QStringLiteral("J"), 1, false, QLatin1String(letter), false);
    EXPECT_EQ(column(QStringLiteral("SELECT InterneBez FROM SteTyp WHERE SteTypID = ?"), {zh}),
              QVariantList{QStringLiteral("2014-ZH---J-") + QLatin1String(letter)});
    EXPECT_EQ(core::SetJurPersTyp(zh), kind) << letter;
  }

  // The three Schaffhausen kinds of 2014: companies, associations and partnerships.
  for (const auto& [letter, kind] : {std::pair{"K", 1}, std::pair{"V", 2}, std::pair{"L", 3}}) {
    // L stands for kind 3 here too, so the three pairs match the first three rows of the table.
    const auto sh = core::FindSteTypID(2014, QStringLiteral("SH"), QStringLiteral("J"), 1, false, QLatin1String(letter), false);
    EXPECT_EQ(column(QStringLiteral("SELECT InterneBez FROM SteTyp WHERE SteTypID = ?"), {sh}),
              QVariantList{QStringLiteral("2014-SH---J-") + QLatin1String(letter)});
    EXPECT_EQ(core::SetJurPersTyp(sh), kind) << letter;
  }

  // Sorted by id, so comparing neighbours is enough to cover all pairs.
  const auto ids = column(QStringLiteral("SELECT SteTypID FROM SteTyp ORDER BY SteTypID"));
  // Fixing the number of types also keeps the loop below from passing on an empty or shortened
  // list, where it would compare little or nothing.
  ASSERT_EQ(ids.size(), 105);
  // Starts at the second id and looks back to the one before. Ids 20 and 22 would pass, 20 and 21
  // would fail, and so would the same id twice. A new type must therefore leave at least one free
  // number on either side.
  for (qsizetype i = 1; i < ids.size(); ++i) EXPECT_GE(ids.at(i).toInt() - ids.at(i - 1).toInt(), 2);
}

TEST_F(DemoDataFolder, ClientAndReturnRowsReadBackAsTheSeedsThroughTheStorageRules) {
  // The Nidwalden company's two returns (2013 and 2014) belong to one client.
  const struct {
    // The table as named in the database and in the seeds.
    const char* table;
    // Its key column, by which each seed finds its stored row.
    const char* key;
    // Tells stammFromStored by which table's rules a stored value is to be read.
    clients::StammTable stamm;
    // The expected number of seed rows; a new client or return raises it.
    std::size_t rows;
  } tables[] = {{"A_SteuerPfl", "SteuerPflID", clients::StammTable::SteuerPfl, 74},
                {"A_SteuerPflV", "SteuerPfVlID", clients::StammTable::SteuerPflV, 75}};
  for (const auto& t : tables) {
    const QString table = QLatin1String(t.table);
    // The column types come from the database that was made, not from the seeds, which hold texts
    // only.
    const auto layout = must(db().tableDef(table));
    const auto seeds = demodata::seedRows(table);
    // Checked before the loop, which would otherwise pass without comparing anything if the seeds
    // were empty.
    ASSERT_EQ(seeds.size(), t.rows);
    for (const auto& seed : seeds) {
      // SELECT * is needed so that a column's position in the result equals its position in the
      // table definition; the loop below uses one index for both.
      const auto stored = select(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") +
                                     QLatin1String(t.key) + QStringLiteral(" = ?"),
                                 {seed.value(QLatin1String(t.key))});
      // The key must find one row and no more, since the values are taken from the front row.
      ASSERT_EQ(stored.rows.size(), 1u);
      // Goes through the columns the seed sets. Other columns of the stored row aren't looked at
      // here.
      for (auto it = seed.cbegin(); it != seed.cend(); ++it) {
        // Puts table and column, such as A_SteuerPfl.NameSt, into each failure message; the value
        // alone wouldn't tell where it came from.
        SCOPED_TRACE((table + QLatin1Char('.') + it.key()).toStdString());
        // indexOf gives -1 for an unknown name, and the check below keeps that from reaching at().
        // A misspelt seed column is caught this way.
        const auto index = stored.columns.indexOf(it.key());
        ASSERT_GE(index, 0);
        // Within this loop the name hides the fixture's column() helper, so queries here have to
        // go through select().
        const auto& column = layout.columns.at(static_cast<std::size_t>(index));
        const QVariant& value = stored.rows.front().at(index);
        // Text columns get an additional look at the raw value, which must be the scrambled seed.
        // For numbers and flags just the reading back below applies.
        if (platform::isTextType(column.type)) {
          EXPECT_EQ(value.toString(), core::fnEnDeCr(it.value()));
        }
        // Runs for every type: the stored value is read by the storage rules and turned into text,
        // which must equal the seed letter for letter. A value that comes back as a flag has to be
        // seeded as True or False, since valueText gives no other spelling.
        EXPECT_EQ(valueText(clients::stammFromStored(t.stamm, column, value)), it.value());
      }
    }
  }
  // The comparison of raw texts above would also hold if fnEnDeCr returned its input unchanged.
  // This shows for one name that the stored form really differs from the plain one.
  EXPECT_NE(column(QStringLiteral("SELECT NameSt FROM A_SteuerPfl WHERE SteuerPflID = 1")),
            QVariantList{QStringLiteral("Atelier Lumen SA")});
  // A set flag is stored as -1, the value Access uses for true, so a test for 1 would miss it. The
  // third return is the only locked one. The list has one entry for each return in order of its
  // id, and a new return needs an entry at its place.
  EXPECT_EQ(column(QStringLiteral("SELECT Gesperrt FROM A_SteuerPflV ORDER BY SteuerPfVlID")),
            (QVariantList{0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Checks the tables that the test of the client and return rows leaves out: the firm's single row
// directly, the requests through the loader the program's clients code offers.
TEST_F(DemoDataFolder, FirmAndExtensionRequestsAreStoredScrambled) {
  const auto firm = select(QStringLiteral("SELECT * FROM A_Vertreter"));
  // Both the stored rows and the seeds are read at position 0 from here on, so there has to be
  // exactly one firm.
  ASSERT_EQ(firm.rows.size(), 1u);
  const auto seed = demodata::seedRows(QStringLiteral("A_Vertreter")).at(0);
  int scrambled = 0;
  for (auto it = seed.cbegin(); it != seed.cend(); ++it) {
    // The key isn't scrambled, so the check for a difference would fail on it.
    if (it.key() == QLatin1String("VertreterID")) continue;
    const QVariant& value = firm.rows.front().at(firm.columns.indexOf(it.key()));
    // Both checks are needed: the first shows that the value isn't stored in plain form, the
    // second that it can be turned back. A column kept plain, as the GUI is, would fail here if it
    // were added to the seeds.
    EXPECT_NE(value.toString(), it.value()) << it.key().toStdString();
    EXPECT_EQ(core::fnEnDeCr(value), it.value()) << it.key().toStdString();
    ++scrambled;
  }
  // Counts the columns that were compared, so the loop can't pass on an empty seed. A further
  // seeded column raises the number.
  EXPECT_EQ(scrambled, 11);

  // Each return's requests in FristID order, as seeded; the company has an approved and an
  // open one.
  const auto requests = demodata::seedRows(QStringLiteral("A_Frist"));
  for (int returnId : {1, 2, 3}) {
    // A new set for each return, so rows loaded for the one before can't count towards the next.
    core::Felder set;
    must(clients::LoadGroupRows(db(), returnId, set, QStringLiteral("A_Frist")));
    std::vector<demodata::SeedValues> expected;
    for (const auto& request : requests)
      if (request.value(QStringLiteral("SteuerPflVID")).toInt() == returnId) expected.push_back(request);
    // The rows hang as groups below the FristID field, one group for each request. The count is
    // checked first because the loop below asks for groups by key and would not notice an extra
    // one.
    ASSERT_EQ(set.Item(QStringLiteral("FristID")).Gruppen().Count(), static_cast<int>(expected.size())) << returnId;
    for (const auto& request : expected) {
      const QString key = QStringLiteral("I") + request.value(QStringLiteral("FristID"));
      // The three dates must arrive as the seeded text in plain form, so the loader has undone the
      // scrambling by then. The message names return and date, as one line checks them all.
      for (const char* date : {"Eingereicht", "AntragBis", "Bewilligt"})
        EXPECT_EQ(set.Item(QLatin1String(date)).Gruppen().Item(key).Wert,
                  core::Variant(request.value(QLatin1String(date))))
            << returnId << " " << date;
    }
  }
  // The comparison above measures the loaded rows against the seeds and would also hold if neither
  // had any for this return. The fixed number rules that out.
  EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM A_Frist WHERE SteuerPflVID = 1")), QVariantList{2});
}

// Reads the column straight from the tables, without fnEnDeCr, so a scrambled identifier wouldn't
// fit the pattern.
TEST_F(DemoDataFolder, EveryRowHasItsOwnPlainIdentifier) {
  // Exactly 32 hexadecimal digits in upper case, with neither braces nor hyphens; the anchors
  // refuse anything before or after them.
  const QRegularExpression guid(QStringLiteral("^[0-9A-F]{32}$"));
  QSet<QString> seen;
  for (const char* table :
       {"A_Sachbearbeiter", "A_Mandatsleiter", "A_Vertreter", "A_SteuerPfl", "A_SteuerPflV", "A_Frist"}) {
    for (const auto& gui : column(QStringLiteral("SELECT GUI FROM ") + QLatin1String(table))) {
      EXPECT_TRUE(guid.match(gui.toString()).hasMatch()) << table << " " << gui.toString().toStdString();
      // Collected over all six tables, so an identifier used in two tables is noticed as well as
      // one repeated within a table.
      seen.insert(gui.toString());
    }
  }
  // A set keeps equal values once, so it reaches the full 160 only if no two rows share an
  // identifier. The terms follow the order of the tables in the loop, and the last is the number
  // of deadline requests.
  EXPECT_EQ(seen.size(), 3 + 3 + 1 + 74 + 75 + 4);
}

// An existing path is refused and left exactly as it was; nothing is left beside it.
class DemoDataFolderRefusal : public testing_support::CoreFixture {
 protected:
  // Hidden entries are included, so a leftover dot file shows up. QDir sorts by name without
  // regard to case, which is why the expected lists have fiskaroJur.MDB before FiskaroPDF. A
  // folder that doesn't exist gives an empty list, just like an empty one.
  QStringList entries(const QString& folder) const {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }
  // A file that can't be opened gives empty bytes, so the result doesn't tell it from an empty
  // file.
  QByteArray bytes(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(DemoDataFolderRefusal, ASecondRunChangesNothing) {
  const QString folder = dir() + QStringLiteral("demo-data");
  // The first run has to succeed, or the refusal below could have another cause.
  ASSERT_FALSE(demodata::makeDemoDataFolder(folder));
  const QString database = folder + QStringLiteral("/fiskaroJur.MDB");
  const QByteArray before = bytes(database);
  // Taken along with the content because rewriting the same bytes would leave the content equal
  // but move the time.
  const auto modified = QFileInfo(database).lastModified();

  const auto failure = demodata::makeDemoDataFolder(folder);
  ASSERT_TRUE(failure);
  // The reason is checked too, since a failure for some other cause would also leave the folder
  // unchanged.
  EXPECT_TRUE(failure->contains(QStringLiteral("exists already")));
  EXPECT_EQ(bytes(database), before);
  EXPECT_EQ(QFileInfo(database).lastModified(), modified);
  EXPECT_EQ(entries(folder), (QStringList{QStringLiteral("Barcode"), QStringLiteral("FakturaNr.txt"), QStringLiteral("fiskaroJur.MDB"), QStringLiteral("FiskaroPDF"),
                                          QStringLiteral("Serienbrief"), QStringLiteral("Vertec_Adressen.txt"), QStringLiteral("VorlageJur")}));
  // Looks at the parent folder: a working copy or temporary folder the refused run had put beside
  // the target would appear here.
  EXPECT_EQ(entries(dir()), QStringList{QStringLiteral("demo-data")});
}

// An empty folder holds nothing that could be lost, yet it is refused like a full one, and so is a
// plain file at the path.
TEST_F(DemoDataFolderRefusal, AnEmptyFolderOrAFileIsNotReplaced) {
  ASSERT_TRUE(QDir().mkdir(dir() + QStringLiteral("empty")));
  const QString file = writeFile(QStringLiteral("file"), "mine");
  EXPECT_TRUE(demodata::makeDemoDataFolder(dir() + QStringLiteral("empty")));
  EXPECT_TRUE(demodata::makeDemoDataFolder(file));
  // An empty list would also come back if the folder had been removed; the last check of this
  // test, which lists the parent, excludes that.
  EXPECT_TRUE(entries(dir() + QStringLiteral("empty")).isEmpty());
  EXPECT_EQ(bytes(file), QByteArray("mine"));
  EXPECT_EQ(entries(dir()), (QStringList{QStringLiteral("empty"), QStringLiteral("file")}));
}

// The second argument of makeDemoDataFolder adds the form data databases. The test then reads the
// pages back in this process through the global value store, with a canton layer and a form
// database that it sets up and takes down itself.
TEST_F(DemoDataFolderRefusal, TheReturnPagesAreStoredWithTheirLinksOn) {
  const QString folder = dir() + QStringLiteral("demo-data");
  ASSERT_FALSE(demodata::makeDemoDataFolder(folder, true));
  EXPECT_TRUE(entries(folder).contains(QStringLiteral("GE")));
  // The exact list matters: a lock file left by an open database would be a third entry.
  EXPECT_EQ(entries(folder + QStringLiteral("/GE")), (QStringList{QStringLiteral("GE14J.MDB"), QStringLiteral("GE15J.MDB")}))
      << "no lock file is left";
  // The maker runs in the same process and could leave fields in the global set, which would then
  // mix with those the reading below adds.
  EXPECT_EQ(core::gFelder().Count(), 0) << "the writing leaves no state behind";

  // Read back as the program reads them.
  auto db = must(platform::Database::open(folder + QStringLiteral("/GE/GE15J.MDB")));
  // The hook refers to the local db and must be cleared before the test ends, as is done at the
  // bottom.
  core::setFormDataDatabase([&db] { return &db; });
  // Return 1 is set in the global fields before the recordsets are opened for the same number. It
  // belongs to tax year 2014, although its pages are in GE15J.MDB.
  core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(1));
  must(core::OpenFormRecordsets(db, 1));
  // The canton layer has to be in place before the pages are made, as MakeTaxForms is called on
  // it. The global takes over ownership.
  core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
  core::cantonLayer().MakeTaxForms(QStringLiteral("GHS GHA"), QStringLiteral("Déclaration d'impôt"), 0);
  // Pages follow a fixed order here: MakeTaxForms builds the page, then a read call fills the
  // value store. Reading first would find no page to fill.
  core::LesenDB(QStringLiteral("GHS GH"), QStringLiteral("AB"));
  // A reference into the global store, so it shows what the latest reading left there.
  const core::ValueArrays& main = core::valueStore().mainForm;
  for (int cell : {0, 1}) EXPECT_EQ(main.VD(0, cell), QStringLiteral("1")) << cell;
  for (int cell : {2, 7, 9, 21, 23, 33, 34}) EXPECT_EQ(main.VD(1, cell), QStringLiteral("1")) << cell;
  // Stored as the reader and the calculation leave them: every link on, the typed profit and
  // the taxable profit computed from it.
  EXPECT_EQ(main.VD(1, 8), QStringLiteral("1"));
  EXPECT_EQ(main.VN(1, 0), QStringLiteral("500000"));
  // Checks that a computed value was stored at all; the amount itself isn't fixed here.
  EXPECT_FALSE(main.VR(1, 11).isEmpty());

  // The commitments page ticks its rows from the stored codes when the reader loads it.
  core::cantonLayer().MakeTaxForms(QStringLiteral("QEA QEA"), QStringLiteral("Engagements hors bilan"), 0);
  core::cantonLayer().KantonLesen(QStringLiteral("QEA QE"), QStringLiteral("A---"));
  // The character that stands in a ticked cell; an unticked one holds an empty text.
  const QString tick(QChar(252));
  // A reference to the page texts, which each page read later fills anew. The same cell therefore
  // means something else after the next reading, and each page has to be checked before the
  // following one is loaded.
  const core::ValueArray& texts = core::valueStore().pages.VA;
  // A row has three boxes next to each other, and rows lie five cells apart: 2 to 4, 7 to 9 and 12
  // to 14. The first row has its first box ticked, the second its third and the third none, so a
  // shifted code would show.
  EXPECT_EQ(QStringList({texts(0, 2), texts(0, 3), texts(0, 4)}), QStringList({tick, "", ""}));
  EXPECT_EQ(QStringList({texts(0, 7), texts(0, 8), texts(0, 9)}), QStringList({"", "", tick}));
  EXPECT_EQ(QStringList({texts(0, 12), texts(0, 13), texts(0, 14)}), QStringList({"", "", ""}));
  EXPECT_EQ(core::valueStore().pages.VD(0, 3), "Z");

  // The participations table holds three lines, as its calculation leaves them: the third
  // names the fourth security of the list and shows its number of titles.
  core::cantonLayer().MakeTaxForms(QStringLiteral("B3L B3A"), QStringLiteral("Réductions pour participations"), 0);
  core::LesenDB(QStringLiteral("B3L B3"), QStringLiteral("A---"));
  // The three cells belong to one line of the table: the name in 13, the number of the security in
  // 14 and the titles in 12. The values sit in two stores, VA for the texts and VD for the stored
  // choice.
  EXPECT_EQ(texts(0, 13), QStringLiteral("Roche Holding bons"));
  EXPECT_EQ(core::valueStore().pages.VD(0, 14), QStringLiteral("4"));
  EXPECT_EQ(texts(0, 12), QStringLiteral("10"));
  // Five cells after the 12 of the third line, so the same column one line further on. A null
  // QString equals an empty one, so either form passes.
  EXPECT_EQ(texts(0, 17), QString()) << "the fourth line is empty";
  // The federal catalogue is put in place just for making the BBA page, and the former one is kept
  // and restored straight afterwards. The reading that follows already runs with the former one.
  auto previousFederal = core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  core::cantonLayer().MakeTaxForms(QStringLiteral("BBA BBA"), QStringLiteral("Beilagen"), 0);
  core::setFederalForms(std::move(previousFederal));
  core::LesenDB(QStringLiteral("BBA BB"), QStringLiteral("A---"));
  // The annex sheets of the Geneva return speak French and carry Lumen's own master data.
  EXPECT_EQ(texts(0, 600), QString::fromUtf8("Annexes à la déclaration d'impôt 2014"));
  // Name and address come out in plain form here, although the client table stores its texts
  // scrambled.
  EXPECT_EQ(texts(0, 601), QStringLiteral("Atelier Lumen SA, Chemin des Lunettes 4"));
  EXPECT_EQ(texts(0, 602), QStringLiteral("660.000.101")) << "the register number of the return";
  EXPECT_EQ(QStringList({texts(0, 4), texts(0, 7)}), QStringList({QString::fromUtf8("Contrat de prêt Optique Rhône SA"), "1600.00"}));
  // The order of the clean-up matters: first the recordsets that read from db, then the hook that
  // points to it, both before the local db is destroyed at the end of the test. The canton layer
  // is a global too and would otherwise stay in place for the next test.
  core::resetFormRecordsets();
  core::setFormDataDatabase({});
  core::setCantonLayer(nullptr);
}

// Neither build nor deeper exists beforehand, so two levels have to be made, not just the last.
TEST_F(DemoDataFolderRefusal, MissingParentFoldersAreMade) {
  const QString folder = dir() + QStringLiteral("build/deeper/demo-data");
  ASSERT_FALSE(demodata::makeDemoDataFolder(folder));
  // The same seven entries as with an existing parent, so the longer way changes nothing in the
  // content.
  EXPECT_EQ(entries(folder), (QStringList{QStringLiteral("Barcode"), QStringLiteral("FakturaNr.txt"), QStringLiteral("fiskaroJur.MDB"), QStringLiteral("FiskaroPDF"),
                                          QStringLiteral("Serienbrief"), QStringLiteral("Vertec_Adressen.txt"), QStringLiteral("VorlageJur")}));
  // The folder that was made on the way holds the target and nothing else.
  EXPECT_EQ(entries(dir() + QStringLiteral("build/deeper")), QStringList{QStringLiteral("demo-data")});
}

}  // namespace
