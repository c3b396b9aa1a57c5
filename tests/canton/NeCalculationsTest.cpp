// The Neuchâtel form routines on their arrays with inputs of the test: the main return's loss
// table, profit with its 360-day conversion and separate statement, participation deduction,
// capital and record; the association return's order of steps; the supplementary information;
// the hidden equity; the association rate; and the dispatcher through the layer.
#include "canton/ne/NeForms.h"
#include "tests/canton/NeuchatelFixture.h"
#include "tests/canton/SheetInputsFixture.h"
#include "tests/canton/Recorders.h"

#include "core/CantonServices.h"
#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class NeForms : public canton_testing::SheetInputsFixture<canton_testing::NeuchatelFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    in.municipality = QStringLiteral("Boudry");
    addressLine = QStringLiteral("Ligne %1");
  }
  canton::ne::NeMainReturnResult mainReturn() {
    open("GHS", "GH");
    return canton::ne::KalkHauptformularOn(main(), in);
  }
  // The report switches of the main return on, as a new return has them.
  void reportOn() {
    for (const int i : {1, 2, 150, 151}) main().VD(kB, i) = QStringLiteral("1");
  }
};

// Years −100, −50, 30 and 200: the losses, an offset of 30 then 120 and nothing left to carry;
// the second column follows the first while its years are linked.
TEST_F(NeForms, TheLossTableInTwoColumns) {
  for (const int i : {0, 1, 2, 3, 4, 5, 6, 7, 8}) main().VD(kD, i) = QStringLiteral("1");
  for (const auto& [i, v] : {std::pair{0, "-100"}, {1, "-50"}, {2, "30"}, {3, "200"}}) main().VN(kD, i) = QLatin1String(v);
  mainReturn();
  for (const int c : {0, 1}) {
    EXPECT_EQ(main().VR(kD, 2 * c), QStringLiteral("-150")) << c;
    EXPECT_EQ(main().VN(kD, 8 * c + 7), QStringLiteral("150")) << c;
    EXPECT_EQ(main().VR(kD, 2 * c + 1), QString()) << c;
  }
  // Unlinked offsets keep what was typed: −100 open after an offset of 50.
  main().VD(kD, 8).clear();
  main().VN(kD, 7) = QStringLiteral("50");
  mainReturn();
  EXPECT_EQ(main().VN(kD, 7), QStringLiteral("50"));
  EXPECT_EQ(main().VR(kD, 1), QStringLiteral("-100"));
  EXPECT_EQ(main().VN(kB, 19), QStringLiteral("-100"));
  EXPECT_EQ(main().VN(kB, 42), QString());
}

// The rate-determining profit on 360 days: without days a profit leaves the previous value, a
// loss is taken as it stands; switched off nothing changes.
TEST_F(NeForms, TheRateDeterminingProfit) {
  struct Case {
    const char* flag;
    const char* days;
    const char* profit;
    const char* expected;
  };
  for (const Case& c : {Case{"1", "180", "1000", "2000"}, Case{"1", "365", "36500", "36000"},
                        Case{"1", "0", "1000", "alt"}, Case{"1", "", "1000", "alt"}, Case{"1", "0", "-500", "-500"},
                        Case{"", "270", "1001", "1334"}, Case{"0", "180", "1000", "alt"}}) {
    main().clear();
    main().VD(kB, 1) = QLatin1String(c.flag);
    main().VD(kB, 6) = QLatin1String(c.days);
    main().VN(kB, 0) = QLatin1String(c.profit);
    main().VR(kB, 3) = QStringLiteral("alt");
    mainReturn();
    EXPECT_EQ(main().VR(kB, 3), QLatin1String(c.expected)) << c.flag << " " << c.days << " " << c.profit;
  }
}

// The switches of a separate statement: "0" takes the statement's amount whatever the profit.
TEST_F(NeForms, TheSeparateStatementReplacesTheProfit) {
  reportOn();
  main().VN(kB, 0) = QStringLiteral("50000");
  main().VD(kB, 150) = QStringLiteral("0");
  main().VD(kB, 153) = QStringLiteral("12000");
  main().VD(kB, 154) = QStringLiteral("13000");
  mainReturn();
  EXPECT_EQ(main().VN(kB, 20), QStringLiteral("50000"));
  EXPECT_EQ(main().VR(kB, 4), QStringLiteral("12000"));
  EXPECT_EQ(main().VR(kB, 8), QString());
  main().VD(kB, 151) = QStringLiteral("0");
  mainReturn();
  EXPECT_EQ(main().VR(kB, 8), QStringLiteral("13000"));
  // With the report off both taxable profits keep their values.
  main().VD(kB, 2) = QStringLiteral("0");
  main().VR(kB, 4) = QStringLiteral("7");
  mainReturn();
  EXPECT_EQ(main().VR(kB, 4), QStringLiteral("7"));
}

// Page C: the equity's sign chooses its row, the linked column follows, form CP's hidden equity
// reaches both columns and the profit feeds the next run's VN C1.
TEST_F(NeForms, TheCapitalOfPageC) {
  for (int i = 31; i <= 45; ++i) main().VD(kC, i) = QStringLiteral("1");
  for (const int i : {1, 3, 4}) main().VD(kC, i) = QStringLiteral("1");
  main().VN(kC, 0) = QStringLiteral("100000");
  main().VN(kC, 2) = QStringLiteral("150000");
  main().VN(kC, 11) = QStringLiteral("200000");
  main().VN(kB, 0) = QStringLiteral("80000");
  records[QStringLiteral("CPA0")] = QStringLiteral("25000") + kSep + QStringLiteral("900") + kSep;
  mainReturn();
  EXPECT_EQ(main().VN(kC, 18), QString());
  EXPECT_EQ(main().VN(kC, 28), QStringLiteral("50000"));
  EXPECT_EQ(main().VN(kC, 48), QStringLiteral("50000"));
  EXPECT_EQ(main().VN(kC, 31), QStringLiteral("200000"));
  EXPECT_EQ(main().VN(kC, 26), QStringLiteral("25000"));
  EXPECT_EQ(main().VN(kC, 46), QStringLiteral("25000"));
  EXPECT_EQ(main().VN(kC, 27), QStringLiteral("225000"));
  EXPECT_EQ(main().VR(kC, 3), QStringLiteral("175000"));
  EXPECT_EQ(main().VR(kC, 4), QStringLiteral("175000"));
  EXPECT_EQ(main().VN(kC, 29), QStringLiteral("175000"));
  // VN C1 is set after the totals used it: the second run sees the profit in it.
  EXPECT_EQ(main().VN(kC, 1), QStringLiteral("80000"));
  EXPECT_EQ(main().VR(kC, 0), QStringLiteral("100000"));
  mainReturn();
  EXPECT_EQ(main().VR(kC, 0), QStringLiteral("180000"));
  EXPECT_EQ(main().VN(kC, 18), QStringLiteral("30000"));
  EXPECT_EQ(main().VN(kC, 28), QString());
}

// An amount beyond the range: an error naming the field and the arrays as they were.
TEST_F(NeForms, AnOverflowLeavesTheFormsAsTheyWere) {
  reportOn();
  main().VN(kB, 0) = QStringLiteral("1000");
  main().VN(kB, 5) = QStringLiteral("1e40");
  main().VR(kB, 0) = QStringLiteral("alt");
  main().VA(kA, 0) = QStringLiteral("alt");
  try {
    mainReturn();
    ADD_FAILURE() << "no error";
  } catch (const core::Error& error) {
    EXPECT_EQ(error.description(), QStringLiteral("GHSGHBVN005: Overflow"));
  }
  EXPECT_EQ(main().VR(kB, 0), QStringLiteral("alt"));
  EXPECT_EQ(main().VA(kA, 0), QStringLiteral("alt"));
  EXPECT_EQ(main().VN(kB, 0), QStringLiteral("1000"));
  open("VJ0", "VJ");
  pages().VN(kC, 4) = QStringLiteral("1e40");
  pages().VN(kC, 0) = QStringLiteral("500");
  EXPECT_THROW(canton::ne::KalkFormVJOn(pages(), in), core::Error);
  EXPECT_EQ(pages().VR(kC, 0), QString());
}

// The association return: the open loss of page D reaches page B in the same run, the allowance
// never goes below 0 and the profit reaches its linked fields.
TEST_F(NeForms, TheAssociationReturnsOrderOfSteps) {
  open("VJ0", "VJ");
  for (const int i : {1, 2}) pages().VD(kB, i) = QStringLiteral("1");
  pages().VD(kC, 1) = QStringLiteral("1");
  pages().VD(kC, 103) = QStringLiteral("1");
  pages().VA(kD, 16) = QStringLiteral("La Chaux-de-Fonds");
  pages().VN(kD, 0) = QStringLiteral("-3000");
  pages().VN(kB, 0) = QStringLiteral("20000");
  pages().VN(kB, 7) = QStringLiteral("5000");
  pages().VN(kB, 17) = QStringLiteral("1000");
  pages().VN(kB, 20) = QStringLiteral("4000");
  pages().VN(kB, 22) = QStringLiteral("500");
  pages().VN(kC, 2) = QStringLiteral("7000");
  records[QStringLiteral("WJ00")] = QStringLiteral("x") + kSep + QStringLiteral("45000") + kSep;
  EXPECT_EQ(canton::ne::KalkFormVJOn(pages(), in), QStringLiteral("La Chaux-de-Fonds"));
  EXPECT_EQ(pages().VR(kD, 1), QStringLiteral("-3000"));
  EXPECT_EQ(pages().VN(kB, 23), QStringLiteral("-3000"));
  EXPECT_EQ(pages().VN(kB, 21), QString());
  EXPECT_EQ(pages().VR(kB, 3), QStringLiteral("15000"));
  EXPECT_EQ(pages().VR(kB, 4), QStringLiteral("11500"));
  EXPECT_EQ(pages().VN(kB, 24), QStringLiteral("11500"));
  EXPECT_EQ(pages().VN(kB, 25), QStringLiteral("11500"));
  EXPECT_EQ(pages().VN(kC, 14), QStringLiteral("45000"));
  EXPECT_EQ(pages().VN(kC, 15), QStringLiteral("45000"));
  EXPECT_EQ(pages().VN(kC, 3), QStringLiteral("7000"));
  EXPECT_EQ(pages().VR(kC, 0), QStringLiteral("52000"));
  EXPECT_EQ(pages().VR(kC, 1), QStringLiteral("52000"));
  EXPECT_EQ(pages().VN(kC, 46), QStringLiteral("52000"));
  EXPECT_EQ(pages().VA(kA, 34), QStringLiteral("Boudry"));
}

TEST_F(NeForms, TheSupplementaryInformation) {
  open("AR0", "AR");
  master = {{"NameSt", "Horlogerie"}, {"VornameSt", "SA"}};
  pages().VN(kA, 12) = QStringLiteral("200");
  pages().VN(kA, 13) = QStringLiteral("50");
  pages().VA(kB, 28) = QStringLiteral("12");
  for (int i = 0; i <= 9; ++i) pages().VN(kC, i) = QString::number(i + 1);
  for (int i = 0; i <= 9; ++i) pages().VN(kD, i) = QString::number(10 * (i + 1));
  canton::ne::KalkFormAROn(pages(), in);
  EXPECT_EQ(pages().VA(kA, 0), QStringLiteral("Horlogerie SA"));
  EXPECT_EQ(pages().VR(kA, 1), QStringLiteral("150"));
  EXPECT_EQ(pages().VR(kA, 2), QStringLiteral("75.000"));
  EXPECT_EQ(pages().VA(kB, 27), QStringLiteral("14"));
  EXPECT_EQ(pages().VA(kB, 28), QStringLiteral("12"));
  EXPECT_EQ(pages().VR(kC, 0), QStringLiteral("3"));
  EXPECT_EQ(pages().VR(kC, 4), QStringLiteral("19"));
  EXPECT_EQ(pages().VR(kC, 5), QStringLiteral("25"));
  EXPECT_EQ(pages().VR(kC, 6), QStringLiteral("30"));
  EXPECT_EQ(pages().VR(kC, 7), QStringLiteral("55"));
  EXPECT_EQ(pages().VR(kD, 0), QStringLiteral("70"));
  EXPECT_EQ(pages().VR(kD, 5), QStringLiteral("150"));
  EXPECT_EQ(pages().VR(kD, 7), QStringLiteral("550"));
  // Without a base the percentage keeps its previous value.
  pages().VN(kA, 12).clear();
  pages().VR(kA, 2) = QStringLiteral("12.500");
  canton::ne::KalkFormAROn(pages(), in);
  EXPECT_EQ(pages().VR(kA, 2), QStringLiteral("12.500"));
}

// The hidden equity: each asset's debt share by its rate, the excess debt limited by the debt
// typed, the interest at 3.75 % while linked; a negative excess gives no hidden equity.
TEST_F(NeForms, TheHiddenEquity) {
  open("CP0", "CP");
  for (const int i : {1, 2, 3}) pages().VD(kA, i) = QStringLiteral("1");
  pages().VN(kA, 0) = QStringLiteral("10000");
  pages().VN(kA, 10) = QStringLiteral("100000");
  pages().VN(kA, 14) = QStringLiteral("200000");
  pages().VN(kA, 30) = QStringLiteral("999");
  pages().VN(kA, 34) = QStringLiteral("300000");
  pages().VN(kA, 35) = QStringLiteral("150000");
  pages().VN(kA, 36) = QStringLiteral("9000");
  pages().VN(kA, 38) = QStringLiteral("10000");
  canton::ne::KalkFormCPOn(pages(), in);
  EXPECT_EQ(pages().VN(kA, 1), QStringLiteral("10000"));
  EXPECT_EQ(pages().VN(kA, 11), QStringLiteral("90000"));
  EXPECT_EQ(pages().VN(kA, 15), QStringLiteral("120000"));
  EXPECT_EQ(pages().VN(kA, 31), QString());
  EXPECT_EQ(pages().VR(kA, 0), QStringLiteral("310999"));
  EXPECT_EQ(pages().VR(kA, 1), QStringLiteral("220000"));
  // Excess 450,000 − 220,000, limited to the 150,000 typed.
  EXPECT_EQ(pages().VR(kA, 2), QStringLiteral("150000"));
  EXPECT_EQ(pages().VN(kA, 37), QStringLiteral("150000"));
  EXPECT_EQ(pages().VN(kA, 40), QStringLiteral("3.75"));
  EXPECT_EQ(pages().VR(kA, 3), QStringLiteral("-141000"));
  EXPECT_EQ(pages().VR(kA, 4), QStringLiteral("15288"));

  pages().VN(kA, 34) = QStringLiteral("10000");
  pages().VN(kA, 35) = QStringLiteral("20000");
  canton::ne::KalkFormCPOn(pages(), in);
  EXPECT_EQ(pages().VR(kA, 2), QString());
  EXPECT_EQ(pages().VN(kA, 37), QString());
}

TEST(NeAssociationRate, ByYearAndAmount) {
  struct Case {
    std::int16_t year;
    std::int64_t amount;
    double rate;
  };
  for (const Case& c : {Case{2015, 10000, 0.06}, Case{2015, 40000, 0.07}, Case{2015, 100000, 0.07},
                        Case{2015, 0, 0}, Case{2015, -5000, 0}, Case{2015, 5000, 0.06},
                        Case{2014, 40000, (600 + 2600) / 40000.0}, Case{2016, 100000, 0.06},
                        Case{2017, 100000, 0.05}, Case{2013, 100000, 0}, Case{2018, 100000, 0}})
    EXPECT_NEAR(canton::ne::SteuersatzVerein(core::Currency::fromInt(c.amount), c.year), c.rate, 1e-12)
        << c.year << " " << c.amount;
}

class NeDispatcher : public canton_testing::NeuchatelFixture {
 protected:
  void SetUp() override {
    NeuchatelFixture::SetUp();
    services = &canton_testing::install<canton_testing::RecordingServices>(core::setCantonServices);
    federal = &canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
    core::resetValueStore();
    core::gTaxForm().Name = QStringLiteral("CP");
    core::gTaxForm().DBField = QStringLiteral("CP0");
    core::gTaxForm().FormStyle = 0;
  }
  void kalk(const QString& code, bool noRedraw) { core::cantonLayer().KantonKalk(false, true, noRedraw, code); }

  canton_testing::RecordingServices* services = nullptr;
  canton_testing::RecordingFederalForms* federal = nullptr;
};

TEST_F(NeDispatcher, CodesReachTheirRoutinesAndErrorsAreShownAndRedrawn) {
  core::valueStore().pages.VN(kA, 0) = QStringLiteral("4000");
  kalk(QString(), false);
  EXPECT_EQ(core::valueStore().pages.VN(kA, 1), QStringLiteral("4000"));
  EXPECT_EQ(services->calls, QStringList{"RefreshOpenPage(1,0)"});
  services->calls.clear();

  kalk(QStringLiteral("WK"), true);
  EXPECT_EQ(federal->calls, QStringList{"CalcFederalForm(WK)"});
  EXPECT_TRUE(services->calls.isEmpty());
  // Not the federal forms: the four own routines.
  for (const char* code : {"GH", "AR", "CP", "VJ"}) kalk(QLatin1String(code), true);
  EXPECT_EQ(federal->calls, QStringList{"CalcFederalForm(WK)"});
  EXPECT_TRUE(dialogs().systemBoxes.empty());

  core::gProjekt().Zwischen_Jahr = true;
  core::valueStore().pages.VN(kA, 2) = QStringLiteral("1e40");
  kalk(QString(), true);
  ASSERT_EQ(dialogs().systemBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().systemBoxes[0].text.contains(QStringLiteral("Overflow")));
  EXPECT_EQ(services->calls, QStringList{"RefreshOpenPage(1,0)"});
  EXPECT_TRUE(static_cast<canton::ne::NeCantonLayer&>(core::cantonLayer()).gZwischenJahr);
}

// The main return's results reach the program only when it computed; the participation form
// takes the federal column's profit, not the canton's.
TEST_F(NeDispatcher, TheMainReturnsResultsAreKeptOnSuccessOnly) {
  core::ValueStore& store = core::valueStore();
  for (const int i : {1, 2, 150, 151}) store.mainForm.VD(kB, i) = QStringLiteral("1");
  store.mainForm.VN(kB, 0) = QStringLiteral("64000");
  store.mainForm.VN(kB, 23) = QStringLiteral("66000");
  store.mainForm.VA(kD, 10) = QStringLiteral("Le Locle");
  core::cantonLayer().KalkHauptformular();
  EXPECT_EQ(store.mainForm.VR(kB, 8), QStringLiteral("66000"));
  EXPECT_EQ(core::runState().gNetProfit, QStringLiteral("66000"));
  EXPECT_EQ(core::runState().gDefaultPlace, QStringLiteral("Le Locle"));
  EXPECT_TRUE(store.gUebergabeGH.startsWith(kSep + QStringLiteral("") + kSep + kSep + QStringLiteral("64000")));
  store.mainForm.VN(kB, 1) = QStringLiteral("1e40");
  store.mainForm.VA(kD, 10) = QStringLiteral("Cernier");
  EXPECT_THROW(core::cantonLayer().KalkHauptformular(), core::Error);
  EXPECT_EQ(core::runState().gDefaultPlace, QStringLiteral("Le Locle"));
  EXPECT_EQ(store.mainForm.VR(kB, 4), QStringLiteral("64000"));
}

}  // namespace
