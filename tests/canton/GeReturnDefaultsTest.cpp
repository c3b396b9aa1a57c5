/*
 * Checks the defaults, annex boxes and computed amounts of two returns: the main return through
 * AztecInhaltGHOn and the associations' return through KalkVEOn. Most tests walk a table of cases:
 * the pages are emptied, the case prepares its fields, records or stored page keys, the
 * calculation runs and the expected fields are compared. Besides the pages, the calculations draw
 * on stores in the fixture such as records, states and master, which have to be cleared between
 * cases where a case fills them. Message boxes are answered from a queue the test fills
 * beforehand, and their number is checked too.
 */
#include "GeCalcFixture.h"

#include "canton/ge/GeReturnDefaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using canton_testing::expectAmounts;
using canton_testing::expectTexts;
using canton_testing::FieldValues;
using canton_testing::record;

// prepare runs after the pages are emptied and may change any store of the fixture; expected lists
// just the fields that matter to the case.
struct Case {
  const char* name;
  std::function<void()> prepare;
  FieldValues expected;
};

// The main return's defaults and annex boxes, tax year 2015.
class GeMainReturnDefaults : public canton_testing::GeCalcFixture {
 protected:
  void run() { canton::ge::AztecInhaltGHOn(gh, inputs()); }
};

// With no kind typed, Co is assumed, and the period is the calendar year before tax year 2015. A
// company founded on 01.07.2011 gets no tick in AVA049, one founded on 02.07.2011 does.
// Percentages stop at 100, and 400 in CVN031 turns into -400 while -3 in CVN032 keeps its sign.
TEST_F(GeMainReturnDefaults, KindPeriodAndFoundingDate) {
  const std::vector<Case> cases = {
      {"empty kind", [] {}, {{"AVA046", "Co"}, {"AVA021", ""}, {"AVA022", ""}, {"AVA024", ""}, {"DVA013", ""},
                             {"AVA031", "01.01.2014"}, {"AVA032", "31.12.2014"}}},
      {"Pa", [this] { set(gh, {{"AVA046", "Pa"}}); }, {{"AVA021", ""}, {"AVA022", "ü"}}},
      {"Ca", [this] { set(gh, {{"AVA046", "Ca"}}); }, {{"AVA021", "ü"}, {"AVA022", "ü"}, {"DVA013", "ü"}}},
      {"Co with allocation", [this] { set(gh, {{"AVA022", "ü"}, {"AVA023", "ü"}, {"AVA025", "x"}, {"BVN052", "50"}}); },
       {{"AVA024", "ü"}, {"AVA023", ""}, {"AVA025", ""}, {"DVA014", "ü"}, {"BVN052", ""}}},
      {"typed period kept", [this] { set(gh, {{"AVA031", "01.07.2014"}}); }, {{"AVA031", "01.07.2014"}}},
      {"founded on 1 July", [this] { set(gh, {{"AVA050", "01.07.2011"}}); }, {{"AVA049", ""}}},
      {"founded the day after", [this] { set(gh, {{"AVA050", "2.7.2011"}}); },
       {{"AVA049", "ü"}, {"AVA050", "02.07.2011"}}},
      {"ticked box of an old company cleared", [this] { set(gh, {{"AVA049", "ü"}, {"AVA050", "01.01.2000"}}); },
       {{"AVA049", ""}}},
      {"bounds and signs", [this] {
         set(gh, {{"BVN052", "150"}, {"BVN054", "99.5"}, {"CVN031", "400"}, {"CVN032", "-3"}, {"CVN044", "101"},
                  {"CVN013", "7"}});
       },
       {{"BVN052", "100"}, {"BVN054", "99.5"}, {"CVN031", "-400"}, {"CVN032", "-3"}, {"CVN044", "100"},
        {"CVN013", "7"}}},
      {"own capital figures", [this] { set(gh, {{"CVA002", "ü"}, {"CVN013", "7"}, {"CVN028", "8"}, {"CVN029", "9"}}); },
       {{"CVN013", ""}, {"CVN028", ""}, {"CVN029", "9"}}},
      {"long signature texts", [this] { gh.VA(3, 24) = QString(40, QLatin1Char('x')); },
       {{"DVA024", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The calculation keeps what is typed, so values of the previous case would pass for entries
    // of this one.
    gh = core::ValueStore().mainForm;
    k.prepare();
    run();
    expectTexts(gh, k.expected);
  }
  // None of these cases may open a message; the unusual but valid date 2.7.2011 is rewritten
  // silently.
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// 31 February does not exist, so the date is emptied and the tick in AVA049 goes with it.
TEST_F(GeMainReturnDefaults, AnInvalidFoundingDateIsReportedOnceAndEmptied) {
  core::gProjekt().Sprachwahl = 2;
  set(gh, {{"AVA050", "31.02.2012"}, {"AVA049", "ü"}});
  // One answer is queued for the one message expected.
  dialogs().msgBoxAnswers.push_back(1);
  run();
  expectTexts(gh, {{"AVA050", ""}, {"AVA049", ""}});
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  // The second run finds an empty date, which is no error, so the count stays at 1.
  run();
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
}

// A box can be ticked by a stored page key, by a schedule row or by a record. A record counts when
// it holds more than blanks: " 1200" ticks DVA016, two spaces do not. With DVD008 at 1 the box
// DVA010 follows the data and loses a typed tick when there is none; at 0 the typed tick stays.
TEST_F(GeMainReturnDefaults, AnnexBoxesFollowTheStoredPagesAndRecords) {
  const std::vector<Case> cases = {
      {"nothing", [] {}, {{"DVA007", ""}, {"DVA008", ""}, {"DVA009", ""}, {"DVA011", ""}, {"DVA012", ""},
                          {"DVA015", ""}, {"DVA016", ""}}},
      {"stored pages", [this] {
         states = {QStringLiteral("SML"), QStringLiteral("AAL"), QStringLiteral("H03"), QStringLiteral("B05"),
                   QStringLiteral("B3L"), QStringLiteral("QEA")};
       },
       {{"DVA007", "ü"}, {"DVA008", "ü"}, {"DVA009", "ü"}, {"DVA011", "ü"}, {"DVA012", "ü"}, {"DVA015", "ü"}}},
      {"securities without a B2 sheet", [this] { scheduleRows.insert(QStringLiteral("WJVWJAVN065"), 1); },
       {{"DVA011", "ü"}}},
      {"split of the result", [this] { records.insert(QStringLiteral("TRL B"), record({" 1200"})); },
       {{"DVA016", "ü"}}},
      {"blank split", [this] { records.insert(QStringLiteral("TRL B"), record({"  "})); }, {{"DVA016", ""}}},
      {"securities box follows", [this] {
         set(gh, {{"DVD008", "1"}, {"DVA010", "ü"}});
       },
       {{"DVA010", ""}}},
      {"securities box from the list", [this] {
         set(gh, {{"DVD008", "1"}});
         // The amount counts by its position, hence the blank entries in front of it.
         records.insert(QStringLiteral("WJV A"), record({"", "", "", "", "", "", "", "", "", "", "5000"}));
       },
       {{"DVA010", "ü"}}},
      {"securities box typed", [this] { set(gh, {{"DVD008", "0"}, {"DVA010", "ü"}}); }, {{"DVA010", "ü"}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    gh = core::ValueStore().mainForm;
    // These stores belong to the fixture and outlast a case, so a key left over from "stored
    // pages" would tick boxes in later ones.
    states.clear();
    scheduleRows.clear();
    records.clear();
    k.prepare();
    run();
    expectTexts(gh, k.expected);
  }
}

// The associations' return VE, tax year 2015, with its links following the calculation.
class GeAssociationReturn : public canton_testing::GeCalcFixture {
 protected:
  // The base set-up comes first, so that kapital = false is not overwritten by it.
  void SetUp() override {
    GeCalcFixture::SetUp();
    kapital = false;
    reset();
  }
  // Puts the flags back after replacing the pages, because new pages come without them.
  void reset() {
    pages = core::ValueStore().pages;
    presetAlways(pages.VD, 1, 1, 23);
    presetAlways(pages.VD, 2, 4, 26);
    presetAlways(pages.VD, 3, 1, 8);
  }
  // Passes on the text returned by the calculation; the last test compares it with the place typed
  // in DVA026.
  QString run() { return canton::ge::KalkVEOn(pages, inputs()); }
};

// The figures agree with annualising the part above BVN042: for 180 days, 30000 less 10000 is
// 20000, times 360/180 is 40000, plus 10000 is 50000. A profit of 5000 lies below the 10000 and
// stays as it is, as does the profit when the dates are blank or in 2010.
TEST_F(GeAssociationReturn, ProfitIsAnnualisedByTheBusinessYear) {
  struct Year {
    const char* name;
    const char* begin;
    const char* end;
    const char* profit;
    const char* expected;
  };
  const Year years[] = {
      {"straddling year", "01.07.2013", "30.06.2014", "30000", "30000"},
      {"first year of 180 days", "01.07.2014", "31.12.2014", "30000", "50000"},
      {"loss not annualised", "01.07.2014", "31.12.2014", "5000", "5000"},
      {"dates elsewhere", "01.01.2010", "31.12.2010", "30000", "30000"},
      {"no dates", "", "", "30000", "30000"},
  };
  for (const Year& y : years) {
    SCOPED_TRACE(y.name);
    reset();
    // Blank dates are inserted as well, so that the dates of the previous case do not remain in
    // master.
    master.insert(QStringLiteral("BeginnGJahr"), QLatin1String(y.begin));
    master.insert(QStringLiteral("EndeGJahr"), QLatin1String(y.end));
    set(pages, {{"BVN000", y.profit}, {"BVN042", "10000"}});
    run();
    expectAmounts(pages, {{"BVR008", y.profit}, {"BVR010", y.expected}});
  }
}

// Profit: 40000 plus 10001 is 50001; less 5000 and 2000 that leaves 43001, less 2500 gives 40501,
// and less 500 and 2000 gives 38001. BVN050 takes 60 percent of it, 22801 after rounding. The 150
// typed in BVN052 is cut to 100.
TEST_F(GeAssociationReturn, ProfitCapitalAndAllocation) {
  records.insert(QStringLiteral("VAL B"), record({"2000"}));
  records.insert(QStringLiteral("VAL A"), record({"10000"}));
  // The 150000 and the 50000 of the next record add up to the 200000 in CVN000.
  records.insert(QStringLiteral("V00 A"), record({"", "", "", "", "", "", "", "150000"}));
  records.insert(QStringLiteral("V02 A"), record({"", "", "", "", "", "", "", "50000"}));
  set(pages, {{"BVN000", "40000"}, {"BVN002", "10000.60"}, {"BVN012", "5000"}, {"BVN030", "3000"}, {"BVN036", "1000"},
              {"BVN044", "500"}, {"BVN050", "60"}, {"BVN052", "150"}, {"CVN018", "20000"}, {"CVN036", "300"},
              {"CVN045", "70"}, {"CVN047", "10"}, {"CVN048", "50"}, {"DVN000", "-2000.80"}, {"DVN002", "500"}});
  run();
  // Capital: 200000 less 20000, 300 and 10000 is 169700. The 70 percent of CVN045 gives 118790 and
  // the remaining 30 percent 50910; 10 percent of the first is 11879 and 50 percent of the second
  // 25455.
  expectAmounts(pages, {{"DVN000", "2000"}, {"DVN001", "2000"}, {"DVR000", "2500"}, {"DVR001", "2500"},
                        {"BVN001", "40000"}, {"BVN040", "-2500"}, {"BVR000", "50001"}, {"BVR002", "5000"},
                        {"BVR004", "3000"}, {"BVN038", "2000"}, {"BVR006", "43001"}, {"BVR008", "40501"},
                        {"BVN044", "-500"}, {"BVR012", "40001"}, {"BVN046", "-2000"}, {"BVR014", "38001"},
                        {"BVR015", "38001"}, {"BVN052", "100"}, {"BVN051", "22801"}, {"CVN000", "200000"},
                        {"CVN001", "200000"}, {"CVR000", "200000"}, {"CVR002", "20000"}, {"CVR004", "180000"},
                        {"CVN036", "-300"}, {"CVR006", "179700"}, {"CVN038", "-10000"}, {"CVR008", "169700"},
                        {"CVR009", "169700"}, {"CVN046", "30"}, {"CVN040", "118790"}, {"CVN041", "50910"},
                        {"CVN043", "11879"}, {"CVN044", "25455"}});
}

// With AVA022 ticked, the amounts come straight from the two VBL records, and the typed
// percentages in BVN052, CVN045 and CVN048 are emptied so that they cannot compete with them.
TEST_F(GeAssociationReturn, AllocationSheetGivesTheCommunalAmounts) {
  records.insert(QStringLiteral("VBL A"), record({"1", "2", "3", "4", "5"}));
  records.insert(QStringLiteral("VBL B"), record({"700", "800"}));
  set(pages, {{"AVA046", "Co"}, {"AVA022", "ü"}, {"BVN052", "40"}, {"CVN045", "70"}, {"CVN048", "50"},
              {"CVN042", "3"}});
  run();
  expectTexts(pages, {{"AVA024", "ü"}, {"DVA009", "ü"}, {"BVN052", ""}, {"CVN045", ""}, {"CVN048", ""},
                      {"CVN040", "1"}, {"CVN044", "5"}, {"BVN049", "700"}, {"BVN051", "800"}, {"CVD030", ""}});
}

// The kind also sets the code in AVD007, 1 for Co and 2 for Ca. Text that is no date, such as xyz,
// is emptied.
TEST_F(GeAssociationReturn, DefaultsCodesAndTaxExemption) {
  const std::vector<Case> cases = {
      {"empty kind", [] {}, {{"AVA046", "Co"}, {"AVD007", "1"}, {"AVA031", "01.01.2014"}, {"AVD005", "01.01.2014"}}},
      {"Ca", [this] { set(pages, {{"AVA046", "Ca"}}); },
       {{"AVA021", "ü"}, {"AVA022", "ü"}, {"DVA008", "ü"}, {"AVD007", "2"}}},
      {"declaration code", [this] { set(pages, {{"AVA049", "12345678"}}); }, {{"AVA049", "12-345-678"}}},
      {"real estate", [this] { states.insert(QStringLiteral("V01")); }, {{"DVA007", "ü"}}},
      {"dates", [this] { set(pages, {{"AVA030", "1.2.2014"}, {"AVA033", "xyz"}}); },
       {{"AVA030", "01.02.2014"}, {"AVA033", ""}}},
      {"tax-exempt", [this] {
         // Profit and capital figures are present here on purpose: they must vanish from the
         // return, and DVA022 must be ticked.
         taxExempt = true;
         records.insert(QStringLiteral("V00 A"), record({"", "", "", "", "", "", "", "150000"}));
         set(pages, {{"BVN000", "40000"}, {"CVN018", "20000"}, {"DVA022", ""}});
       },
       {{"BVN000", ""}, {"BVR000", ""}, {"BVR015", ""}, {"CVN000", ""}, {"CVR000", ""}, {"CVR009", ""},
        {"DVA022", "ü"}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    reset();
    // The flag is not part of the pages, so reset does not undo it.
    taxExempt = false;
    states.clear();
    records.clear();
    k.prepare();
    run();
    expectTexts(pages, k.expected);
  }
  // Unlike the founding date of the main return, the bad date in AVA033 disappears without a
  // message.
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// The second number differs from the first in its last digit alone, which breaks the IBAN check
// digits: the account stays empty and a message appears. In the third case an account is already
// typed in DVA023, so the default is not filled in.
TEST_F(GeAssociationReturn, RefundAccountAndDefaultPlace) {
  master.insert(QStringLiteral("KontoInhaber"), QStringLiteral("Cercle des Horlogers amateurs"));
  const struct {
    const char* iban;
    const char* typed;
    FieldValues expected;
    bool message;
  } cases[] = {
      {"CH5200000000012345678", "", {{"DVA028", "5200000000012345678"}, {"DVD010", "CH5200000000012345678"}}, false},
      {"CH5200000000012345679", "", {{"DVA028", ""}, {"DVD010", ""}}, true},
      {"CH5200000000012345678", "CH5200000000012345678", {{"DVA028", ""}, {"DVA029", ""}, {"DVD011", ""}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.iban);
    reset();
    // Messages are counted per case, so those of the case before have to go.
    dialogs().msgBoxes.clear();
    if (c.message) dialogs().msgBoxAnswers.push_back(1);
    master.insert(QStringLiteral("IBANNr"), QLatin1String(c.iban));
    set(pages, {{"DVA023", c.typed}, {"DVA026", "Carouge"}});
    EXPECT_EQ(run(), QStringLiteral("Carouge"));
    expectTexts(pages, c.expected);
    // An assertion that ends the test, since front on an empty list below would be undefined.
    ASSERT_EQ(dialogs().msgBoxes.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("N° IBAN pas valide"));
    }
  }
}

}  // namespace
