// The Nidwalden main return headless on its arrays: the loss table of page D in both columns,
// the two profit columns of page B with the federal column following the state one, the
// participation deduction from form AB, the capital of page C and the record of the worked
// figures; the reader's link states, an amount beyond the range shown once, and the hand-over
// writers (the capital's sign rule, the layer's record and the dispatcher are checked over the
// table of builds).
#include "canton/nw/NwMainReturn.h"

#include "NidwaldenFixture.h"
#include "Recorders.h"
#include "SheetInputsFixture.h"

#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

using canton_testing::recordItems;

class NwReturn : public canton_testing::SheetInputsFixture<testing_support::ValueStoreFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    master = {{"RegisterNr", "CH-150.3.075.075-5"}, {"PID", "975"}, {"BeginnGJahr", "01.01.2014"},
              {"EndeGJahr", "31.12.2014"}};
  }
  canton::nw::NwMainReturnResult run() { return canton::nw::KalkHauptformularOn(main(), in); }
};

// The years of a column, the rest empty; the offset follows the sums while its flag is set.
TEST_F(NwReturn, TheLossTableOffsetsProfitsAgainstTheLossesStillOpen) {
  struct Case {
    const char* name;
    std::vector<const char*> years;
    const char* losses;
    const char* offset;
    const char* open;
  };
  const Case cases[] = {
      {"a loss partly offset", {"-100", "30", "50"}, "-100", "80", "-20"},
      {"only the open rest of a profit is offset", {"-100", "30", "50", "40"}, "-100", "100", ""},
      {"a profit before the first loss offsets nothing", {"50", "-100"}, "-100", "", "-100"},
      {"two losses", {"-100", "60", "-30", "100"}, "-130", "130", ""},
      {"profits only", {"10", "20"}, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    main().clear();
    for (std::size_t j = 0; j < c.years.size(); ++j) n(kD, static_cast<int>(j)) = QLatin1String(c.years[j]);
    d(kD, 8) = QStringLiteral("1");
    run();
    EXPECT_EQ(r(kD, 0), QLatin1String(c.losses));
    EXPECT_EQ(n(kD, 7), QLatin1String(c.offset));
    EXPECT_EQ(r(kD, 2), QLatin1String(c.open));
    // The state column's open loss reaches page B.
    EXPECT_EQ(n(kB, 14), QLatin1String(c.open));
  }
}

// The right column follows the left one year by year while its flag is set; its offset field is
// computed only while D007 is set, else the typed offset counts.
TEST_F(NwReturn, TheFederalLossColumnFollowsTheStateOneWhileLinked) {
  n(kD, 0) = QStringLiteral("-100");
  n(kD, 1) = QStringLiteral("30");
  n(kD, 9) = QStringLiteral("70");
  d(kD, 0) = QStringLiteral("1");
  d(kD, 7) = QStringLiteral("0");
  n(kD, 15) = QStringLiteral("40");
  run();
  EXPECT_EQ(n(kD, 8), "-100");
  EXPECT_EQ(n(kD, 9), "70");
  EXPECT_EQ(r(kD, 1), "-100");
  EXPECT_EQ(n(kD, 15), "40");
  EXPECT_EQ(r(kD, 3), "-60");
  EXPECT_EQ(n(kB, 29), "-60");
  d(kD, 7) = QStringLiteral("1");
  run();
  EXPECT_EQ(n(kD, 15), "70");
  EXPECT_EQ(r(kD, 3), "-30");
}

TEST_F(NwReturn, TheWorkedFiguresGiveBothColumnsTheCapitalAndTheRecord) {
  for (const int i : {16, 25}) d(kB, i) = QStringLiteral("1");
  d(kB, 30) = QStringLiteral("0");
  n(kB, 0) = QStringLiteral("100000");
  n(kB, 9) = QStringLiteral("20000");
  n(kB, 35) = QStringLiteral("12.5");
  d(kC, 1) = QStringLiteral("1");
  for (int i = 25; i <= 36; ++i) d(kC, i) = QStringLiteral("1");
  n(kC, 0) = QStringLiteral("500000");
  n(kC, 3) = QStringLiteral("20000");
  n(kC, 12) = QStringLiteral("100000");
  a(kD, 9) = QStringLiteral("Stans");
  const canton::nw::NwMainReturnResult result = run();

  EXPECT_EQ((QStringList{a(kA, 0), a(kA, 1), a(kA, 2), a(kA, 6), a(kB, 0), a(kB, 1), a(kC, 6), a(kC, 7)}),
            (QStringList{"CH-150.3.075.075-5", "975", "Adr0", "Adr4", "01.01.2014", "31.12.2014", "31.12.2014", "31.12.2014"}));
  EXPECT_EQ((QStringList{n(kB, 16), n(kB, 25), r(kB, 0), r(kB, 1), r(kB, 2), r(kB, 3), r(kB, 5), r(kB, 7), r(kB, 8)}),
            (QStringList{"100000", "20000", "100000", "20000", "80000", "80000", "100000", "80000", "80000"}));
  EXPECT_EQ((QStringList{n(kC, 1), n(kC, 2), a(kC, 0), n(kC, 10), n(kC, 11), n(kC, 18), n(kC, 31), n(kC, 24)}),
            (QStringList{"100000", "600000", "20.00", "20000", "580000", "580000", "580000", ""}));
  EXPECT_EQ((QStringList{r(kC, 0), r(kC, 1), r(kC, 2), r(kC, 3)}), (QStringList{"680000", "680000", "680000", "680000"}));
  EXPECT_EQ(recordItems(result.record), (QStringList{"80000", "", "80000", "680000", "12.5"}));
  EXPECT_EQ(result.stateProfit, "80000");
  EXPECT_EQ(result.federalProfit, "80000");
  EXPECT_EQ(result.place, "Stans");
}

// The federal participation deduction follows form AB while D030 is set, and is left as typed
// otherwise.
TEST_F(NwReturn, TheFederalParticipationDeductionFollowsFormAB) {
  d(kB, 16) = QStringLiteral("1");
  n(kB, 0) = QStringLiteral("200000");
  n(kB, 30) = QStringLiteral("4.5");
  items.insert(QStringLiteral("ABA/1/2"), QStringLiteral("30000"));
  d(kB, 30) = QStringLiteral("0");
  run();
  EXPECT_EQ(n(kB, 30), "4.5");
  d(kB, 30) = QStringLiteral("1");
  run();
  EXPECT_EQ(n(kB, 30), "15.000");
  // No federal profit: empty.
  n(kB, 0).clear();
  run();
  EXPECT_EQ(n(kB, 30), "");
}

class NwLayer : public canton_testing::NidwaldenFixture {};

// The reader switches the links of a new return on: some cells when empty, some when blank; a
// cell switched off stays off.
TEST_F(NwLayer, TheReaderSwitchesTheLinksOfANewReturnOn) {
  core::ValueArrays& main = core::valueStore().mainForm;
  main.clear();
  main.VD(kB, 17) = QStringLiteral(" ");
  main.VD(kB, 36) = QStringLiteral(" ");
  main.VD(kD, 8) = QStringLiteral("0");
  core::cantonLayer().LesenHauptformular();
  for (const auto& [page, i] : std::vector<std::pair<int, int>>{
           {kA, 100}, {kB, 100}, {kB, 30}, {kB, 16}, {kB, 17}, {kB, 27}, {kB, 28}, {kB, 31}, {kB, 32}, {kB, 39},
           {kC, 1}, {kC, 25}, {kC, 30}, {kC, 32}, {kC, 36}, {kC, 40}, {kD, 0}, {kD, 7}})
    EXPECT_EQ(main.VD(page, i), "1") << page << ' ' << i;
  EXPECT_EQ(main.VD(kB, 36), " ");
  EXPECT_EQ(main.VD(kD, 8), "0");
  for (const auto& [page, i] : std::vector<std::pair<int, int>>{{kB, 29}, {kC, 31}, {kC, 37}, {kD, 9}, {kA, 0}})
    EXPECT_EQ(main.VD(page, i), "") << page << ' ' << i;
}

// An amount beyond the range: one message naming the field, the main return as it was.
TEST_F(NwLayer, AnAmountBeyondTheRangeIsShownOnceAndChangesNothing) {
  core::ValueArrays& main = core::valueStore().mainForm;
  main.clear();
  main.VD(kB, 16) = QStringLiteral("1");
  main.VN(kB, 0) = QStringLiteral("99999999999999999999");
  core::gTaxForm().Name = QStringLiteral("GH");
  bool noRedraw = true;
  core::cantonLayer().KantonKalk(false, true, noRedraw, QString());
  ASSERT_EQ(dialogs().systemBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().systemBoxes[0].text.contains(QStringLiteral("GHSGHBVN000"))) << dialogs().systemBoxes[0].text.toStdString();
  EXPECT_EQ(main.VN(kB, 16), QString());
  EXPECT_EQ(main.VR(kB, 0), QString());
  EXPECT_TRUE(core::valueStore().gUebergabeGH.isEmpty());
}

// Form 6K's writer hands its three totals over; the administrative division account hands
// nothing over; the main return and every other code go to the federal writer.
TEST_F(NwLayer, TheHandOverWriters) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  core::ValueArrays& pages = core::valueStore().pages;
  pages.clear();
  pages.VR(kA, 0) = QStringLiteral("1200");
  pages.VR(kA, 2) = QStringLiteral("30");
  core::cantonLayer().KantonWriteUebergabe(QStringLiteral("WJ"));
  EXPECT_EQ(recordItems(core::valueStore().gUebergabePages[kA]), (QStringList{"1200", "", "30"}));
  for (int p = 0; p <= 3; ++p) core::valueStore().gUebergabePages[static_cast<std::size_t>(p)].clear();
  core::cantonLayer().KantonWriteUebergabe(QStringLiteral("SR"));
  for (int p = 0; p <= 3; ++p) EXPECT_TRUE(core::valueStore().gUebergabePages[static_cast<std::size_t>(p)].isEmpty()) << p;
  EXPECT_TRUE(federal.calls.isEmpty());
  for (const char* code : {"GH", "LX", "AB"}) core::cantonLayer().KantonWriteUebergabe(QLatin1String(code));
  EXPECT_EQ(federal.calls, (QStringList{"WriteFederalForm(GH)", "WriteFederalForm(LX)", "WriteFederalForm(AB)"}));
}

}  // namespace
