// The Nidwalden forms besides the main return headless on the open form's arrays: form 6K's
// federal amounts, securities lines and yield shares, the association return's pairs and its
// links to page D, the corporation return's federal items and record, and the two division
// accounts' shares and flags; their readers and the records of both returns.
#include "canton/nw/NwSheets.h"

#include "core/Error.h"
#include "core/Globals.h"
#include "core/ValueStore.h"
#include "tests/canton/SheetInputsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

// The tests call the calculation routines directly on the arrays of pages() with in as their
// inputs, so no layer or dispatcher takes part. A routine sees only what a test put into the
// arrays, master and items beforehand.
class NwSheets : public canton_testing::SheetInputsFixture<testing_support::ValueStoreFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    master = {{"PID", "CHE-123.456.789"}, {"RegisterNr", "15.0042"}, {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}};
    in.kapital = true;
  }
  // Sets the three federal items under the keys DA2/0/1 to DA2/0/3. A later call overwrites the
  // earlier one, and an empty argument leaves the key in place with an empty value instead of
  // removing it.
  void da2(const char* first, const char* second, const char* third) {
    items[QStringLiteral("DA2/0/1")] = QLatin1String(first);
    items[QStringLiteral("DA2/0/2")] = QLatin1String(second);
    items[QStringLiteral("DA2/0/3")] = QLatin1String(third);
  }
  // Splitting a record whose items each end in the separator yields one empty piece too many: two
  // items give three pieces. That last piece is checked and dropped, so empty items inside the
  // record or at its end still count.
  static QStringList itemsOf(const QString& record) {
    QStringList all = record.split(kSep);
    EXPECT_TRUE(all.back().isEmpty()) << "each item is followed by the separator";
    all.removeLast();
    return all;
  }
};

TEST_F(NwSheets, Form6KTakesTheFederalAmountsWhileLinkedAndCompletesTheSecuritiesLines) {
  open("WJV", "WJ");
  // The reader comes first because it switches on the link flags D069 to D071; without them the
  // calculation would leave N069 to N071 as typed.
  canton::nw::LesenFormWJOn(pages());
  for (const int i : {69, 70, 71, 100}) EXPECT_EQ(d(kA, i), "1") << i;
  da2("1200", "300", "45");
  fill({{"A.N000", "1000"}, {"A.N003", "500"}, {"A.N004", "450"}, {"A.N005", "20"}, {"A.N066", "10000"}, {"A.N067", "9000"},
        {"A.N068", "250.6"}});
  canton::nw::KalkFormWJOn(pages(), in);
  EXPECT_EQ(n(kA, 1), "1000") << "only its first amount: the second follows it";
  EXPECT_EQ(n(kA, 4), "450") << "a typed second amount stays";
  EXPECT_EQ((QStringList{n(kA, 69), n(kA, 70), n(kA, 71)}), (QStringList{"1200", "300", "45"}));
  // Each total adds the same column of two typed lines, the securities line and the federal
  // amounts: 1000 + 500 + 10000 + 1200 = 12700, and 1000 + 450 + 9000 + 300 = 10750. The third, 20
  // + 250.6 + 45 = 315.6, is rounded to 316.
  EXPECT_EQ((QStringList{r(kA, 0), r(kA, 1), r(kA, 2)}), (QStringList{"12700", "10750", "316"}));
  EXPECT_EQ((QStringList{a(kA, 66), a(kA, 70), a(kA, 71), a(kA, 72)}),
            (QStringList{"Adr0", "Adr4", "15.0042", "CHE-123.456.789"}));

  da2("", "", "");
  canton::nw::KalkFormWJOn(pages(), in);
  EXPECT_EQ((QStringList{n(kA, 69), n(kA, 70), n(kA, 71)}), (QStringList{"", "", ""})) << "an empty record empties them";
  // The flag is cleared before the amount is typed and the federal item returns, so the 77 could
  // only be replaced if the calculation ignored the flag.
  d(kA, 69) = QStringLiteral("0");
  n(kA, 69) = QStringLiteral("77");
  da2("1200", "", "");
  canton::nw::KalkFormWJOn(pages(), in);
  EXPECT_EQ(n(kA, 69), "77") << "unlinked, the typed amount stays";
}

TEST_F(NwSheets, Form6KYieldSharesAndTotals) {
  open("WJV", "WJ");
  struct Case {
    const char* base;
    const char* part;
    const char* difference;
    const char* share;
  };
  // The share is the difference in percent of the base, to two decimals: (8000 - 2000) / 8000
  // gives 75.00, and a negative part lifts it above 100, as 8 / 7 gives 114.29. An empty base has
  // a difference but no share, since there is nothing to divide by. A zero difference is written
  // as empty, its share as 0.00.
  const Case cases[] = {
      {"8000", "2000", "6000", "75.00"},
      {"", "500", "-500", ""},
      {"3000", "3000", "", "0.00"},
      {"7", "-1", "8", "114.29"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    // The same figures go into both pairs, N069 with N070 and N071 with N072, so the two lines
    // must agree. All four inputs are overwritten in each round, which is why the arrays need no
    // clearing between cases.
    n(kC, 69) = QLatin1String(c.base);
    n(kC, 70) = QLatin1String(c.part);
    n(kC, 71) = QLatin1String(c.base);
    n(kC, 72) = QLatin1String(c.part);
    canton::nw::KalkFormWJOn(pages(), in);
    EXPECT_EQ((QStringList{r(kC, 5), r(kC, 7), r(kC, 6), r(kC, 8)}), (QStringList{c.difference, c.share, c.difference, c.share}));
  }
  // The 999 in N032 is a decoy: it lies directly behind the last amount of the first total, 100 +
  // 20 = 120, and must not appear in the second total either, which is 5.
  fill({{"B.N000", "100"}, {"B.N031", "20"}, {"B.N032", "999"}, {"B.N048", "5"}, {"C.N014", "3"}, {"C.N060", "4"},
        {"D.N015", "6"}, {"D.N022", "1"}, {"D.N113", "2"}});
  canton::nw::KalkFormWJOn(pages(), in);
  EXPECT_EQ((QStringList{r(kB, 0), r(kB, 1), r(kC, 0), r(kC, 4), r(kD, 0), r(kD, 1)}),
            (QStringList{"120", "5", "3", "4", "7", "2"}));
}

TEST_F(NwSheets, TheAssociationReturnLinksItsPairsAndPageD) {
  open("VJS", "VJ");
  fill({{"B.N000", "400"}, {"B.N001", "400"}, {"B.N002", "10"}, {"B.N003", "12"}});
  // The reader compares the stored amounts of each pair once and records the outcome in a flag.
  // The amounts changed further down no longer affect that choice, so reading has to come before
  // they are filled in.
  canton::nw::LesenFormVJOn(pages());
  EXPECT_EQ(d(kB, 50), "1") << "equal amounts";
  EXPECT_EQ(d(kB, 52), "") << "different amounts keep an empty option";
  EXPECT_EQ(d(kB, 54), "1") << "two empty amounts are equal";
  for (const auto& [page, i] : {std::pair{kA, 100}, {kB, 100}, {kB, 1}, {kB, 2}, {kC, 1}, {kC, 2}, {kD, 1}})
    EXPECT_EQ(d(page, i), "1") << page << "/" << i;

  da2("100", "200", "300");
  fill({{"D.N000", "1000"}, {"D.N002", "50"}, {"D.N039", "7"}, {"D.N040", "8"}, {"B.N001", "900"}, {"B.N003", "33"},
        {"B.N037", "1"}, {"D.A056", "Stans"}});
  const QString place = canton::nw::KalkFormVJOn(pages(), in);
  EXPECT_EQ(place, "Stans");
  // The federal items land in N036 to N038 and enter the totals of page D in the same run: 1000 +
  // 100 = 1100, 200 alone, and 50 + 300 = 350.
  EXPECT_EQ((QStringList{n(kD, 36), n(kD, 37), n(kD, 38)}), (QStringList{"100", "200", "300"}));
  EXPECT_EQ((QStringList{r(kD, 0), r(kD, 1), r(kD, 2), r(kD, 3), r(kD, 4)}), (QStringList{"1100", "200", "350", "7", "8"}));
  EXPECT_EQ(n(kB, 0), "900") << "the linked even amount follows its odd neighbour";
  EXPECT_EQ(n(kB, 2), "10") << "an unlinked pair stays as typed";
  // One calculation is enough for page D's totals 350 and 8 to arrive on page B, so page D must be
  // totalled before page B takes its amounts.
  EXPECT_EQ((QStringList{n(kB, 4), n(kB, 5), n(kB, 16), n(kB, 17)}), (QStringList{"350", "350", "8", "8"}));
  // The two columns differ only through the unlinked pair: 900 + 10 + 350 = 1260 against 900 + 33
  // + 350 = 1283. Taking 7 off each gives the 1253 and 1276 checked next.
  EXPECT_EQ((QStringList{r(kB, 0), r(kB, 1), r(kB, 2), r(kB, 3), r(kB, 4), r(kB, 5)}),
            (QStringList{"1260", "1283", "8", "8", "7", "7"}));
  EXPECT_EQ((QStringList{r(kB, 8), r(kB, 9)}), (QStringList{"1253", "1276"}));
  EXPECT_EQ((QStringList{n(kC, 7), n(kC, 12), r(kC, 0), r(kC, 1), r(kC, 2)}), (QStringList{"200", "7", "200", "7", "193"}));
  EXPECT_EQ((QStringList{a(kA, 0), a(kA, 1), a(kA, 2), a(kA, 6), a(kB, 0), a(kB, 1)}),
            (QStringList{"15.0042", "CHE-123.456.789", "Adr0", "Adr4", "01.01.2014", "31.12.2014"}));

  n(kC, 16) = QStringLiteral("5000");
  // The record starts with R009, the odd column, and then gives R008, the reverse of their order
  // on the page. The capital typed into N016 of page C comes last.
  EXPECT_EQ(itemsOf(canton::nw::UebergabeFormVJOn(pages())), (QStringList{"1276", "1253", "5000"}));
}

TEST_F(NwSheets, TheCorporationReturnTakesFederalItemsOneAndThreeAndHandsOverFiveItems) {
  open("KJS", "KJ");
  fill({{"B.N000", "60"}, {"B.N014", "60"}, {"B.N010", "5"}, {"B.N025", "5"}, {"B.N001", "1"}});
  canton::nw::LesenFormKJOn(pages());
  // N000 is paired with N014 and N010 with N025, so the distance within a pair is not constant.
  // The 1 in N001 has an empty partner, which leaves flag 1 empty, while the empty pair of flag 2
  // counts as equal.
  EXPECT_EQ((QStringList{d(kB, 0), d(kB, 1), d(kB, 2), d(kB, 10)}), (QStringList{"1", "", "1", "1"}));

  // Flags 0 and 10 stay on, so N000 and N010 still follow their partners; the other amounts of the
  // first column keep what is typed.
  for (int i = 1; i <= 13; ++i)
    if (i != 10) d(kB, i) = QStringLiteral("0");
  da2("111", "222", "333");
  fill({{"B.N014", "5000"}, {"B.N022", "800"}, {"B.N028", "200"}, {"B.N012", "300"}, {"B.N013", "100"}, {"D.N026", "40"},
        {"C.N003", "10000"}});
  canton::nw::KalkFormKJOn(pages(), in);
  EXPECT_EQ((QStringList{n(kD, 24), n(kD, 25)}), (QStringList{"111", "333"})) << "item 2 is not used";
  EXPECT_EQ((QStringList{r(kD, 0), r(kD, 1), r(kD, 2)}), (QStringList{"111", "333", "40"}));
  EXPECT_EQ(n(kB, 0), "5000");
  EXPECT_EQ(n(kB, 1), "1") << "unlinked";
  // First column: 5000 + 1 = 5001, less 5 + 300 = 305, leaves 4696, and less the 100 of N013
  // leaves 4596. The second column runs the same way: 5000 less 800 + 5 is 4195, less 200 is 3995.
  EXPECT_EQ((QStringList{r(kB, 0), r(kB, 1), r(kB, 2), r(kB, 3)}), (QStringList{"5001", "305", "4696", "4596"}));
  EXPECT_EQ((QStringList{r(kB, 4), r(kB, 5), r(kB, 6), r(kB, 7)}), (QStringList{"5000", "805", "4195", "3995"}));
  // Page C takes two totals of page D from the same run: 10000 + 111 = 10111, less 40, leaves
  // 10071.
  EXPECT_EQ((QStringList{a(kC, 0), n(kC, 15), n(kC, 20), r(kC, 0), r(kC, 1), r(kC, 2)}),
            (QStringList{"31.12.2014", "111", "40", "10111", "40", "10071"}));
  EXPECT_EQ(itemsOf(canton::nw::UebergabeFormKJOn(pages())), (QStringList{"4596", "", "3995", "10071", ""}));
  pages().clear();
  EXPECT_EQ(itemsOf(canton::nw::UebergabeFormKJOn(pages())), (QStringList{"", "", "", "", ""})) << "always five items";
}

TEST_F(NwSheets, TheAdministrativeDivisionAccountSharesItsLines) {
  open("SRA", "SR");
  canton::nw::LesenFormSROn(pages());
  for (int i = 0; i <= 11; ++i) EXPECT_EQ(d(kA, i), "1") << i;
  // Line 0 with nothing in the third division: the whole base goes to the second.
  fill({{"A.N001", "600"}, {"A.N002", "400"}, {"A.N032", "1000"}});
  canton::nw::KalkFormSROn(pages(), in);
  EXPECT_EQ((QStringList{n(kA, 0), r(kA, 0), r(kA, 3), r(kA, 17), r(kA, 16)}), (QStringList{"1000", "1000", "", "", "100"}));
  EXPECT_EQ((QStringList{n(kA, 34), n(kA, 35)}), (QStringList{"1000", ""}));
  EXPECT_EQ((QStringList{a(kA, 0), a(kA, 1), a(kA, 2)}), (QStringList{"Adr0", "CHE-123.456.789", "2014"}));

  // A third of line 1 in the third division.
  n(kA, 5) = QStringLiteral("200");
  n(kA, 7) = QStringLiteral("100");
  canton::nw::KalkFormSROn(pages(), in);
  EXPECT_EQ((QStringList{r(kA, 0), r(kA, 3), r(kA, 17), r(kA, 16)}), (QStringList{"1300", "100", "7.69", "92.31"}));
  EXPECT_EQ((QStringList{n(kA, 34), n(kA, 35)}), (QStringList{"923", "77"}));

  // Line 10's flat 5 % follows the total of lines 2 to 7 one calculation late, and its
  // division amounts come from its total less that 5 %.
  n(kA, 9) = QStringLiteral("2000");
  n(kA, 40) = QStringLiteral("500");
  canton::nw::KalkFormSROn(pages(), in);
  EXPECT_EQ(r(kA, 5), "2000");
  EXPECT_EQ(n(kA, 41), "") << "the former total was empty";
  // With no flat deduction yet, the full 500 is shared: 92.31 % is 462 and 7.69 % is 38. The next
  // run takes 5 % of 2000 off first and shares only 400, giving 369 and 31.
  EXPECT_EQ((QStringList{n(kA, 42), n(kA, 43)}), (QStringList{"462", "38"}));
  canton::nw::KalkFormSROn(pages(), in);
  EXPECT_EQ(n(kA, 41), "100");
  EXPECT_EQ((QStringList{n(kA, 42), n(kA, 43)}), (QStringList{"369", "31"}));
  // The second division's sum is 923 + 369, its shares of the two lines filled in.
  EXPECT_EQ(r(kA, 10), "1292") << "second division over lines 8 to 20";
  EXPECT_EQ(r(kA, 13), "2700") << "first division: lines 0 and 1 and 2 to 7 less lines 8 to 20";

  d(kA, 2) = QStringLiteral("0");
  n(kA, 34) = QStringLiteral("5");
  canton::nw::KalkFormSROn(pages(), in);
  EXPECT_EQ(n(kA, 34), "5") << "a flag other than 1 keeps the typed amount";
}

TEST_F(NwSheets, TheLicenceBoxDivisionAccountSharesItsLinesWhileFlagged) {
  open("LXA", "LX");
  canton::nw::LesenFormLXOn(pages());
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(d(kA, i), "1") << i;
  EXPECT_EQ(d(kA, 11), "");
  fill({{"A.N000", "1000"}, {"A.N002", "250"}, {"A.N004", "300"}, {"A.N005", "100"}, {"A.N015", "800"}, {"A.N030", "400"},
        {"A.N040", "7"}});
  canton::nw::KalkFormLXOn(pages(), in);
  // The first amount is what remains of the total: 1000 - 250 = 750, with 250 / 1000 as 25.00 %
  // and 75 as its complement. The next line works the other way round and adds its parts, 300 +
  // 100 = 400.
  EXPECT_EQ((QStringList{n(kA, 1), r(kA, 10), r(kA, 9)}), (QStringList{"750", "25.00", "75"}));
  EXPECT_EQ((QStringList{n(kA, 3), r(kA, 0), r(kA, 2), r(kA, 12), r(kA, 11)}), (QStringList{"400", "400", "100", "25.00", "75"}));
  EXPECT_EQ((QStringList{n(kA, 16), n(kA, 17)}), (QStringList{"600", "200"}));
  EXPECT_EQ((QStringList{n(kA, 30), n(kA, 31), n(kA, 32)}), (QStringList{"400", "300", "100"})) << "line 10's total is typed";
  EXPECT_EQ(n(kA, 39), "7");
  // The sums over the lines are 800 + 400 + 7 = 1207, 600 + 300 + 7 = 907 and 200 + 100 = 300. The
  // results below subtract them from 400, 300 and 100, so negative amounts are kept.
  EXPECT_EQ((QStringList{r(kA, 3), r(kA, 4), r(kA, 5)}), (QStringList{"1207", "907", "300"}));
  EXPECT_EQ((QStringList{r(kA, 6), r(kA, 7), r(kA, 8)}), (QStringList{"-807", "-607", "-200"}));
  EXPECT_EQ(a(kA, 2), "2014");

  // Flag 9 is set to 0 and flag 10 emptied, to show that both values count as switched off.
  d(kA, 9) = QStringLiteral("0");
  d(kA, 10) = QString();
  n(kA, 31) = QStringLiteral("11");
  n(kA, 32) = QStringLiteral("12");
  canton::nw::KalkFormLXOn(pages(), in);
  EXPECT_EQ((QStringList{n(kA, 31), n(kA, 32)}), (QStringList{"11", "12"})) << "unflagged, both stay as typed";
}

TEST_F(NwSheets, AnAmountBeyondTheRangeNamesItsFieldAndLeavesTheFormAsItWas) {
  struct Case {
    const char* group;
    const char* formCode;
    // The association routine returns the place, which does not fit this void signature; the
    // captureless lambdas below drop the result and still convert to a plain function pointer.
    void (*kalk)(core::ValueArrays&, const canton::SheetInputs&);
  };
  const Case cases[] = {
      {"WJV", "WJ", canton::nw::KalkFormWJOn},
      {"SRA", "SR", canton::nw::KalkFormSROn},
      {"LXA", "LX", canton::nw::KalkFormLXOn},
      {"VJS", "VJ", [](core::ValueArrays& p, const canton::SheetInputs& in) { canton::nw::KalkFormVJOn(p, in); }},
      {"KJS", "KJ", [](core::ValueArrays& p, const canton::SheetInputs& in) { canton::nw::KalkFormKJOn(p, in); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formCode);
    pages().clear();
    // The group and form code given here become the start of the field name in the error, for
    // example WJVWJAVN003.
    open(c.group, c.formCode);
    n(kA, 3) = QStringLiteral("1E30");
    n(kA, 5) = QStringLiteral("7");
    try {
      c.kalk(pages(), in);
      ADD_FAILURE() << "no error";
    } catch (const core::Error& error) {
      EXPECT_EQ(error.description(), QLatin1String(c.group) + QLatin1String(c.formCode) + QStringLiteral("AVN003: Overflow"));
    }
    // A001 and A072 are text fields that a successful calculation could fill, so their being empty
    // shows that the error arises before the first write. The typed 7 shows that the inputs
    // survive too.
    EXPECT_EQ((QStringList{a(kA, 1), a(kA, 72), r(kA, 0), n(kA, 5)}), (QStringList{"", "", "", "7"})) << "nothing written";
  }
}

}  // namespace
