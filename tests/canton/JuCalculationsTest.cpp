// The Jura form routines on their arrays with inputs of the test: the declaration of capital
// companies with its loss carry-forward and form 117's share; the declarations
// of corporations and associations with their allowances; the supplementary forms' totals and
// percentages; and the dispatcher through the layer.
#include "canton/ju/JuDeclarations.h"
#include "canton/ju/JuForms.h"
#include "canton/ju/JuMainReturn.h"
#include "tests/canton/JuraFixture.h"
#include "tests/canton/SheetInputsFixture.h"
#include "tests/canton/Recorders.h"

#include "core/Error.h"
#include "core/CantonServices.h"
#include "core/Globals.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class JuForms : public canton_testing::SheetInputsFixture<canton_testing::JuraFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    in.municipality = QStringLiteral("Vorbourg-les-Prés");
    addressLine = QStringLiteral("Ligne %1");
  }
  // Every hidden value of the pages "1", as a new form reads.
  static void allLinked(core::ValueArrays& v) {
    for (int page = kA; page <= kD; ++page)
      for (int i = 0; i <= 150; ++i) v.VD(page, i) = QStringLiteral("1");
  }
  canton::ju::JuMainReturnResult mainReturn() {
    open("GHS", "GH");
    return canton::ju::KalkHauptformularOn(main(), in);
  }
};

// Losses −1000, 300, 500 and 400 of the first column: the losses, an offset of 300 + 500 + 200
// and no loss left open; a second column on its own.
TEST_F(JuForms, TheLossCarryForwardOfPageC) {
  allLinked(main());
  // The second column's years do not follow the first's.
  for (int i = 45; i <= 51; ++i) main().VD(kC, i) = QStringLiteral("0");
  for (const auto& [i, v] : {std::pair{38, "-1000"}, {39, "300"}, {40, "500"}, {41, "400"}, {45, "-700"}, {46, "200"}})
    main().VN(kC, i) = QLatin1String(v);
  mainReturn();
  EXPECT_EQ(main().VR(kC, 4), QStringLiteral("-1000"));
  EXPECT_EQ(main().VN(kC, 52), QStringLiteral("1000"));
  EXPECT_EQ(main().VR(kC, 6), QString());
  EXPECT_EQ(main().VR(kC, 5), QStringLiteral("-700"));
  EXPECT_EQ(main().VN(kC, 53), QStringLiteral("200"));
  EXPECT_EQ(main().VR(kC, 7), QStringLiteral("-500"));
  // The open loss reaches page B while linked.
  EXPECT_EQ(main().VN(kB, 51), QStringLiteral("-500"));
}

// Form 117's percentage applied to the capital total of the previous run, rounded half away
// from zero; without the form the total itself.
TEST_F(JuForms, FormOneHundredSeventeensShareOfTheCapital) {
  main().VD(kC, 1) = QStringLiteral("1");
  main().VR(kC, 0) = QStringLiteral("1001");
  records[QStringLiteral("CAA0")] = QStringLiteral("50.000") + kSep;
  mainReturn();
  EXPECT_EQ(main().VN(kC, 17), QStringLiteral("501"));
  records.clear();
  main().VR(kC, 0) = QStringLiteral("1001");
  mainReturn();
  EXPECT_EQ(main().VN(kC, 17), QStringLiteral("1001"));
}

// Page B's totals: the depreciation table's total, the balance of page D, the loss still open
// and the profit into the two taxable amounts.
TEST_F(JuForms, TheProfitOfPageB) {
  allLinked(main());
  for (const int i : {17, 19, 21, 22, 43, 48}) main().VD(kB, i) = QStringLiteral("0");
  main().VN(kB, 0) = QStringLiteral("100000");
  main().VN(kB, 2) = QStringLiteral("0.5");
  main().VN(kD, 24) = QStringLiteral("9000");
  main().VN(kD, 25) = QStringLiteral("1000");
  records[QStringLiteral("AAA0")] = QStringLiteral("12000") + kSep;
  mainReturn();
  EXPECT_EQ(main().VN(kD, 30), QStringLiteral("8000"));
  EXPECT_EQ(main().VN(kB, 1), QStringLiteral("12000"));
  EXPECT_EQ(main().VN(kB, 3), QStringLiteral("8000"));
  EXPECT_EQ(main().VR(kB, 0), QStringLiteral("120001"));
  EXPECT_EQ(main().VN(kB, 56), QStringLiteral("120001"));
  EXPECT_EQ(main().VR(kB, 6), QStringLiteral("120001"));
  EXPECT_EQ(main().VN(kB, 50), QStringLiteral("120001"));
  EXPECT_EQ(main().VN(kB, 53), QString());
  // Page D: a negative balance goes to the loss field as its magnitude.
  main().VN(kD, 25) = QStringLiteral("10000");
  mainReturn();
  EXPECT_EQ(main().VN(kD, 30), QString());
  EXPECT_EQ(main().VN(kD, 31), QStringLiteral("1000"));
}

TEST_F(JuForms, TheCorporationsAllowancesAndYield) {
  open("GCS", "GC");
  struct Case {
    const char* profit;  // B.VN0 as the only profit
    const char* taxable;
  };
  for (const Case& c : {Case{"25000", "5000"}, Case{"15000", ""}}) {
    pages().clear();
    pages().VN(kB, 0) = QLatin1String(c.profit);
    EXPECT_EQ(canton::ju::KalkGCOn(pages(), in), QString());
    EXPECT_EQ(pages().VR(kB, 6), QLatin1String(c.profit));
    EXPECT_EQ(pages().VR(kB, 7), QLatin1String(c.taxable)) << c.profit;
    EXPECT_EQ(pages().VA(kB, 0), QStringLiteral("31.12.2014"));
  }
  pages().clear();
  pages().VN(kC, 0) = QStringLiteral("123456");
  pages().VD(kD, 3) = QStringLiteral("1");
  pages().VD(kD, 4) = QStringLiteral("1");
  pages().VN(kD, 9) = QStringLiteral("12000");
  pages().VA(kD, 2) = QStringLiteral("Porrentruy");
  EXPECT_EQ(canton::ju::KalkGCOn(pages(), in), QStringLiteral("Porrentruy"));
  EXPECT_EQ(pages().VR(kC, 2), QStringLiteral("73456"));
  EXPECT_EQ(pages().VN(kD, 12), QStringLiteral("1234"));
  EXPECT_EQ(pages().VN(kD, 13), QStringLiteral("9"));
  // A typed yield stays while unlinked; an empty capital share empties it while linked.
  pages().VD(kD, 4) = QStringLiteral("0");
  pages().VN(kD, 13) = QStringLiteral("7");
  canton::ju::KalkGCOn(pages(), in);
  EXPECT_EQ(pages().VN(kD, 13), QStringLiteral("7"));
  pages().VD(kD, 3) = QStringLiteral("0");
  pages().VN(kD, 12).clear();
  pages().VD(kD, 4) = QStringLiteral("1");
  canton::ju::KalkGCOn(pages(), in);
  EXPECT_EQ(pages().VN(kD, 13), QString());
}

TEST_F(JuForms, TheAssociationsAllowanceLossesAndRepresentative) {
  open("GAS", "GA");
  master = {{"VerName", "Fiduciaire"}, {"VerAdresse", "Rue 1"}, {"VerTel", "032"}, {"VerEmail", "a@b"}};
  allLinked(pages());
  pages().VN(kB, 0) = QStringLiteral("10000");
  pages().VN(kD, 0) = QStringLiteral("-500");
  pages().VN(kD, 2) = QStringLiteral("800");
  pages().VA(kD, 14) = QStringLiteral("Saignelégier");
  EXPECT_EQ(canton::ju::KalkGAOn(pages(), in), QStringLiteral("Saignelégier"));
  EXPECT_EQ(pages().VA(kA, 17), QStringLiteral("Fiduciaire Rue 1 032"));
  EXPECT_EQ(pages().VR(kD, 0), QStringLiteral("-500"));
  EXPECT_EQ(pages().VN(kD, 14), QStringLiteral("500"));
  EXPECT_EQ(pages().VR(kD, 2), QString());
  EXPECT_EQ(pages().VN(kB, 46), QString());
  // The second column follows the first while linked.
  EXPECT_EQ(pages().VN(kB, 1), QStringLiteral("10000"));
  EXPECT_EQ(pages().VR(kB, 8), QStringLiteral("-5000"));
  EXPECT_EQ(pages().VN(kB, 48), QStringLiteral("-5000"));
  EXPECT_EQ(pages().VR(kB, 9), QStringLiteral("10000"));
  EXPECT_EQ(pages().VR(kC, 3), QStringLiteral("-50000"));
}

TEST_F(JuForms, FormOneHundredSeventeensPercentages) {
  open("CAA", "CA");
  struct Case {
    const char* first;   // A.VN1, the first column's total
    const char* second;  // A.VN7, the second column's
    const char* share;   // A.VR7
  };
  for (const Case& c : {Case{"", "1", ""}, Case{"3", "1", "33.333"}, Case{"400", "100", "25.000"}}) {
    pages().clear();
    pages().VN(kA, 1) = QLatin1String(c.first);
    pages().VN(kA, 7) = QLatin1String(c.second);
    canton::ju::KalkCAOn(pages(), in);
    EXPECT_EQ(pages().VR(kA, 7), QLatin1String(c.share)) << c.first;
  }
}

// The percentages of form 119 padded to six characters; none without a base; a participation
// without a result has both results empty; the main return's profits taken in while linked.
TEST_F(JuForms, FormOneHundredNineteen) {
  open("ABA", "AB");
  struct Case {
    const char* value;  // B.VN4
    const char* base;   // B.VN35
    const char* text;   // B.VA3
  };
  for (const Case& c : {Case{"1", "40", " 2.500"}, Case{"1", "3", "33.333"}, Case{"1", "", ""}, Case{"", "40", ""}}) {
    pages().clear();
    pages().VN(kB, 4) = QLatin1String(c.value);
    pages().VN(kB, 35) = QLatin1String(c.base);
    pages().VR(kB, 0) = QStringLiteral("77");
    canton::ju::KalkABOn(pages(), in);
    EXPECT_EQ(pages().VA(kB, 3), QLatin1String(c.text)) << c.value << "/" << c.base;
    if (QLatin1String(c.base).isEmpty()) {
      EXPECT_EQ(pages().VR(kB, 0), QStringLiteral("77"));
      EXPECT_EQ(pages().VR(kB, 2), QString());
      EXPECT_EQ(pages().VR(kB, 3), QStringLiteral("77"));
    }
  }
  pages().clear();
  allLinked(pages());
  main().VR(kB, 6) = QStringLiteral("200000");
  main().VR(kB, 7) = QStringLiteral("150000");
  pages().VN(kB, 0) = QStringLiteral("100000");
  pages().VN(kB, 1) = QStringLiteral("60000");
  pages().VN(kB, 4) = QStringLiteral("150000");
  pages().VN(kB, 25) = QStringLiteral("12000");
  pages().VN(kB, 26) = QStringLiteral("2000");
  pages().VN(kB, 35) = QStringLiteral("500000");
  pages().VN(kB, 36) = QStringLiteral("20000");
  pages().VN(kB, 29) = QStringLiteral("100");
  pages().VN(kB, 30) = QStringLiteral("100");
  canton::ju::KalkABOn(pages(), in);
  EXPECT_EQ(pages().VN(kB, 2), QStringLiteral("60"));
  EXPECT_EQ(pages().VN(kB, 47), QStringLiteral("10000"));
  EXPECT_EQ(pages().VN(kB, 42), QStringLiteral("500"));
  EXPECT_EQ(pages().VR(kB, 0), QStringLiteral("6000"));
  EXPECT_EQ(pages().VR(kB, 2), QStringLiteral("3500"));
  EXPECT_EQ(pages().VR(kB, 3), QString());
  // The third participation's result is 0: both results empty.
  EXPECT_EQ(pages().VR(kB, 10), QString());
  EXPECT_EQ(pages().VR(kB, 11), QString());
  EXPECT_EQ(pages().VN(kB, 39), QStringLiteral("3500"));
  EXPECT_EQ(pages().VN(kB, 37), QStringLiteral("200000"));
  EXPECT_EQ(pages().VR(kB, 21), QStringLiteral("1.750"));
  EXPECT_EQ(pages().VR(kB, 23), QStringLiteral("2.333"));
}

TEST_F(JuForms, FormOneHundredNineteenAAndTheDepreciationTable) {
  open("INA", "IN");
  pages().VD(kA, 1) = QStringLiteral("1");
  pages().VN(kA, 1) = QStringLiteral("100");
  pages().VN(kA, 4) = QStringLiteral("-30");
  pages().VN(kA, 6) = QStringLiteral("5");
  pages().VN(kA, 7) = QStringLiteral("999");
  pages().VA(kA, 23) = QStringLiteral("1.2.14");
  pages().VA(kA, 24) = QStringLiteral("demain");
  canton::ju::KalkINOn(pages(), in);
  EXPECT_EQ(pages().VN(kA, 5), QStringLiteral("70"));
  EXPECT_EQ(pages().VN(kA, 7), QStringLiteral("75")) << "recomputed over the typed value";
  EXPECT_EQ(pages().VR(kA, 1), QStringLiteral("75"));
  EXPECT_EQ(pages().VA(kA, 14), QStringLiteral("2014"));
  EXPECT_EQ(pages().VA(kA, 23), QStringLiteral("01.02.2014"));
  EXPECT_EQ(pages().VA(kA, 24), QString());

  open("AAA", "AA");
  pages().clear();
  pages().VD(kA, 1) = QStringLiteral("1");
  pages().VD(kA, 2) = QStringLiteral("1");
  pages().VA(kA, 2) = QStringLiteral("13");
  pages().VN(kA, 11) = QStringLiteral("120000");
  pages().VN(kA, 16) = QStringLiteral("12000");
  canton::ju::KalkAAOn(pages(), in);
  EXPECT_EQ(pages().VA(kA, 0), QStringLiteral("14"));
  EXPECT_EQ(pages().VA(kA, 1), QStringLiteral("15"));
  EXPECT_EQ(pages().VA(kA, 2), QStringLiteral("13"));
  EXPECT_EQ(pages().VA(kA, 19), QStringLiteral("15"));
  EXPECT_EQ(pages().VA(kA, 31), QStringLiteral("14"));
  EXPECT_EQ(pages().VN(kA, 14), QStringLiteral("120000"));
  EXPECT_EQ(pages().VN(kA, 19), QStringLiteral("108000"));
  EXPECT_EQ(pages().VR(kA, 0), QStringLiteral("12000"));
}

TEST_F(JuForms, TheTablesOfFormsOneHundredTwentyTwoToOneHundredTwentySix) {
  open("DDA", "DD");
  pages().VN(kA, 5) = QStringLiteral("10");
  pages().VN(kA, 50) = QStringLiteral("5");
  pages().VN(kB, 0) = QStringLiteral("7");
  canton::ju::KalkDDOn(pages(), in);
  EXPECT_EQ(pages().VR(kA, 1), QStringLiteral("10"));
  EXPECT_EQ(pages().VR(kA, 12), QStringLiteral("5"));
  EXPECT_EQ(pages().VR(kA, 15), QStringLiteral("10"));
  EXPECT_EQ(pages().VR(kA, 16), QStringLiteral("5"));
  EXPECT_EQ(pages().VR(kA, 13), QStringLiteral("15"));
  EXPECT_EQ(pages().VR(kB, 13), QStringLiteral("7"));

  open("FNA", "FN");
  pages().clear();
  pages().VN(kA, 1) = QStringLiteral("100");
  pages().VN(kB, 1) = QStringLiteral("150");
  canton::ju::KalkFNOn(pages(), in);
  EXPECT_EQ(pages().VN(kB, 21), QStringLiteral("150"));
  EXPECT_EQ(pages().VR(kB, 1), QStringLiteral("-50"));

  open("PAA", "PA");
  pages().clear();
  canton::ju::KalkPAOn(pages(), in);
  for (const int i : {0, 4, 12, 13, 22}) EXPECT_EQ(pages().VR(kA, i), QString()) << i;
  for (const int i : {32, 33, 34, 55, 56, 57}) EXPECT_EQ(pages().VN(kA, i), QString()) << i;
  pages().VN(kA, 0) = QStringLiteral("100");
  pages().VN(kA, 8) = QStringLiteral("100");
  pages().VN(kA, 16) = QStringLiteral("150");
  pages().VN(kA, 23) = QStringLiteral("50");
  canton::ju::KalkPAOn(pages(), in);
  EXPECT_EQ(pages().VR(kA, 12), QStringLiteral("400"));
  EXPECT_EQ(pages().VN(kA, 32), QStringLiteral("25.000"));
  EXPECT_EQ(pages().VN(kA, 33), QStringLiteral("25.000"));
  EXPECT_EQ(pages().VN(kA, 34), QStringLiteral("50.000"));
  EXPECT_EQ(pages().VR(kA, 4), QStringLiteral("350"));
  EXPECT_EQ(pages().VA(kA, 0), QStringLiteral("Vorbourg-les-Prés"));

  open("P2A", "P2");
  pages().clear();
  pages().VN(kA, 0) = QStringLiteral("10");
  pages().VN(kA, 27) = QStringLiteral("20");
  pages().VN(kA, 45) = QStringLiteral("30");
  canton::ju::KalkP2On(pages(), in);
  EXPECT_EQ(pages().VR(kA, 12), QStringLiteral("30"));
  EXPECT_EQ(pages().VR(kA, 21), QStringLiteral("60"));
  EXPECT_EQ(pages().VN(kA, 51), QStringLiteral("100.000"));
}

// The default place goes only into an empty place field.
TEST_F(JuForms, ATypedPlaceIsKept) {
  core::runState().gDefaultPlace = QStringLiteral("Vorbourg");
  open("BRA", "BR");
  canton::ju::KalkBROn(pages(), in);
  EXPECT_EQ(pages().VA(kB, 13), QStringLiteral("Vorbourg"));
  pages().VA(kB, 13) = QStringLiteral("Delémont");
  canton::ju::KalkBROn(pages(), in);
  EXPECT_EQ(pages().VA(kB, 13), QStringLiteral("Delémont"));
}

// The dispatcher: an empty code takes the open page's; an error is shown and the page is
// refreshed also when the caller asked for no redraw, which otherwise redraws nothing.
class JuDispatcher : public canton_testing::JuraFixture {};

TEST_F(JuDispatcher, AnEmptyCodeTakesTheOpenPagesAndAnErrorIsShownAndRedrawn) {
  auto& services = canton_testing::install<canton_testing::RecordingServices>(core::setCantonServices);
  core::resetValueStore();
  core::gTaxForm().Name = QStringLiteral("GC");
  core::gTaxForm().DBField = QStringLiteral("GCS");
  core::gTaxForm().FormStyle = 0;
  core::valueStore().pages.VN(kB, 0) = QStringLiteral("25000");
  bool noRedraw = true;
  core::cantonLayer().KantonKalk(false, true, noRedraw, QString());
  EXPECT_EQ(core::valueStore().pages.VR(kB, 7), QStringLiteral("5000"));
  EXPECT_TRUE(services.calls.isEmpty());
  core::valueStore().pages.VN(kB, 2) = QStringLiteral("1e40");
  core::cantonLayer().KantonKalk(false, true, noRedraw, QString());
  EXPECT_EQ(dialogs().systemBoxes.size(), 1u);
  EXPECT_EQ(services.calls, QStringList{"RefreshOpenPage(1,0)"});
}

}  // namespace
