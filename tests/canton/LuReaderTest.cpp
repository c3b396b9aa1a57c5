// The Lucerne reader on its real catalogue: blanks and stored switches, the schedule totals the
// main return copies, the pairs that govern a switch, the print place and date and the previous
// year's multipliers. The switches each new form gets are checked over the table of builds
// (EveryBuildReaderTest.cpp), the forms left to the federal reader over the table of readers
// (EveryBuildReaderStatesTest.cpp).
#include "BuildReturnFixture.h"

#include "canton/lu/LuCantonLayer.h"
#include "core/Currency.h"
#include "core/DbState.h"
#include "core/Felder.h"
#include "core/SchemaClientDb.h"

#include <gtest/gtest.h>

namespace {

using testing_support::must;

// An open return, the Lucerne layer and its real catalogue.
class LuReader : public canton_testing::BuildReturnFixture {
 protected:
  void SetUp() override {
    BuildReturnFixture::SetUp();
    openBuild(canton_testing::buildRow("LU"));
    catalogue({.Kapital = true});
  }
  void TearDown() override {
    core::gKundeDB().reset();
    BuildReturnFixture::TearDown();
  }
};

TEST_F(LuReader, BlankAndEmptyTestsAndStoredSwitches) {
  core::resetValueStore();
  core::ValueArray& gh = core::GHVD();
  gh(0, 1) = QStringLiteral(" ");
  gh(2, 30) = QStringLiteral(" ");
  gh(1, 7) = QStringLiteral("0");
  gh(2, 64) = QStringLiteral("2");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(gh(0, 1), "1");
  EXPECT_EQ(gh(2, 30), " ");
  EXPECT_EQ(gh(1, 7), "0");
  EXPECT_EQ(gh(2, 64), "2");
  // A blank counts as set for the empty test of the other forms too.
  core::resetValueStore();
  core::VD()(0, 3) = QStringLiteral(" ");
  core::VD()(0, 0) = QStringLiteral("0");
  store("AB", "ABA", "A---");
  read("ABA AB", "A---");
  EXPECT_EQ(core::VD()(0, 0), "0");
  EXPECT_EQ(core::VD()(0, 1), "1");
}

TEST_F(LuReader, TheMainReturnCopiesItsScheduleTotalsOnEveryLoad) {
  core::resetValueStore();
  core::GHVD()(2, 10) = QStringLiteral("1234");
  core::GHVN()(2, 10) = QStringLiteral("99");
  core::GHVN()(2, 34) = QStringLiteral("typed");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::GHVN()(2, 10), "1234");
  EXPECT_EQ(core::GHVN()(2, 34), "");
}

TEST_F(LuReader, PairRules) {
  const struct {
    const char* vn2;
    const char* vn3;
    const char* vd12;
  } cases[] = {{"", "", "1"}, {"5", "", ""}, {"", "5", ""}, {" 5", "5 ", "1"}, {"5", "6", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.vn2) + "/" + c.vn3);
    core::resetValueStore();
    core::VN()(1, 2) = QLatin1String(c.vn2);
    core::VN()(1, 3) = QLatin1String(c.vn3);
    store("VJ", "VJS", "ABCD");
    read("VJS VJ", "ABCD");
    EXPECT_EQ(core::VD()(1, 12), QLatin1String(c.vd12));
  }
  // The corporations' pair at 46/47 governs the hidden value 46 itself.
  core::resetValueStore();
  core::VN()(1, 46) = QStringLiteral("1");
  store("KG", "KGS", "ABCD");
  read("KGS KG", "ABCD");
  EXPECT_EQ(core::VD()(1, 46), "");
  EXPECT_EQ(core::VD()(1, 44), "1");
}

TEST_F(LuReader, PlaceAndDateOnlyWhilePrinting) {
  core::Projekt& p = core::gProjekt();
  p.DruckOrt = QStringLiteral("Musterort");
  p.DruckDate = QStringLiteral("15.03.2015");
  core::resetValueStore();
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::GHVA()(3, 6), "");
  p.FD = true;
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::GHVA()(3, 6), "Musterort");
  EXPECT_EQ(core::GHVA()(3, 27), "15.03.2015");
  const struct {
    const char* key;
    const char* pages;
    int page;
    int place;
    int date;  // -1: place and date joined in the place field
  } cases[] = {{"BCA BC", "A---", 0, 7, -1}, {"DA2 D2", "AB--", 0, 46, -1}, {"B6A B6", "A---", 0, 14, -1},
               {"VJS VJ", "ABCD", 3, 11, 16}, {"KGS KG", "ABCD", 3, 19, 23},  {"KLS KL", "ABCD", 3, 9, 17},
               {"A02 AA", "A---", 0, 14, 16},  {"S00 AS", "A---", 0, 17, 19},  {"BLA BL", "AB--", 1, 49, 50},
               {"AB1 AB", "A---", 0, 15, 22},  {"DVA DV", "A---", 0, 3, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    core::resetValueStore();
    // No client database here: the domicile company's multiplier is reported missing.
    if (std::string_view(c.key) == "DVA DV") dialogs().msgBoxAnswers.push_back(1);
    read(c.key, c.pages);
    if (c.date < 0) {
      EXPECT_EQ(core::VA()(c.page, c.place), "Musterort, 15.03.2015");
    } else {
      EXPECT_EQ(core::VA()(c.page, c.place), "Musterort");
      EXPECT_EQ(core::VA()(c.page, c.date), "15.03.2015");
    }
  }
}

// The client database with Lucerne's multipliers of 2014 and the return's municipality.
class LuSteuerfuss : public LuReader {
 protected:
  void SetUp() override {
    LuReader::SetUp();
    core::gKundeDB().emplace(must(core::schema::createClientDb(dir() + QStringLiteral("fiskaroJur.MDB"), 2015)));
    seed({"INSERT INTO Kanton (KantonID, KantonBez, KantonName) VALUES (3, 'LU', 'Luzern'), (4, 'ZG', 'Zug')",
          "INSERT INTO Jahr (JahrID, Steuerjahr) VALUES (7, 2013), (8, 2014), (9, 2015)"});
    core::gGemeindeFelder().Add(QStringLiteral("VGmdID"), core::Currency::fromInt(1061));
  }
  static void seed(std::initializer_list<const char*> statements) {
    for (const char* sql : statements) must(core::gKundeDB()->execute(QString::fromUtf8(sql)));
  }
  static void multipliers() {
    seed({"INSERT INTO Fuss_Kt (FussKtID, JahrID, KantonID, Steuerfuss) VALUES (1, 8, 3, 1.6), (2, 9, 3, 9), (3, 8, 4, 7)",
          "INSERT INTO Fuss_VGmd (FussVGmdID, JahrID, VGmdID, FussTypID, Steuerfuss) VALUES "
          "(1, 8, 1061, 4, 1.75), (2, 8, 1061, 8, 0.25), (3, 9, 1061, 4, 5), (4, 8, 1059, 4, 3)"});
  }
};

TEST_F(LuSteuerfuss, TheTotalOfThePreviousYear) {
  EXPECT_EQ(canton::lu::SteuerfussTotal(), " 0");
  multipliers();
  EXPECT_EQ(canton::lu::SteuerfussTotal(), " 3.6");
  read("DVA DV", "A---");
  EXPECT_EQ(canton::lu::gSteuerfussTotal(), " 3.6");
  // The church multiplier counts with two places; a text that is no number counts 0.
  seed({"UPDATE Fuss_VGmd SET Steuerfuss = 0.125 WHERE FussVGmdID = 2",
        "UPDATE Fuss_Kt SET Steuerfuss = 'abc' WHERE FussKtID = 1"});
  EXPECT_EQ(canton::lu::SteuerfussTotal(), " 1.88");
  seed({"UPDATE Fuss_VGmd SET Steuerfuss = -4 WHERE FussVGmdID = 1"});
  EXPECT_EQ(canton::lu::SteuerfussTotal(), "-3.87");
  // Another municipality without rows of its own.
  core::gGemeindeFelder().Item(1).Wert = core::Currency::fromInt(1059);
  EXPECT_EQ(canton::lu::SteuerfussTotal(), " 3");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(LuSteuerfuss, AFailingQueryIsNamedOnceAndThePageStillOpens) {
  multipliers();
  core::VD()(0, 56) = QString();
  seed({"DROP TABLE Fuss_VGmd"});
  canton::lu::gSteuerfussTotal() = QStringLiteral(" 9");
  dialogs().msgBoxAnswers.push_back(1);
  read("DVA DV", "A---");
  EXPECT_EQ(canton::lu::gSteuerfussTotal(), " 0");
  ASSERT_EQ(dialogs().msgBoxes.size(), 1U);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.contains(QStringLiteral("SteuerfussTotal")));
  EXPECT_TRUE(dialogs().msgBoxes.front().text.contains(QStringLiteral("fiskaroJur.MDB")));
  // The step's switches are set all the same.
  EXPECT_EQ(core::VD()(0, 56), "1");
}

}  // namespace
