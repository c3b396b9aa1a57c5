// The Glarus main return and divisional accounts headless on their arrays: the master data of
// page A, the loss offset of page D in both columns, the profits of page B with the dialogs'
// sources and the rate-determining profit, the equity of page C one run behind page C's own
// result, the record; the deductions of the divisional accounts; and what the real layer keeps
// (an amount beyond the range and the dispatcher are checked over the table of builds).
#include "canton/gl/GlMainReturn.h"

#include "GlarusFixture.h"
#include "SheetInputsFixture.h"

#include "core/Globals.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class GlMainReturn : public canton_testing::SheetInputsFixture<testing_support::ValueStoreFixture> {
 protected:
  // The blanks around the representative's name are deliberate: page A trims them in the joined
  // line A028 but keeps them in A030. The base SetUp has to run before the inputs are filled.
  void SetUp() override {
    SheetInputsFixture::SetUp();
    master = {{"PID", "955"},         {"RegisterNr", "CH-160.3.055.055-5"}, {"VerName", " Treuhand Sernftal AG "},
              {"VerAdresse", "Landsgemeindeplatz 3"}, {"VerPLZ", "8750"}, {"VerOrt", "Ennenda"},
              {"VerTel", "055 555 57 57"}, {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}};
    in.municipality = QStringLiteral("Glarus Nord / Näfels");
  }
  canton::gl::GlMainReturnResult run() { return canton::gl::KalkHauptformularOn(arrays(), in); }
  // The links of both loss columns on, as the reader leaves a new return.
  void linkLosses() {
    // D000 to D006 tie the federal years N008 to N014 to the cantonal years N000 to N006. D008
    // ties the cantonal offset N007 to its calculation. Call this after clearing the arrays, or
    // the flags are lost again.
    for (int i = 0; i <= 8; ++i) arrays().VD(kD, i) = QStringLiteral("1");
  }
};

// The links D106 and D001 are tried on and off with the same expected head, and the text typed
// into A000 is overwritten both times.
TEST_F(GlMainReturn, PageAIsWrittenOnEveryRunWhateverTheLinks) {
  for (const char* link : {"1", "0"}) {
    SCOPED_TRACE(link);
    arrays().clear();
    arrays().VD(kA, 106) = QLatin1String(link);
    arrays().VD(kA, 1) = QLatin1String(link);
    arrays().VA(kA, 0) = QStringLiteral("typed over");
    run();
    QStringList head;
    for (const int i : {0, 1, 36, 2, 6, 18, 19, 28, 29, 30, 32, 33}) head << arrays().VA(kA, i);
    EXPECT_EQ(head, (QStringList{"Glarus Nord / Näfels", "CH-160.3.055.055-5", "955", "Adr0", "Adr4", "01.01.2014", "31.12.2014",
                                 "Treuhand Sernftal AG Landsgemeindeplatz 3", "8750 Ennenda    055 555 57 57",
                                 " Treuhand Sernftal AG ", "8750 Ennenda", "055 555 57 57"}));
  }
  // With no master data the separators remain. A filled second line has one blank after the
  // postcode and four before the telephone number; the empty one keeps just the four.
  master = {};
  run();
  EXPECT_EQ(arrays().VA(kA, 28), " ") << "no representative: one blank";
  EXPECT_EQ(arrays().VA(kA, 29), "    ") << "no representative: four blanks";
}

TEST_F(GlMainReturn, TheLossOffsetOfSevenYears) {
  struct Case {
    const char* name;
    QStringList years;     // D.N000 to N006
    const char* typed;     // D.N007 while its link is off; nullptr: linked
    QStringList results;  // R000, N007, R001
  };
  // The second case runs year by year: 100000 is open, 30000 and 50000 reduce it to 20000, the new
  // loss raises it to 40000, and of the last profit of 60000 just 40000 is used. The offsets add
  // up to 120000, equal to the losses, so R001 is empty and not "0".
  const Case cases[] = {
      {"seven empty years", {"", "", "", "", "", "", ""}, nullptr, {"", "", ""}},
      {"losses offset by the later profits, the last one only by what is open",
       {"-100000", "30000", "50000", "-20000", "60000", "", ""}, nullptr, {"-120000", "120000", ""}},
      {"a loss still open", {"-100000", "30000", "", "", "", "", ""}, nullptr, {"-100000", "30000", "-70000"}},
      {"a profit before any loss offsets nothing", {"50000", "-10000", "", "", "", "", ""}, nullptr, {"-10000", "", "-10000"}},
      {"the link off: the typed offsets count", {"-100000", "30000", "", "", "", "", ""}, "45000", {"-100000", "45000", "-55000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    arrays().clear();
    linkLosses();
    for (int i = 0; i <= 6; ++i) arrays().VN(kD, i) = c.years[i];
    if (c.typed) {
      // Switching D008 off after linkLosses keeps the typed 45000. The calculation would have put
      // the later profit of 30000 there; with the typed value 100000 - 45000 = 55000 stays open.
      arrays().VD(kD, 8) = QStringLiteral("0");
      arrays().VN(kD, 7) = QLatin1String(c.typed);
    }
    run();
    EXPECT_EQ((QStringList{arrays().VR(kD, 0), arrays().VN(kD, 7), arrays().VR(kD, 1)}), c.results);
    // The federal column follows the cantonal years and offsets the same.
    EXPECT_EQ(arrays().VN(kD, 12), c.years[4]);
    // A typed N007 replaces the cantonal offset, so the two columns are compared just where the
    // offset is calculated.
    if (!c.typed) {
      EXPECT_EQ((QStringList{arrays().VR(kD, 2), arrays().VN(kD, 15), arrays().VR(kD, 3)}), c.results);
    }
    EXPECT_EQ(arrays().VN(kB, 23), c.results[2]) << "page B takes the loss still open";
  }
  // A year of its own in the federal column, its link off.
  arrays().clear();
  // With D000 off, N008 keeps its own -20000 while N000 holds -50000. Each column then carries its
  // own open loss to page B, the federal one into N047.
  linkLosses();
  arrays().VN(kD, 0) = QStringLiteral("-50000");
  arrays().VD(kD, 0) = QStringLiteral("0");
  arrays().VN(kD, 8) = QStringLiteral("-20000");
  run();
  EXPECT_EQ(arrays().VR(kD, 1), "-50000");
  EXPECT_EQ(arrays().VR(kD, 3), "-20000");
  EXPECT_EQ(arrays().VN(kB, 47), "-20000");
}

TEST_F(GlMainReturn, TheProfitsOfPageBAndTheDialogsSources) {
  // Every scenario starts from cleared arrays, since a run writes its results back into them and
  // would leave amounts or days for the next one.
  auto setUp = [this] {
    arrays().clear();
    arrays().VN(kB, 0) = QStringLiteral("410000");
    arrays().VN(kB, 14) = QStringLiteral("180000");
    arrays().VN(kB, 22) = QStringLiteral("1000");
    arrays().VN(kB, 27) = QStringLiteral("5000");  // a federal item of its own, unlinked
    // D027 stays off so that the 5000 in N027 survives; a linked item takes the cantonal amount,
    // as N025 takes 410000 from N000.
    for (int i = 25; i <= 46; ++i) arrays().VD(kB, i) = i == 27 ? QStringLiteral("0") : QStringLiteral("1");
    for (const int i : {1, 2, 3, 150, 151}) arrays().VD(kB, i) = QStringLiteral("1");
    arrays().VN(kD, 0) = QStringLiteral("-40000");
    linkLosses();
  };
  setUp();
  run();
  EXPECT_EQ((QStringList{arrays().VN(kB, 25), arrays().VN(kB, 39), arrays().VN(kB, 46)}), (QStringList{"410000", "180000", "1000"}));
  // Cantonal: 410000 - 180000 - 1000 = 229000, less the loss of 40000 gives 189000. Federal: the
  // extra 5000 makes it 234000 and 194000.
  EXPECT_EQ((QStringList{arrays().VR(kB, 2), arrays().VR(kB, 3), arrays().VR(kB, 9), arrays().VR(kB, 10)}),
            (QStringList{"229000", "189000", "234000", "194000"}));
  EXPECT_EQ((QStringList{arrays().VN(kB, 49), arrays().VN(kB, 52)}), (QStringList{"189000", "194000"}));
  EXPECT_EQ(arrays().VD(kB, 152), "360") << "no days: a year of 360";
  EXPECT_EQ(arrays().VN(kB, 50), "189000");
  // N051 is the difference between N050 and N049. Over a full year both are 189000, and the zero
  // is written as an empty text.
  EXPECT_EQ(arrays().VN(kB, 51), "");

  // Separate statements, a short business year on the cantonal column.
  setUp();
  // A source flag of 0 takes the separate statement: D150 selects D153 for N049, and D151 selects
  // D154 for N052.
  arrays().VD(kB, 150) = QStringLiteral("0");
  arrays().VD(kB, 153) = QStringLiteral("150000");
  arrays().VD(kB, 154) = QStringLiteral("160000");
  arrays().VD(kB, 151) = QStringLiteral("0");
  arrays().VD(kB, 152) = QStringLiteral("180");
  const canton::gl::GlMainReturnResult result = run();
  // N050 scales the page's own result R003, not the statement in N049: 189000 * 360 / 180 =
  // 378000. N051 is then 378000 - 150000 = 228000.
  EXPECT_EQ((QStringList{arrays().VN(kB, 49), arrays().VN(kB, 52), arrays().VN(kB, 50), arrays().VN(kB, 51)}),
            (QStringList{"150000", "160000", "378000", "228000"}));
  EXPECT_EQ(result.federalProfit, "160000");

  // Switched off: the typed values stay.
  setUp();
  // D001, D002 and D003 are the switches themselves. While they are off, the source flags left on
  // by setUp have no effect on the four fields.
  for (const int i : {1, 2, 3}) arrays().VD(kB, i) = QStringLiteral("0");
  arrays().VN(kB, 49) = QStringLiteral("1");
  arrays().VN(kB, 50) = QStringLiteral("2");
  arrays().VN(kB, 51) = QStringLiteral("3");
  arrays().VN(kB, 52) = QStringLiteral("4");
  run();
  EXPECT_EQ((QStringList{arrays().VN(kB, 49), arrays().VN(kB, 50), arrays().VN(kB, 51), arrays().VN(kB, 52)}),
            (QStringList{"1", "2", "3", "4"}));
  EXPECT_EQ(arrays().VD(kB, 152), "") << "the days change only while their link is on";
}

// R002 is N000 less N002. A surplus goes to N034, a loss without its sign to N042; N050 and N058
// hold the same amounts sixteen places on, for the federal column. In the second case 500000 +
// 200000 = 700000 is R005, and taking off the loss of 60000 leaves 640000 in R006. In the third,
// 500000 - 600000 would be negative, so R006 stays at the 500000 of N027.
TEST_F(GlMainReturn, TheEquityOfPageC) {
  struct Case {
    const char* name;
    const char* n000;
    const char* n002;
    const char* n027;
    const char* n028;
    QStringList results;  // R002, N034, N050, N042, N058, R005, R006, R008
  };
  const Case cases[] = {
      {"a surplus of page C", "900000", "60000", "500000", "400000",
       {"840000", "840000", "840000", "", "", "1740000", "1740000", "1740000"}},
      {"a loss of page C goes to the deductions", "100000", "160000", "500000", "200000",
       {"-60000", "", "", "60000", "60000", "700000", "640000", "640000"}},
      {"never below the first item", "100000", "700000", "500000", "", {"-600000", "", "", "600000", "600000", "500000", "500000", "500000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    arrays().clear();
    arrays().VN(kC, 0) = QLatin1String(c.n000);
    arrays().VN(kC, 2) = QLatin1String(c.n002);
    arrays().VN(kC, 27) = QLatin1String(c.n027);
    arrays().VN(kC, 28) = QLatin1String(c.n028);
    // These links let the federal items follow the cantonal ones; without them R008 could not be
    // expected to equal R006.
    for (int i = 43; i <= 57; ++i) arrays().VD(kC, i) = QStringLiteral("1");
    run();
    EXPECT_EQ((QStringList{arrays().VR(kC, 2), arrays().VN(kC, 34), arrays().VN(kC, 50), arrays().VN(kC, 42), arrays().VN(kC, 58),
                           arrays().VR(kC, 5), arrays().VR(kC, 6), arrays().VR(kC, 8)}),
              c.results);
  }
}

// Page C's result reaches the taxable equity and record item 7 one run later, as each save
// computes before it stores.
TEST_F(GlMainReturn, TheTaxableEquityFollowsPageCFromTheNextRun) {
  // D001 switches the calculation of N011 on and D150 picks page C's result R006 as its source.
  // N011 is filled before R006 is renewed, so the first run finds R006 still empty.
  arrays().VD(kC, 1) = QStringLiteral("1");
  arrays().VD(kC, 150) = QStringLiteral("1");
  arrays().VN(kC, 27) = QStringLiteral("500000");
  run();
  EXPECT_EQ(arrays().VR(kC, 6), "500000");
  EXPECT_EQ(arrays().VN(kC, 11), "");
  // Nothing is changed between the two runs; the repetition alone brings the 500000 from R006 into
  // N011.
  run();
  EXPECT_EQ(arrays().VN(kC, 11), "500000");
  arrays().VN(kC, 27) = QStringLiteral("800000");
  canton::gl::GlMainReturnResult result = run();
  EXPECT_EQ(arrays().VN(kC, 11), "500000");
  // Index 6 is the seventh item. It agrees with N011 in the same run, so it lags behind a changed
  // N027 just as the field does.
  EXPECT_EQ(result.record.split(QChar(0xFF)).at(6), "500000");
  result = run();
  EXPECT_EQ(arrays().VN(kC, 11), "800000");
  EXPECT_EQ(result.record.split(QChar(0xFF)).at(6), "800000");
  // A separate statement, and switched off the typed value.
  arrays().VD(kC, 150) = QStringLiteral("0");
  // The statement in D153 is an input, not a result of the run, so it reaches N011 at once,
  // without a second run.
  arrays().VD(kC, 153) = QStringLiteral("650000");
  run();
  EXPECT_EQ(arrays().VN(kC, 11), "650000");
  arrays().VD(kC, 1) = QStringLiteral("0");
  arrays().VN(kC, 11) = QStringLiteral("1");
  run();
  EXPECT_EQ(arrays().VN(kC, 11), "1");
}

TEST_F(GlMainReturn, TheRecordRatiosAndPlace) {
  arrays().VN(kB, 0) = QStringLiteral("410000");
  arrays().VN(kB, 24) = QStringLiteral("12.5");
  arrays().VD(kB, 5) = QStringLiteral("1");
  // The key names the stored item that fills B.N048 while D005 is on; the same 7.25 then becomes
  // the third item of the record.
  items.insert(QStringLiteral("ABA/1/1"), QStringLiteral("7.25"));
  arrays().VN(kD, 24) = QStringLiteral("2500000");
  arrays().VN(kD, 25) = QStringLiteral("2100000");
  arrays().VN(kD, 27) = QStringLiteral("800000");
  arrays().VN(kD, 28) = QStringLiteral("1000000");
  arrays().VA(kD, 21) = QStringLiteral("Näfels");
  const canton::gl::GlMainReturnResult result = run();
  EXPECT_EQ(arrays().VN(kB, 48), "7.25");
  // Both percentages are measured against the first amount of their pair, with three decimals:
  // 400000 of 2500000 is 16.000, and -200000 of 800000 is -25.000.
  EXPECT_EQ((QStringList{arrays().VN(kD, 26), arrays().VN(kD, 30), arrays().VN(kD, 29), arrays().VN(kD, 31)}),
            (QStringList{"400000", "16.000", "-200000", "-25.000"}));
  const QStringList record = result.record.split(QChar(0xFF));
  // The separator after the last item makes split return a ninth, empty entry.
  ASSERT_EQ(record.size(), 9) << "eight items, each followed by the separator";
  EXPECT_EQ(record.mid(0, 4), (QStringList{"410000", "12.5", "7.25", ""}));
  EXPECT_EQ(record.at(7), "");
  EXPECT_EQ(result.place, "Näfels");
}

// The divisional accounts on the open sheet's page A.
class GlDivisionalAccounts : public canton_testing::SheetInputsFixture<testing_support::ValueStoreFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    master = {{"NameSt", "Linthboden Textil AG"}, {"PLZ", "8752"}, {"Ort", "Näfels"}, {"PID", "955"}};
    in.address = [](int) { return QString(); };
    open("SRA", "SR");
    // The profit comes from the main return's arrays, not from the open sheet's. It has to be
    // stored before a run, as the linked N004 is read from there.
    main().VR(kB, 3) = QStringLiteral("180000");
  }
  void run() { canton::gl::KalkFormSROn(pages(), in); }
};

TEST_F(GlDivisionalAccounts, TheHeadThePlaceAndTheMainReturnsProfit) {
  core::runState().gDefaultPlace = QStringLiteral("Näfels");
  pages().VD(kA, 1) = QStringLiteral("1");
  run();
  EXPECT_EQ(pages().VA(kA, 0), "Linthboden Textil AG 8752 Näfels");
  EXPECT_EQ(pages().VA(kA, 1), "955");
  EXPECT_EQ(pages().VA(kA, 3), "Näfels");
  EXPECT_EQ(n(4), "180000");
  EXPECT_EQ(r(2), "180000");
  // The default place is still set here, so the second run shows that it fills an empty field and
  // leaves "Glarus" alone.
  pages().VA(kA, 3) = QStringLiteral("Glarus");
  pages().VD(kA, 1) = QStringLiteral("0");
  n(4) = QStringLiteral("1000");
  run();
  EXPECT_EQ(pages().VA(kA, 3), "Glarus") << "a filled place stays";
  EXPECT_EQ(n(4), "1000") << "unlinked, the typed profit stays";
}

TEST_F(GlDivisionalAccounts, TheDeductionsAndResults) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, const char*>> inputs;  // numeric values
    std::vector<std::pair<int, const char*>> numeric;  // expected numeric values
    std::vector<std::pair<int, const char*>> computed;  // expected computed values
  };
  // N020 is 5 % of N018 + N019, and N015 is 20 % of R005. Rounding goes towards minus infinity:
  // 62.5 becomes 62, but -50.05 becomes -51. The turnover shares are N003 * N001 / N000 = 10000 *
  // 1 / 4 = 2500 and, with N002, 7500. In the last case 2800 less 560 leaves 2240, 10 % of -2240
  // is -224, the rest is -2016, and 2016 - 100 gives 1916.
  const Case cases[] = {
      {"5 % of 1250 rounded down", {{18, "1000"}, {19, "250"}}, {{20, "62"}}, {{9, "1188"}, {0, "-1188"}}},
      {"20 % of 999 rounded down", {{5, "999"}}, {{15, "199"}}, {{3, "999"}, {5, "999"}, {6, "800"}, {1, "-800"}, {2, "-800"}}},
      {"5 % of a loss rounded down", {{18, "-1001"}}, {{20, "-51"}}, {{9, "-950"}, {0, "950"}}},
      {"a negative result leaves R001 empty", {{5, "-5000"}}, {{15, "-1000"}}, {{6, "-4000"}, {1, ""}}},
      {"the shares of the divisions by the turnover", {{0, "4"}, {1, "1"}, {2, "3"}, {3, "10000"}, {5, "20000"}},
       {{21, "2500"}, {7, "7500"}}, {{9, "-2500"}, {0, "2500"}, {3, "12500"}}},
      {"no turnover: the shares stay as they are", {{0, ""}, {1, "1"}, {2, "3"}, {3, "10000"}, {21, "11"}, {7, "22"}},
       {{21, "11"}, {7, "22"}}, {{9, "-11"}}},
      {"the further divisions and the share of the profit", {{8, "1000"}, {9, "2000"}, {12, "-500"}, {13, "300"}, {23, "10"}, {17, "100"}},
       {{16, "-224"}, {14, "-2016"}}, {{4, "2800"}, {5, "2800"}, {6, "2240"}, {1, "-2240"}, {2, "-2240"}, {7, "2016"}, {8, "1916"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pages().clear();
    // The calculated deductions and shares need their links on, and clearing the sheet has just
    // removed them. The case without a turnover thus shows that the empty divisor, not a missing
    // link, keeps 11 and 22.
    for (int link = 2; link <= 6; ++link) pages().VD(kA, link) = QStringLiteral("1");
    for (const auto& [i, v] : c.inputs) n(i) = QLatin1String(v);
    run();
    for (const auto& [i, v] : c.numeric) EXPECT_EQ(n(i), QLatin1String(v)) << "N" << i;
    for (const auto& [i, v] : c.computed) EXPECT_EQ(r(i), QLatin1String(v)) << "R" << i;
  }
}

// The real layer keeps the main return's record, the default place and the federal profit.
class GlMainReturnLayer : public canton_testing::GlarusFixture {};

TEST_F(GlMainReturnLayer, TheRecordTheDefaultPlaceAndTheFederalProfitAreKept) {
  core::ValueArrays& main = core::valueStore().mainForm;
  // D025 is not set, so the federal amount stands on its own although N000 is empty. With the
  // switch and both sources on, it becomes the federal profit of 90000.
  main.VN(kB, 25) = QStringLiteral("90000");
  for (const int i : {1, 150, 151}) main.VD(kB, i) = QStringLiteral("1");
  main.VA(kD, 21) = QStringLiteral("Näfels");
  // A value left from before proves that the calculation replaces the record and does not append
  // to it.
  core::valueStore().gUebergabeGH = QStringLiteral("stale");
  core::gTaxForm().Name = QStringLiteral("GH");
  bool noRedraw = true;
  core::cantonLayer().KantonKalk(false, true, noRedraw, QString());
  EXPECT_EQ(core::runState().gDefaultPlace, "Näfels");
  EXPECT_EQ(core::runState().gNetProfit, "90000");
  const QStringList record = core::valueStore().gUebergabeGH.split(QChar(0xFF));
  ASSERT_EQ(record.size(), 9);
  // The sixth item carries the federal profit, the same amount the layer keeps in gNetProfit.
  EXPECT_EQ(record.at(5), "90000");
}

}  // namespace
