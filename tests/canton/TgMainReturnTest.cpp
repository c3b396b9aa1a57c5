// The Thurgau main return and the return of companies seated outside the canton headless on their
// arrays: the two rows of the loss table with the copy of row 1 into row 2, the canton and
// federal columns of page B, the capital of page C, the values of other forms' records and the
// record; GA's shorter form; a record item that is no number leaving the arrays as they were;
// and what the real layer keeps (an amount beyond the range and the dispatcher are checked over
// the table of builds).
#include "canton/tg/TgMainReturn.h"

#include "SheetInputsFixture.h"
#include "ThurgauFixture.h"

#include "core/Error.h"
#include "core/Globals.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

using canton_testing::recordItems;

// Every value of the two arrays the same.
bool same(const core::ValueArrays& a, const core::ValueArrays& b) {
  for (const auto kind : {&core::ValueArrays::VA, &core::ValueArrays::VN, &core::ValueArrays::VR, &core::ValueArrays::VD})
    for (int page = 0; page < core::kPageRows; ++page)
      if (!std::ranges::equal((a.*kind).row(page), (b.*kind).row(page))) return false;
  return true;
}

class TgReturns : public canton_testing::SheetInputsFixture<testing_support::ValueStoreFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    master = {{"VerName", "Treuhand Thurgau AG"}, {"VerVorname", "Beat"},          {"VerAdresse", "Zürcherstrasse 12"},
              {"VerPLZ", "8500"},                 {"VerOrt", "Frauenfeld"},         {"VerTel", "052 555 60 60"},
              {"BeginnGJahr", "01.01.2014"},      {"EndeGJahr", "31.12.2014"}};
  }
  canton::tg::TgReturnResult run() { return canton::tg::KalkHauptformularOn(main(), in); }
  void on(int page, std::initializer_list<int> links) {
    for (const int i : links) main().VD(page, i) = QStringLiteral("1");
  }
  // Row 1 of the loss table, 2007 to 2013.
  void losses(const QStringList& years) {
    for (int i = 0; i <= 6; ++i) main().VN(kD, i) = years[i];
  }
  // The figures of page B: profit 250000, deductions 20000, a loss of 2011 of which 20000 is
  // offset by 2012; every link and copy switch on.
  void pageB() {
    main().VN(kB, 0) = QStringLiteral("250000");
    main().VN(kB, 11) = QStringLiteral("20000");
    losses({"", "", "", "", "-50000", "20000", ""});
    on(kD, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    on(kB, {0});
    for (int i = 23; i <= 41; ++i) main().VD(kB, i) = QStringLiteral("1");
  }
  QStringList values(int page, char kind, std::initializer_list<int> indices) {
    QStringList out;
    for (const int i : indices) out << (kind == 'N' ? main().VN(page, i) : kind == 'R' ? main().VR(page, i) : main().VA(page, i));
    return out;
  }
};

TEST_F(TgReturns, TheLossTableOffsetsEachRowAndRowTwoCopiesRowOne) {
  struct Case {
    const char* name;
    QStringList years;
    QStringList row;  // R000 (losses), N007 (offset), R001 (loss left)
  };
  const Case cases[] = {
      {"a loss partly offset", {"", "", "", "", "-50000", "20000", ""}, {"-50000", "20000", "-30000"}},
      {"no losses", {"", "1000", "", "", "", "", "3000"}, {"", "", ""}},
      {"losses offset in full, a profit offsets no more than is open",
       {"-1000", "300", "500", "-200", "1000", "", ""}, {"-1200", "1200", ""}},
      {"a profit before the loss offsets nothing", {"5000", "-2000", "", "", "", "", ""}, {"-2000", "", "-2000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    main().clear();
    losses(c.years);
    on(kD, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    run();
    EXPECT_EQ(values(kD, 'R', {0}) + values(kD, 'N', {7}) + values(kD, 'R', {1}), c.row);
    EXPECT_EQ(values(kD, 'N', {8, 9, 10, 11, 12, 13, 14}), c.years) << "row 2 copies row 1";
    EXPECT_EQ(values(kD, 'R', {2}) + values(kD, 'N', {15}) + values(kD, 'R', {3}), c.row);
  }
  EXPECT_EQ(values(kD, 'A', {22, 23, 24, 25, 26, 27, 28}), (QStringList{"2007", "2008", "2009", "2010", "2011", "2012", "2013"}));

  // D008 links row 1's offset and D007 row 2's; a year whose copy switch is off keeps its own.
  main().clear();
  losses({"", "", "", "", "-50000", "20000", ""});
  on(kD, {0, 1, 2, 3, 4, 6, 7});
  main().VN(kD, 7) = QStringLiteral("5000");
  main().VN(kD, 13) = QStringLiteral("40000");
  run();
  EXPECT_EQ(values(kD, 'N', {7}) + values(kD, 'R', {1}), (QStringList{"5000", "-45000"}));
  EXPECT_EQ(values(kD, 'N', {15}) + values(kD, 'R', {3}), (QStringList{"40000", "-10000"}));
  in.year = 2016;
  run();
  EXPECT_EQ(main().VA(kD, 22), "2008");
}

TEST_F(TgReturns, PageBComputesTheCantonAndTheFederalColumn) {
  pageB();
  main().VN(kB, 16) = QStringLiteral("777");
  const canton::tg::TgReturnResult result = run();
  EXPECT_EQ(values(kB, 'R', {0, 1, 2}), (QStringList{"250000", "20000", "230000"}));
  EXPECT_EQ(values(kB, 'N', {18}) + values(kB, 'R', {3, 4}), (QStringList{"-30000", "200000", "200000"}));
  EXPECT_EQ(values(kB, 'R', {5, 6, 7}), (QStringList{"250000", "20000", "230000"}));
  EXPECT_EQ(values(kB, 'N', {40}) + values(kB, 'R', {8, 9}), (QStringList{"-30000", "200000", "200000"}));
  EXPECT_EQ(main().VN(kB, 16), "") << "emptied on every run";
  EXPECT_EQ(main().VD(kB, 152), "360");
  EXPECT_EQ(result.profit, "200000");
  EXPECT_EQ(result.federalProfit, "200000");

  // N039 and N041 copy N017 and N019; N040 has no copy rule; with the loss link off N018 and
  // N040 keep what they hold; N019 and N020 lower the canton profit, N019 also the profit base;
  // typed days stay.
  main().VN(kB, 17) = QStringLiteral("1000");
  main().VN(kB, 19) = QStringLiteral("4000");
  main().VN(kB, 20) = QStringLiteral("6000");
  main().VD(kB, 0) = QStringLiteral("0");
  main().VN(kB, 40) = QStringLiteral("-7000");
  main().VD(kB, 152) = QStringLiteral("180");
  const canton::tg::TgReturnResult second = run();
  EXPECT_EQ(values(kB, 'N', {39, 41, 40}), (QStringList{"1000", "4000", "-7000"}));
  EXPECT_EQ(values(kB, 'N', {18}) + values(kB, 'R', {1, 3, 4}), (QStringList{"-30000", "21000", "199000", "189000"}));
  EXPECT_EQ(values(kB, 'R', {6, 8, 9}), (QStringList{"21000", "222000", "218000"}));
  EXPECT_EQ(second.profit, "195000");
  EXPECT_EQ(main().VD(kB, 152), "180");
  for (const char* zero : {"", "0", "x"}) {
    main().VD(kB, 152) = QLatin1String(zero);
    run();
    EXPECT_EQ(main().VD(kB, 152), "360") << zero;
  }
}

TEST_F(TgReturns, PageCComputesTheCapitalAndTheRecordCarriesTheTaxableAmounts) {
  pageB();
  on(kC, {1, 57});
  main().VN(kC, 26) = QStringLiteral("100000");
  main().VN(kC, 27) = QStringLiteral("900000");
  const canton::tg::TgReturnResult result = run();
  EXPECT_EQ(values(kC, 'N', {1, 7, 33, 40}), (QStringList{"250000", "250000", "250000", ""}));
  EXPECT_EQ(values(kC, 'R', {4, 5}) + values(kC, 'N', {57}), (QStringList{"1250000", "1250000", "1250000"}));
  EXPECT_EQ(values(kC, 'A', {3, 4}), (QStringList{"31.12.2014", "31.12.2014"}));
  const QStringList record = recordItems(result.record);
  ASSERT_EQ(record.size(), 7);
  EXPECT_TRUE(result.record.endsWith(QChar(0xFF)));
  EXPECT_EQ((QStringList{record[0], record[3], record[4], record[5], record[6]}),
            (QStringList{"250000", "200000", "200000", "200000", "1250000"}));

  struct Case {
    const char* name;
    const char* deductions;  // C.N002
    QStringList n007_n033_n040;
  };
  const Case cases[] = {
      {"a negative result fills N040 with its amount", "300000", {"-50000", "", "50000"}},
      {"zero leaves both empty", "250000", {"", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    main().VN(kC, 2) = QLatin1String(c.deductions);
    run();
    EXPECT_EQ(values(kC, 'N', {7, 33, 40}), c.n007_n033_n040);
  }
  // R005 never below N026, which N040 alone would take it under.
  main().VN(kC, 2) = QStringLiteral("300000");
  main().VN(kC, 27).clear();
  main().VN(kC, 26) = QStringLiteral("40000");
  run();
  EXPECT_EQ(values(kC, 'R', {4, 5}), (QStringList{"40000", "40000"}));
  // N001 takes the federal profit when the canton's is blank; a blank A003 takes the end of year.
  main().VN(kB, 0) = QStringLiteral(" ");
  main().VD(kB, 23) = QStringLiteral("0");
  main().VN(kB, 23) = QStringLiteral("180000");
  run();
  EXPECT_EQ(main().VN(kC, 1), "180000");
}

TEST_F(TgReturns, ValuesOfOtherFormsComeWhileTheirLinksHold) {
  items = {{"ABA/2/1", "37.500"}, {"A2A/1/1", "12.250"}, {"BVA/0/1", "190000"}};
  main().VD(kB, 22) = QStringLiteral("1");
  main().VD(kB, 42) = QStringLiteral("-1");
  main().VD(kC, 35) = QStringLiteral("1");
  const canton::tg::TgReturnResult result = run();
  EXPECT_EQ(values(kB, 'N', {22, 42}) + values(kC, 'N', {35}), (QStringList{"37.500", "12.250", "190000"}));
  const QStringList record = recordItems(result.record);
  ASSERT_EQ(record.size(), 7);
  EXPECT_EQ((QStringList{record[1], record[2]}), (QStringList{"37.500", "12.250"}));

  // The user cut the links: the typed values stay.
  for (const auto& [page, link] : {std::pair{kB, 22}, std::pair{kB, 42}, std::pair{kC, 35}}) main().VD(page, link) = QStringLiteral("0");
  main().VN(kB, 22) = QStringLiteral("10");
  main().VN(kB, 42) = QStringLiteral("20");
  main().VN(kC, 35) = QStringLiteral("30");
  run();
  EXPECT_EQ(values(kB, 'N', {22, 42}) + values(kC, 'N', {35}), (QStringList{"10", "20", "30"}));
  // Without records the linked fields become empty.
  items.clear();
  main().VD(kB, 22) = QStringLiteral("1");
  run();
  EXPECT_EQ(main().VN(kB, 22), "");
}

TEST_F(TgReturns, PageAWritesTheAddressAndTheRepresentativeWhileLinked) {
  on(kA, {1});
  run();
  EXPECT_EQ(values(kA, 'A', {0, 4, 8, 9}), (QStringList{"Adr0", "Adr4", "01.01.2014", "31.12.2014"}));
  EXPECT_EQ(values(kA, 'A', {28, 29, 30, 31, 49}),
            (QStringList{"Treuhand Thurgau AG", "Beat", "Zürcherstrasse 12", "8500 Frauenfeld", "052 555 60 60"}));
  // Without a first name the lines move up and A049 keeps its value.
  master["VerVorname"] = QStringLiteral("  ");
  main().VA(kA, 49) = QStringLiteral("kept");
  run();
  EXPECT_EQ(values(kA, 'A', {29, 30, 31, 49}), (QStringList{"Zürcherstrasse 12", "8500 Frauenfeld", "052 555 60 60", "kept"}));
  main().VD(kA, 1) = QStringLiteral("0");
  main().VA(kA, 28) = QStringLiteral("typed over");
  run();
  EXPECT_EQ(main().VA(kA, 28), "typed over");
}

// An item of another form's record that is no number stops the calculation with its field
// named (an amount beyond the range is checked over the table of builds).
TEST_F(TgReturns, AnItemThatIsNoNumberLeavesTheArraysAsTheyWere) {
  pageB();
  main().VD(kB, 22) = QStringLiteral("1");
  const core::ValueArrays before = main();
  items = {{"ABA/2/1", "abc"}};
  try {
    run();
    ADD_FAILURE() << "no error";
  } catch (const core::Error& error) {
    EXPECT_TRUE(error.description().contains(QStringLiteral("GHSGHBVN022"))) << error.description().toStdString();
  }
  EXPECT_TRUE(same(main(), before));
  items.clear();
  // Text that is no number reads as 0.
  main().VN(kB, 5) = QStringLiteral("abc");
  run();
  EXPECT_EQ(main().VR(kB, 0), "250000");
}

class TgOutOfCanton : public TgReturns {
 protected:
  void SetUp() override {
    TgReturns::SetUp();
    in.group = QStringLiteral("GAS");
    in.formCode = QStringLiteral("GA");
    core::valueStore().pages.clear();
  }
  core::ValueArrays& ga() { return core::valueStore().pages; }
  canton::tg::TgReturnResult runGA() { return canton::tg::KalkFormGAOn(ga(), in); }
};

TEST_F(TgOutOfCanton, TheShorterFormComputesOneLossRowTheProfitAndTheCapital) {
  ga().VN(kD, 12) = QStringLiteral("-45000");
  ga().VN(kD, 13) = QStringLiteral("20000");
  ga().VD(kD, 7) = QStringLiteral("1");
  ga().VD(kB, 0) = QStringLiteral("1");
  ga().VD(kB, 1) = QStringLiteral("1");
  ga().VN(kB, 0) = QStringLiteral("1250000");
  ga().VN(kB, 1) = QStringLiteral("40000");
  ga().VN(kB, 10) = QStringLiteral("1120000");
  ga().VN(kB, 17) = QStringLiteral("8000");
  ga().VN(kB, 18) = QStringLiteral("2000");
  ga().VN(kC, 0) = QStringLiteral("600000");
  ga().VN(kC, 11) = QStringLiteral("250000");
  ga().VA(kD, 17) = QStringLiteral("Kreuzlingen");
  const canton::tg::TgReturnResult result = runGA();
  EXPECT_EQ((QStringList{ga().VR(kD, 2), ga().VN(kD, 15), ga().VR(kD, 3)}), (QStringList{"-45000", "20000", "-25000"}));
  EXPECT_EQ((QStringList{ga().VR(kD, 0), ga().VR(kD, 1)}), (QStringList{"", ""})) << "no first row";
  EXPECT_EQ(ga().VA(kD, 22), "2007");
  EXPECT_EQ((QStringList{ga().VR(kB, 2), ga().VN(kB, 16), ga().VR(kB, 3), ga().VR(kB, 4)}),
            (QStringList{"170000", "-25000", "145000", "135000"}));
  EXPECT_EQ(ga().VN(kB, 19), "") << "no participation record yet";
  EXPECT_EQ(result.profit, "137000");
  EXPECT_EQ(result.federalProfit, "137000");
  EXPECT_EQ(result.place, "Kreuzlingen");
  EXPECT_TRUE(result.record.isEmpty());
  // Page C: N001 the profit, a positive N007 into N018; R004 never below N011.
  EXPECT_EQ((QStringList{ga().VN(kC, 1), ga().VR(kC, 0), ga().VN(kC, 7), ga().VN(kC, 18), ga().VN(kC, 21)}),
            (QStringList{"1250000", "1850000", "1850000", "1850000", ""}));
  EXPECT_EQ(ga().VR(kC, 4), "2100000");
  EXPECT_EQ(ga().VN(kC, 23), "2100000");

  items = {{"ABA/2/1", "0.72"}};
  ga().VN(kB, 0).clear();
  ga().VN(kC, 0).clear();
  ga().VN(kC, 11) = QStringLiteral("250000");
  ga().VN(kC, 22) = QStringLiteral("10000");
  runGA();
  EXPECT_EQ(ga().VN(kB, 19), "0.720");
  EXPECT_EQ((QStringList{ga().VN(kC, 7), ga().VN(kC, 18), ga().VN(kC, 21)}), (QStringList{"", "", "0"})) << "zero: N021 is 0";
  ga().VN(kC, 2) = QStringLiteral("100000");
  runGA();
  EXPECT_EQ((QStringList{ga().VN(kC, 7), ga().VN(kC, 18), ga().VN(kC, 21)}), (QStringList{"-100000", "", "100000"}));
  EXPECT_EQ((QStringList{ga().VR(kC, 3), ga().VR(kC, 4)}), (QStringList{"250000", "250000"})) << "R003 - N021 below N011";
  EXPECT_EQ(ga().VN(kC, 23), "240000");
  // The share of page C only with a divisor.
  ga().VN(kC, 36) = QStringLiteral("300");
  ga().VN(kC, 37) = QStringLiteral("200");
  ga().VA(kC, 8) = QStringLiteral("kept");
  runGA();
  EXPECT_EQ(ga().VA(kC, 8), "kept");
  ga().VN(kC, 38) = QStringLiteral("2000");
  runGA();
  EXPECT_EQ(ga().VA(kC, 8), "25.00");
  // One rounding of the exact share: 1'005 of 100'001 is 1.00499 %, not 1.01 by way of 1.0050.
  ga().VN(kC, 36) = QStringLiteral("1005");
  ga().VN(kC, 37).clear();
  ga().VN(kC, 38) = QStringLiteral("100001");
  runGA();
  EXPECT_EQ(ga().VA(kC, 8), "1.00");
}

// The real layer keeps the main return's record, the default place and the federal profit, and
// the participation sheet takes the canton profit base the main return left.
class TgLayer : public canton_testing::ThurgauFixture {};

TEST_F(TgLayer, TheMainReturnLeavesItsRecordThePlaceAndTheProfitsForTheParticipationSheet) {
  core::ValueArrays& main = core::valueStore().mainForm;
  main.VN(kB, 0) = QStringLiteral("90000");
  main.VN(kB, 19) = QStringLiteral("1000");
  main.VN(kB, 23) = QStringLiteral("95000");
  main.VA(kD, 17) = QStringLiteral("Frauenfeld");
  core::gTaxForm().Name = QStringLiteral("GH");
  bool noRedraw = true;
  core::cantonLayer().KantonKalk(false, true, noRedraw, QString());
  EXPECT_EQ(core::runState().gDefaultPlace, "Frauenfeld");
  EXPECT_EQ(core::runState().gNetProfit, "95000") << "the federal base of the federal participation form";
  const QStringList record = recordItems(core::valueStore().gUebergabeGH);
  ASSERT_EQ(record.size(), 7);
  EXPECT_EQ(record[3], "89000");

  core::ValueArrays& sheet = core::valueStore().pages;
  sheet.clear();
  sheet.VD(kC, 0) = QStringLiteral("1");
  core::gTaxForm().Name = QStringLiteral("AB");
  core::cantonLayer().KantonKalk(false, true, noRedraw, QString());
  EXPECT_EQ(sheet.VN(kC, 45), "89000") << "the canton profit base";
  // Reading a main return again forgets it until the next calculation.
  core::cantonLayer().LesenHauptformular();
  core::cantonLayer().KantonKalk(false, true, noRedraw, QString());
  EXPECT_EQ(sheet.VN(kC, 45), "");
}

}  // namespace
