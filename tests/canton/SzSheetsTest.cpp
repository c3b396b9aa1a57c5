// The Schwyz sheets headless on the open form's arrays: the depreciation sheet's asset columns
// and loss table, the supplementary sheets, the association return's taxable profit by the
// sector accounts or the allocation, the debt and securities lists with the first securities
// sheet's carry, and the sector accounts' proposed rate and shares.
#include "canton/sz/SzSheets.h"

#include "core/Error.h"
#include "core/ValueStore.h"
#include "tests/canton/SheetInputsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

// Each test opens a sheet by its group, fills the open form's arrays, runs one KalkForm function
// on them and reads the results back from the same arrays. Values that other sheets supply come
// from items, and links are the D states: a linked field is recalculated, an unlinked one keeps
// what was typed.
class SzSheets : public canton_testing::SheetInputsFixture<testing_support::ValueStoreFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    master = {{"PID", "CHE-111.222.333"}, {"NameSt", "Mythen AG"}};
    // Tests run as a capital company unless they change this; only the sector accounts' rate test
    // does.
    in.kapital = true;
  }
};

// The first column keeps its seven years in N004 to N016, every second field. R004 holds the sum
// of the losses, N020 the offsets and R006 the loss left, which is empty rather than "0" when
// nothing remains.
TEST_F(SzSheets, TheLossTableOffsetsLaterProfitsOnlyAgainstTheLossStillOpen) {
  struct Case {
    const char* name;
    QStringList years;
    bool linked;
    const char* typed;
    const char* losses;
    const char* offsets;
    const char* left;
  };
  // In the first case the later profits come to 120 but only 100 is open, so 100 is offset. With
  // two losses, 100 less 30 leaves 70, the next loss raises that to 120, and the profit of 200
  // covers it: 30 + 120 = 150. A single cap on the sums would not show that the years are taken in
  // order, which the last case does.
  const Case cases[] = {
      {"proposed offsets", {"-100", "40", "30", "50", "0", "0", "0"}, true, "", "-100", "100", ""},
      {"offsets typed over", {"-100", "40", "30", "50", "0", "0", "0"}, false, "60", "-100", "60", "-40"},
      {"two losses", {"-100", "30", "-50", "200", "", "", ""}, true, "", "-150", "150", ""},
      {"profits before a loss offset nothing", {"80", "-100", "", "", "", "", ""}, true, "", "-100", "", "-100"},
  };
  open("AAA", "AA");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Results and states live in the same arrays as the input, so a case must not start with those
    // of the one before.
    pages().clear();
    for (int j = 0; j <= 6; ++j) n(kB, 2 * j + 4) = c.years[j];
    // D008 links the offset in N020. Without it the typed 60 stands and leaves -100 + 60 = -40.
    d(kB, 8) = c.linked ? QStringLiteral("1") : QString();
    n(kB, 20) = QLatin1String(c.typed);
    const bool changed = canton::sz::KalkFormAAOn(pages(), in);
    EXPECT_EQ(r(kB, 4), QLatin1String(c.losses));
    EXPECT_EQ(n(kB, 20), QLatin1String(c.offsets));
    EXPECT_EQ(r(kB, 6), QLatin1String(c.left));
    EXPECT_EQ(changed, !QString(QLatin1String(c.left)).isEmpty()) << "a loss left marks the page changed";
  }
}

// The second column uses the odd fields N005 to N017, with its sums in R005, N021 and R007. Its
// later profits of 600 are capped at the loss of 500.
TEST_F(SzSheets, TheSecondLossColumnAndItsCopiesIntoTheFirst) {
  open("AAA", "AA");
  for (int j = 0; j <= 6; ++j) n(kB, 2 * j + 5) = j == 0 ? QStringLiteral("-500") : QStringLiteral("100");
  // D001 links the first year's pair and D009 the second column's offset. D002 stays empty, which
  // is why N006 keeps its -20.
  d(kB, 1) = QStringLiteral("1");
  d(kB, 9) = QStringLiteral("1");
  n(kB, 6) = QStringLiteral("-20");
  EXPECT_TRUE(canton::sz::KalkFormAAOn(pages(), in));
  EXPECT_EQ(n(kB, 4), "-500") << "the first year copied from the second column";
  EXPECT_EQ(n(kB, 6), "-20") << "an unlinked year keeps its value";
  EXPECT_EQ(r(kB, 5), "-500");
  EXPECT_EQ(n(kB, 21), "500");
  EXPECT_EQ(r(kB, 7), "");
  // The copied -500 is already part of this sum with the typed -20, so the copies have to be made
  // before the first column is totalled.
  EXPECT_EQ(r(kB, 4), "-520");
  EXPECT_EQ(r(kB, 6), "-520") << "no link D008: the typed empty offset stays";
}

// Both kinds of sheet share the asset columns of page A, so one set of amounts and expectations
// serves for both functions.
TEST_F(SzSheets, TheAssetColumnsOfTheDepreciationAndSupplementarySheets) {
  for (const auto& [group, code] : {std::pair{"AAA", "AA"}, std::pair{"AK1", "AK"}}) {
    SCOPED_TRACE(group);
    pages().clear();
    open(group, code);
    n(kA, 2) = QStringLiteral("1000");
    n(kA, 8) = QStringLiteral("200.40");
    n(kA, 14) = QStringLiteral("300");
    n(kA, 20) = QStringLiteral("100.5");
    n(kA, 26) = QStringLiteral("50");
    n(kA, 35) = QStringLiteral("700");
    n(kA, 53) = QStringLiteral("800");
    n(kB, 0) = QStringLiteral("400");
    n(kB, 2) = QStringLiteral("100");
    if (QLatin1String(code) == QLatin1String("AA")) canton::sz::KalkFormAAOn(pages(), in);
    else canton::sz::KalkFormAKOn(pages(), in);
    EXPECT_EQ(pages().VA(kA, 0), "Adr0 Adr1 Adr2 Adr3 Adr4");
    EXPECT_EQ(pages().VA(kA, 1), "CHE-111.222.333");
    // 1000 + 200.40 + 300 - 100.5 is 1399.9, and the result carries no fraction. The 50 in N026
    // then brings R008 to 1349.
    EXPECT_EQ(r(kA, 2), "1399");
    EXPECT_EQ(r(kA, 8), "1349");
    EXPECT_EQ(r(kA, 17), "-100");
    EXPECT_EQ(r(kA, 23), "-100");
    EXPECT_EQ(r(kB, 0), QLatin1String(code) == QLatin1String("AA") ? "300" : "") << "page B is the depreciation sheet's";
  }
  // The loop ended on the supplementary sheet, so the depreciation sheet is opened again for the
  // percentages: 400 less 100 leaves 300, which is 75.0 percent of 400.
  open("AAA", "AA");
  pages().clear();
  n(kB, 0) = QStringLiteral("400");
  n(kB, 2) = QStringLiteral("100");
  canton::sz::KalkFormAAOn(pages(), in);
  EXPECT_EQ(r(kB, 2), "75.0");
  EXPECT_EQ(r(kB, 3), "") << "no base, no percentage";
}

// Three runs on the same arrays take N044 through its sources: the profit less the allocation
// shares, the sector accounts once ticked, and the typed value once unlinked. Each run builds on
// the state the last one left.
TEST_F(SzSheets, TheAssociationsTaxableProfitFollowsTheSectorAccountsOnlyWhileTicked) {
  open("VJA", "VJ");
  items["SRA/1/1"] = QStringLiteral("7000");
  items["SS0/0/45"] = QStringLiteral("1000");
  items["SS1/0/45"] = QStringLiteral("500");
  n(kB, 1) = QStringLiteral("20000");
  d(kB, 0) = QStringLiteral(" 1 ");
  n(kB, 15) = QStringLiteral("4000");
  n(kB, 40) = QStringLiteral("100");
  d(kB, 44) = QStringLiteral("1");
  pages().VA(kD, 18) = QStringLiteral("Lachen");
  EXPECT_EQ(canton::sz::KalkFormVJOn(pages(), in), "Lachen");
  EXPECT_EQ(n(kB, 0), "20000") << "a trimmed link copies";
  EXPECT_EQ(r(kB, 0), "20000");
  EXPECT_EQ(r(kB, 2), "");
  EXPECT_EQ(r(kB, 8), "20000");
  EXPECT_EQ(r(kB, 10), "20000");
  // 20000 less the 1000 and 500 of the two allocation sheets.
  EXPECT_EQ(n(kB, 44), "18500") << "less the allocation sheets' shares";
  // The tick is this one character in A006 of page D. With it N044 takes the 7000 whole, without
  // subtracting the shares of 1500.
  pages().VA(kD, 6) = QString(QChar(252));
  canton::sz::KalkFormVJOn(pages(), in);
  EXPECT_EQ(n(kB, 44), "7000") << "the sector accounts' result";
  // The tick is still set here, so this shows that the link is what decides whether N044 is
  // written at all.
  d(kB, 44).clear();
  n(kB, 44) = QStringLiteral("1");
  canton::sz::KalkFormVJOn(pages(), in);
  EXPECT_EQ(n(kB, 44), "1");
}

// N050 gathers item 43 of the allocation sheets and N051 item 44 less item 43, sheet by sheet. An
// item that a sheet lacks counts as zero, so N051 can receive a negative part.
TEST_F(SzSheets, TheAssociationsCapitalLessTheAllocationShares) {
  open("VJA", "VJ");
  items["WJ0/0/1"] = QStringLiteral("30000");
  items["SS0/0/43"] = QStringLiteral("1000");
  items["SS0/0/44"] = QStringLiteral("3000");
  items["SS2/0/43"] = QStringLiteral("500");
  d(kC, 24) = QStringLiteral("1");
  d(kC, 50) = QStringLiteral("1");
  d(kC, 51) = QStringLiteral("1");
  n(kC, 1) = QStringLiteral("10000");
  canton::sz::KalkFormVJOn(pages(), in);
  EXPECT_EQ(n(kC, 24), "30000");
  EXPECT_EQ(r(kC, 0), "30000");
  EXPECT_EQ(r(kC, 5), "10000");
  EXPECT_EQ(n(kC, 50), "1500");
  EXPECT_EQ(n(kC, 51), "1500") << "(3000 - 1000) + (0 - 500)";
  // 10000 less 1500 less 1500.
  EXPECT_EQ(r(kC, 7), "7000");
}

TEST_F(SzSheets, TheDebtListTotalsItsColumns) {
  open("SJ0", "SJ");
  for (int i = 0; i <= 34; ++i) {
    // Every field holds its index plus one, so a total that picks up a wrong field or misses one
    // changes.
    n(kA, i) = QString::number(i + 1);
    n(kB, i) = QString::number(i + 1);
  }
  canton::sz::KalkFormSJOn(pages(), in);
  EXPECT_EQ(r(kA, 0), "25");  // 1 + 3 + 5 + 7 + 9
  EXPECT_EQ(r(kA, 1), "30");
  EXPECT_EQ(r(kA, 2), "75");
  EXPECT_EQ(r(kA, 3), "80");
  EXPECT_EQ(r(kB, 2), "270");  // 11 … 25
  EXPECT_EQ(r(kB, 3), "305");  // 26 … 35
}

// Both sheets get the same input and the same links; only the opened group differs, so the carry
// must depend on that and not on the links.
TEST_F(SzSheets, OnlyTheFirstSecuritiesSheetCarriesTheFollowUpSheets) {
  for (const char* group : {"WJ1", "WJ2", "WJ3"}) {
    // Three times 1000 gives the 3000 expected below; adding the fractions first would give 3002.
    items[QLatin1String(group) + "/0/1"] = QStringLiteral("1000.7");
    items[QLatin1String(group) + "/1/3"] = QStringLiteral("50");
  }
  items["DA2/0/4"] = QStringLiteral("77");
  for (const char* group : {"WJ2", "WJ0"}) {
    SCOPED_TRACE(group);
    pages().clear();
    open(group, "WJ");
    for (const int i : {60, 61, 62}) d(kA, i) = QStringLiteral("1");
    for (const int i : {54, 55, 56, 57, 58, 59}) d(kB, i) = QStringLiteral("1");
    n(kA, 0) = QStringLiteral("10");
    n(kA, 3) = QStringLiteral("20");
    n(kB, 2) = QStringLiteral("5");
    canton::sz::KalkFormWJOn(pages(), in);
    const bool first = QLatin1String(group) == QLatin1String("WJ0");
    EXPECT_EQ(pages().VA(kA, 80), "Adr0 Adr1 Adr2 Adr3 Adr4");
    EXPECT_EQ(n(kA, 60), first ? "3000" : "") << "each item taken as a whole number";
    EXPECT_EQ(n(kB, 56), first ? "150" : "");
    EXPECT_EQ(n(kB, 59), first ? "77" : "");
    // The carried amounts enter the totals: 3000 + 10 + 20 on page A, and 150 + 77 + 5 on page B.
    EXPECT_EQ(r(kA, 0), first ? "3030" : "30");
    EXPECT_EQ(r(kB, 2), first ? "232" : "5");
  }
}

// The rate goes to N108 and the tax to N109, here on a profit of 10000. Where no rate is proposed,
// the tax stays empty too.
TEST_F(SzSheets, TheSectorAccountsProposeTheRateByTheKindOfReturn) {
  struct Case {
    bool kapital;
    const char* kind;
    const char* rate;
    const char* tax;
  };
  // A return that is not a capital company gets 10 without any kind. For a capital company the
  // kind decides, compared without surrounding blanks.
  const Case cases[] = {{false, "", "10", "1000"},
                        {true, "Domizilgesellschaft", "10", "1000"},
                        {true, " Gemischte Gesellschaft ", "15", "1500"},
                        {true, "", "", ""},
                        {true, "Holdinggesellschaft", "", ""}};
  open("SRA", "SR");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    pages().clear();
    in.kapital = c.kapital;
    // The kind is read from the main return, not from the open sheet, so clearing the pages does
    // not reset it and each case sets its own.
    core::valueStore().mainForm.VA(kD, 0) = QLatin1String(c.kind);
    d(kB, 1) = QStringLiteral("1");
    n(kB, 0) = QStringLiteral("10000");
    canton::sz::KalkFormSROn(pages(), in);
    EXPECT_EQ(n(kB, 108), QLatin1String(c.rate));
    EXPECT_EQ(n(kB, 109), QLatin1String(c.tax));
  }
  EXPECT_EQ(pages().VA(kA, 0), "Mythen AG");
  EXPECT_EQ(pages().VA(kA, 2), "2014");
  EXPECT_EQ(r(kA, 20), "") << "no base";
  EXPECT_EQ(r(kA, 21), "100");
}

// Page B holds four blocks of 27 fields starting at N000, N027, N054 and N081, each with its total
// in the last field: N026, N080 and N107 are checked here. The third block receives what the
// second and fourth leave of the first.
TEST_F(SzSheets, TheSectorAccountsSharesAndTheFourBlocks) {
  open("SRA", "SR");
  core::valueStore().mainForm.VA(kD, 0) = QStringLiteral("Gemischte Gesellschaft");
  n(kA, 0) = QStringLiteral("1000");
  n(kA, 1) = QStringLiteral("250");
  n(kA, 2) = QStringLiteral("3000");
  n(kB, 0) = QStringLiteral("900");
  n(kB, 27) = QStringLiteral("100");
  n(kB, 81) = QStringLiteral("200");
  n(kB, 2) = QStringLiteral("50");
  n(kB, 56) = QStringLiteral("9");
  n(kB, 108) = QStringLiteral("20");
  // With the link set, the mixed company's 15 would replace the typed 20.
  d(kB, 1).clear();
  canton::sz::KalkFormSROn(pages(), in);
  EXPECT_EQ(r(kA, 0), "750");
  EXPECT_EQ(r(kA, 17), "4000");
  EXPECT_EQ(r(kA, 18), "3750");
  // 3750 of 4000; R021 is the rest to 100.
  EXPECT_EQ(r(kA, 20), "93.750");
  EXPECT_EQ(r(kA, 21), "6.25");
  // 900 less 100 less 200.
  EXPECT_EQ(n(kB, 54), "600");
  EXPECT_EQ(n(kB, 56), "") << "rows 2 and 3 are not split";
  // Row 2's 50 goes whole to the second block, and the 9 typed in the third is emptied.
  EXPECT_EQ(n(kB, 29), "50");
  EXPECT_EQ(r(kB, 0), "900");
  EXPECT_EQ(r(kB, 1), "950");
  EXPECT_EQ(n(kB, 26), "950");
  EXPECT_EQ(r(kB, 6), "600");
  EXPECT_EQ(n(kB, 80), "600");
  EXPECT_EQ(n(kB, 108), "20") << "unlinked: the typed rate stays";
  EXPECT_EQ(r(kB, 12), "75.000");
  EXPECT_EQ(n(kB, 107), "200");
  // 20 percent of the third block's 600; with the fourth block's 200 it makes the 320 in R014.
  EXPECT_EQ(n(kB, 109), "120");
  EXPECT_EQ(r(kB, 14), "320");
}

TEST_F(SzSheets, AnAmountBeyondTheRangeLeavesTheSheetAsItWas) {
  open("SJ0", "SJ");
  // This valid amount belongs to the same total as the one out of range, so a sum written before
  // the failure would show in R000. The empty A000 shows that the head is not written either.
  n(kA, 0) = QStringLiteral("5");
  n(kA, 2) = QStringLiteral("99999999999999999999");
  EXPECT_THROW(canton::sz::KalkFormSJOn(pages(), in), core::Error);
  EXPECT_EQ(r(kA, 0), "");
  EXPECT_EQ(pages().VA(kA, 0), "");
}

}  // namespace
