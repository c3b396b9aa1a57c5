/*
 * Checks which routine a form code reaches in the Geneva layer, the arithmetic and header helpers
 * the routines share, and the reads of multipliers and hand-over records. The dispatcher tests
 * swap the form routines for ones that record their names, so the routing is tested without the
 * calculations. The helper tests write to the global value arrays and read the results from them.
 * The multiplier tests fill a small client database in gKundeDB and drop or rename its tables
 * between calls to show which calls still read it. MultiplierReads and HandOverReads act through
 * their lifetime, so the place where a test creates them matters.
 */
#include "DispatcherFixture.h"

#include "canton/ge/GeCalcHelpers.h"
#include "canton/ge/GeCalcInputs.h"
#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/GeMultiplier.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/SchemaClientDb.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Transaction.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The Geneva layer with every form routine recording its name; `failing` makes that routine
// raise an error.
class RecordingGeneva final : public canton_testing::RecordingLayer<canton::ge::GeCantonLayer> {
 public:
  RecordingGeneva() { message = QStringLiteral("Division par zéro"); }

  // Each override passes on its own name, as the expected call lists spell it. A routine without
  // an override would run its real calculation and leave no such entry.
  void KalkHauptformular() override { run("KalkHauptformular"); }
  void KalkWJ() override { run("KalkWJ"); }
  void KalkSJ() override { run("KalkSJ"); }
  void KalkHJ() override { run("KalkHJ"); }
  void KalkEA() override { run("KalkEA"); }
  void KalkEB() override { run("KalkEB"); }
  void KalkVE() override { run("KalkVE"); }
  void KalkQE() override { run("KalkQE"); }
  void KalkBL() override { run("KalkBL"); }
  void KalkVP() override { run("KalkVP"); }
  void KalkCA() override { run("KalkCA"); }
  void KalkTR() override { run("KalkTR"); }
  void KalkAA() override { run("KalkAA"); }
  void KalkHH() override { run("KalkHH"); }
  void KalkB2() override { run("KalkB2"); }
  void KalkB3() override { run("KalkB3"); }
  void KalkSM() override { run("KalkSM"); }
  void KalkED() override { run("KalkED"); }
  void KalkIB() override { run("KalkIB"); }
  void KalkIR() override { run("KalkIR"); }
  void KalkIF() override { run("KalkIF"); }
  void KalkBC() override { run("KalkBC"); }
  void KalkB1() override { run("KalkB1"); }
};

// The core fixture on the Geneva program folder.
class GenevaCore : public testing_support::CoreFixture {
 protected:
  // The base set-up has to come first, as geneva works on the folder that dir() gives.
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
  }
};

class GeDispatcher : public canton_testing::DispatcherFixture<GenevaCore, RecordingGeneva> {
 protected:
  // The form named here is the one the empty code is expected to reach: its entry in the table
  // below is KalkWJ.
  GeDispatcher() : DispatcherFixture("WJ") {}
};

// Some routines serve two codes, such as KalkEA for EA and VA or KalkED for EV and ED. A code
// without a routine of its own goes to CalcFederalForm, which is given the code.
TEST_F(GeDispatcher, EachCodeReachesItsRoutineAndEveryOtherTheFederalCalculation) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"GH", "KalkHauptformular"}, {"WJ", "KalkWJ"}, {"SJ", "KalkSJ"}, {"HJ", "KalkHJ"}, {"EA", "KalkEA"},
      {"VA", "KalkEA"}, {"EB", "KalkEB"}, {"VB", "KalkEB"}, {"VE", "KalkVE"}, {"QE", "KalkQE"},
      {"BL", "KalkBL"}, {"VP", "KalkVP"}, {"CA", "KalkCA"}, {"TR", "KalkTR"}, {"AA", "KalkAA"},
      {"HH", "KalkHH"}, {"VH", "KalkHH"}, {"B2", "KalkB2"}, {"B3", "KalkB3"}, {"SM", "KalkSM"},
      {"EV", "KalkED"}, {"ED", "KalkED"}, {"IB", "KalkIB"}, {"IV", "KalkIB"}, {"IR", "KalkIR"},
      {"VV", "KalkIR"}, {"IF", "KalkIF"}, {"VI", "KalkIF"}, {"BC", "KalkBC"}, {"BV", "KalkBC"},
      {"B1", "KalkB1"}, {"V1", "KalkB1"},
      {"TT", "CalcFederalForm(TT)"}, {"G2", "CalcFederalForm(G2)"}, {"DA", "CalcFederalForm(DA)"}, {"", "KalkWJ"},
  };
  expectDispatch(cases);
}

TEST_F(GeDispatcher, AnErrorIsShownAndThePageStillRedrawnUnlessTheCallerTakesIt) {
  expectAnErrorShownOnceUnlessTheCallerTakesIt("SJ", "KalkSJ");
}

TEST_F(GeDispatcher, APageOfFormStyleTwoIsComputedButNotRefreshed) {
  core::gTaxForm().FormStyle = 2;
  kalk(QStringLiteral("HH"), false);
  EXPECT_EQ(calls(), QStringList{"KalkHH"});
  core::gTaxForm().FormStyle = 1;
  kalk(QStringLiteral("HH"), false);
  // The calls add up over both runs, so KalkHH stands here twice; only the second run adds the
  // refresh.
  EXPECT_EQ(calls(), (QStringList{"KalkHH", "KalkHH", "RefreshOpenPage(1,0)"}));
}

class GeHelpers : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
    core::gFelder().Add(QStringLiteral("NameSt"), QStringLiteral("Atelier Lumen SA"));
    core::gFelder().Add(QStringLiteral("RegisterNr"), QStringLiteral("CH-660-0000001-1"));
  }
};

TEST_F(GeHelpers, AmountsCodesAndComparisons) {
  using namespace canton::ge;
  // Without decimals each operand is rounded by itself, halves away from zero, before the sum or
  // difference is formed: 10.5 - 0.4 becomes 11 - 0 = 11, and -0.5 + 0.4 becomes -1 + 0 = -1. With
  // decimals the same difference is 10.1. Text that is no number counts as zero, and a difference
  // of zero gives an empty text.
  const std::vector<std::pair<QString, const char*>> cases = {
      {KalkDifferenz(false, "10.5", "0.4"), "11"},
      {KalkDifferenz(true, "10.5", "0.4"), "10.1"},
      {KalkDifferenz(false, "x", "-2.5"), "3"},
      {KalkDifferenz(true, "0.4", "0.4"), ""},
      // Rounded on all its decimals: four would make 2.5 of it.
      {KalkDifferenz(false, "250000", "2.49997500025"), "249998"},
      {KalkSumme(false, {"", ""}), ""},
      {KalkSumme(false, {"10.5", "0.4", "x"}), "11"},
      {KalkSumme(true, {"10.5", "0.45", "x"}), "10.95"},
      {KalkSumme(false, {"-0.5", "0.4"}), "-1"},
      {ContribuableCode(" ca "), "2"},
      {ContribuableCode("CO"), "1"},
      {ContribuableCode("pa"), "3"},
      {ContribuableCode("XY"), ""},
      {LeerWennGleich(" 5 ", "5"), ""},
      {LeerWennGleich(" 5 ", "6"), " 5 "},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].first, QLatin1String(cases[i].second)) << i;
}

TEST_F(GeHelpers, HeaderFieldsNameTheTaxpayerAndThePeriod) {
  core::ValueArray& va = core::VA();
  core::ValueArray& main = core::GHVA();
  // The second argument is the page, so the call fills page 1. The two routines order their fields
  // differently: here the name comes before the number, in KopfFelderPeriode after it.
  canton::ge::KopfFelder(0, 1);
  EXPECT_EQ(va(1, 0), "Atelier Lumen SA");
  EXPECT_EQ(va(1, 1), "CH-660-0000001-1");

  main(0, 31) = QStringLiteral("01.01.2014");
  main(0, 32) = QStringLiteral("31.12.2014");
  // A blank in field 33 counts as empty, so the period is taken from fields 31 and 32.
  main(0, 33) = QStringLiteral(" ");
  canton::ge::KopfFelderPeriode(0, 0);
  EXPECT_EQ(va(0, 0), "CH-660-0000001-1");
  EXPECT_EQ(va(0, 1), "Atelier Lumen SA");
  EXPECT_EQ(va(0, 2), "01.01.2014 - 31.12.2014");
  // Once field 33 holds a date the period starts there, and its end is not borrowed from field 32:
  // the text stops after the dash.
  main(0, 33) = QStringLiteral("01.07.2014");
  canton::ge::KopfFelderPeriode(0, 0);
  EXPECT_EQ(va(0, 2), "01.07.2014 - ");
}

TEST_F(GeHelpers, TheJaFlagNeedsNoPartnershipAndNoAmounts) {
  core::ValueArrays& main = core::valueStore().mainForm;
  // The code is compared without regard to case and outer blanks, and an amount of "0.00" counts
  // as no amount. Each later step clears the field of the step before, so that one condition alone
  // withholds the flag.
  main.VA(0, 46) = QStringLiteral("Co");
  main.VN(2, 31) = QStringLiteral("0.00");
  EXPECT_EQ(canton::ge::UebergabeJAFlag(true), "JA");
  main.VA(0, 46) = QStringLiteral(" Pa ");
  EXPECT_EQ(canton::ge::UebergabeJAFlag(true), "");
  main.VA(0, 46).clear();
  main.VA(0, 20) = QStringLiteral("x");
  EXPECT_EQ(canton::ge::UebergabeJAFlag(true), "");
  main.VA(0, 20).clear();
  main.VN(2, 32) = QStringLiteral("1");
  EXPECT_EQ(canton::ge::UebergabeJAFlag(true), "");

  // The open form (VE) reads its own CVN036 and CVN037, not the main form's.
  core::ValueArrays& pages = core::valueStore().pages;
  // The main form still holds the 1 in CVN032 that has just withheld the flag, so this "JA" shows
  // that its amounts are not looked at here.
  EXPECT_EQ(canton::ge::UebergabeJAFlag(false), "JA");
  pages.VN(2, 37) = QStringLiteral("5");
  EXPECT_EQ(canton::ge::UebergabeJAFlag(false), "");
  pages.VN(2, 37).clear();
  // Text that is no number counts as zero and does not withhold the flag.
  pages.VN(2, 36) = QStringLiteral("abc");
  EXPECT_EQ(canton::ge::UebergabeJAFlag(false), "JA");
}

// A client database with three municipalities and their multipliers for 2014 (key 14).
class GeMultiplierLookup : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
    auto db = core::schema::createClientDb(dir() + QStringLiteral("fiskaroJur.MDB"), 2015);
    ASSERT_TRUE(db.ok());
    core::gKundeDB().emplace(std::move(db).value());
    run("INSERT INTO VGemeinde (VGmdID, GmdName, BFSNr) VALUES (3101, 'Valmont-sur-Rhône', 6691), "
        "(3102, 'Chêne-Vert', 6692), (3103, 'L''Abbaye', 6693), (3104, 'Sans Taux', 6694)");
    // Valmont-sur-Rhône also has a row for another year (39) and one for another type (12), so a
    // lookup that missed either condition could pick a wrong rate. Chêne-Vert has a row with NULL,
    // Sans Taux has none.
    run("INSERT INTO Fuss_VGmd (FussVGmdID, JahrID, VGmdID, FussTypID, Steuerfuss) VALUES "
        "(1, 14, 3101, 19, 40.5), (2, 13, 3101, 19, 39), (3, 14, 3101, 18, 12), (4, 14, 3102, 19, NULL), "
        "(5, 14, 3103, 19, 47.25)");
  }
  // ASSERT_TRUE leaves only this function: a failed statement is reported, but the calling test
  // goes on.
  static void run(const char* sql) { ASSERT_TRUE(core::gKundeDB()->execute(QString::fromUtf8(sql)).ok()); }
};

TEST_F(GeMultiplierLookup, FindsTheMunicipalityByNameOrNumber) {
  using canton::ge::GemeindeSteuerfuss;
  // Names match without regard to case, accents included, and to outer blanks. A row with NULL
  // gives "0", while no row gives an empty text, so the two stay distinct. With a blank name the
  // number decides: "6693.0" is read as 6693, and "x" finds nothing.
  const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
      {"", "Valmont-sur-Rhône", "40.5"},
      {"", "  valmont-sur-rhône ", "40.5"},
      {"", "CHÊNE-VERT", "0"},
      {"", "L'Abbaye", "47.25"},
      {"", "Nulle Part", ""},
      {"", "Sans Taux", ""},
      {"6691", "", "40.5"},
      {"6693.0", " ", "47.25"},
      {"x", "", ""},
  };
  for (const auto& [bfs, name, expected] : cases)
    EXPECT_EQ(GemeindeSteuerfuss(QString::fromUtf8(bfs), 19, QString::fromUtf8(name)), QString::fromUtf8(expected))
        << name;
  EXPECT_EQ(GemeindeSteuerfuss("", 18, "Valmont-sur-Rhône"), "12");
}

// The names of a calculation read together give what each lookup gives on its own, and the
// lookups then need the database no more.
TEST_F(GeMultiplierLookup, NamesReadTogetherGiveWhatEachLookupGives) {
  using canton::ge::GemeindeSteuerfuss;
  // The row with id 0 gives unknown names the rate 44, but a known municipality without a rate,
  // Sans Taux, must stay empty and not fall back to it. The second row for L'Abbaye must not
  // displace its first, 47.25.
  run("INSERT INTO Fuss_VGmd (FussVGmdID, JahrID, VGmdID, FussTypID, Steuerfuss) VALUES (9, 14, 0, 19, 44), "
      "(10, 14, 3103, 19, 50)");
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"Valmont-sur-Rhône", "40.5"}, {"  valmont-sur-rhône ", "40.5"}, {"CHÊNE-VERT", "0"},
      {"L'Abbaye", "47.25"},         {"Nulle Part", "44"},             {"Sans Taux", ""},
  };
  // Has to exist before the prefetch and outlive the lookups, since the rates read together are
  // kept for its lifetime.
  const canton::ge::MultiplierReads reads;
  QStringList names{QString(), QStringLiteral(" ")};
  for (const auto& [name, multiplier] : cases) names << QString::fromUtf8(name);
  canton::ge::prefetchMultipliers(names, 19);
  // With both tables gone a lookup that still went to the database would throw, so the results
  // below can come only from the prefetch.
  run("DROP TABLE Fuss_VGmd");
  run("DROP TABLE VGemeinde");
  for (const auto& [name, multiplier] : cases)
    EXPECT_EQ(GemeindeSteuerfuss("0", 19, QString::fromUtf8(name)), QString::fromUtf8(multiplier)) << name;
}

TEST_F(GeMultiplierLookup, NamesThatCannotBeReadTogetherAreLeftToTheLookup) {
  const canton::ge::MultiplierReads reads;
  run("ALTER TABLE Fuss_VGmd RENAME TO Fuss_Alt");
  // The prefetch fails without an error of its own, and nothing may be remembered for the name.
  // The lookup then throws while the table is missing and finds the rate in the same scope once it
  // is back.
  canton::ge::prefetchMultipliers({QStringLiteral("Chêne-Vert")}, 19);
  EXPECT_THROW(canton::ge::GemeindeSteuerfuss("0", 19, "Chêne-Vert"), core::Error);
  run("ALTER TABLE Fuss_Alt RENAME TO Fuss_VGmd");
  EXPECT_EQ(canton::ge::GemeindeSteuerfuss("0", 19, "Chêne-Vert"), "0");
}

// The lookups of a calculation read in one transaction that ends with it; inside a
// transaction of the caller they read in that one and leave it open.
TEST_F(GeMultiplierLookup, TheLookupsOfACalculationShareOneTransaction) {
  platform::Database& db = *core::gKundeDB();
  {
    const canton::ge::MultiplierReads reads;
    EXPECT_EQ(canton::ge::GemeindeSteuerfuss("", 19, "Valmont-sur-Rhône"), "40.5");
    EXPECT_TRUE(db.inTransaction());
    // A second transaction cannot begin on the same connection while the one of the lookups is
    // open.
    EXPECT_FALSE(platform::Transaction::begin(db).ok());
  }
  EXPECT_FALSE(db.inTransaction());
  // Now the caller owns the transaction. The end of the inner scope must not close it, or the
  // commit below would fail.
  auto own = platform::Transaction::begin(db);
  ASSERT_TRUE(own.ok());
  {
    const canton::ge::MultiplierReads reads;
    EXPECT_EQ(canton::ge::GemeindeSteuerfuss("6693", 19, ""), "47.25");
  }
  EXPECT_TRUE(db.inTransaction());
  EXPECT_TRUE(own->commit().ok());
}

TEST_F(GeMultiplierLookup, AnUnknownNameLooksUpIdZero) {
  // The same name gives an empty text in the tests without this row, so the 44 can come only from
  // id 0.
  run("INSERT INTO Fuss_VGmd (FussVGmdID, JahrID, VGmdID, FussTypID, Steuerfuss) VALUES (9, 14, 0, 19, 44)");
  EXPECT_EQ(canton::ge::GemeindeSteuerfuss("", 19, "Nulle Part"), "44");
}

TEST_F(GeMultiplierLookup, ADatabaseErrorEndsTheRoutine) {
  run("DROP TABLE Fuss_VGmd");
  EXPECT_THROW(canton::ge::GemeindeSteuerfuss("", 19, "Chêne-Vert"), core::Error);
  // A missing database is an error like a failed query; an empty text would pass for a
  // municipality without a rate.
  core::gKundeDB().reset();
  EXPECT_THROW(canton::ge::GemeindeSteuerfuss("", 19, "Chêne-Vert"), core::Error);
}

class GeHandOverReads : public testing_support::CoreFixture {};

// While a calculation reads records once, their items are those POD gives.
TEST_F(GeHandOverReads, ItemsAreThoseOfPOD) {
  const QString sep(QChar(0xFF));
  // Items count from 1, and the last one has no separator behind it. Leading blanks are dropped
  // and trailing ones kept, so " 12 " gives "12 ". The cases also ask for item 0, an item past the
  // end, an empty record and a group without a cached one.
  core::setCachedUebergabe(QStringLiteral("EBL"), QStringLiteral("A"),
                           QStringLiteral("  Genève") + sep + sep + QStringLiteral(" 12 ") + sep + QStringLiteral("rest"));
  core::setCachedUebergabe(QStringLiteral("EBL"), QStringLiteral("B"), QString());
  const canton::ge::GeCalcInputs in = canton::ge::currentCalcInputs();
  const std::vector<std::tuple<const char*, int, int>> cases = {
      {"EBL", 0, 0}, {"EBL", 0, 1}, {"EBL", 0, 2}, {"EBL", 0, 3}, {"EBL", 0, 4}, {"EBL", 0, 9}, {"EBL", 1, 1},
      {"EB9", 0, 1},
  };
  std::vector<QString> direct;
  // Read before HandOverReads exists, so these values come from plain reads and can serve as the
  // measure for those in its scope.
  for (const auto& [group, page, n] : cases) direct.push_back(in.item(QLatin1String(group), page, n));
  EXPECT_EQ(direct.at(1), "Genève");
  EXPECT_EQ(direct.at(3), "12 ");
  const canton::ge::HandOverReads reads;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& [group, page, n] = cases[i];
    // Asked twice, since the first call may read the record and the second be answered from what
    // was kept; both must agree.
    for (int twice = 0; twice < 2; ++twice)
      EXPECT_EQ(in.item(QLatin1String(group), page, n), direct[i]) << group << " " << page << " " << n;
  }
}

}  // namespace
