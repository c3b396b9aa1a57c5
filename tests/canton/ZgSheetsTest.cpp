// The Zug form routines besides the main return, each on its arrays: the associations' return
// with its loss chains, profit columns and free capital amount; the receivables form with its
// rate check and the balance items' rows and totals; the data sheet's key figures; the cover
// letter's list and divisional accounts; the participations pages and the two schedules.
#include "MainReturnFixture.h"

#include "canton/zg/ZgSheets.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using canton_testing::FieldValues;

// `gh` holds the form being calculated; `main` the main return's arrays.
class ZgSheets : public canton_testing::MainReturnFixture {
 protected:
  // The base fixture resets first, then this class's own state, so a loop over cases can call it
  // before each one. It leaves profitBund and mainReturnRuns as they are: a test that sets
  // profitBund has to expect it in every later call within the same test.
  void fresh() override {
    MainReturnFixture::fresh();
    // Taken from a newly built store, so values written through mainAt in one case cannot reach
    // the next.
    main = core::ValueStore().mainForm;
    filled.clear();
    // Several expectations quote these texts, some joined into one line such as "Kirchweg 5, 6398
    // Seehalden" or "6399 Lorzenau". A changed entry here needs the expected values of the tests
    // changed with it.
    master = {{"RegisterNr", "CH-170.3.029.029-9"}, {"NameSt", "Lorzenau Handels AG"}, {"VornameSt", "Handel"},
              {"VerName", "Treuhand"}, {"VerVorname", "Monika"}, {"VerAdresse", "Kirchweg 5"}, {"VerPLZ", "6398"},
              {"VerOrt", "Seehalden"}, {"LaufNr", "29"}, {"Strasse", "Seestrasse 29"}, {"PLZ", "6399"}, {"Ort", "Lorzenau"}};
    switchEverythingOn();
  }

  // Built anew for each routine call, because members such as profitBund are handed over as they
  // stand at that moment. The two callbacks and the mainForm pointer refer to this fixture, so the
  // result must not outlive it.
  canton::zg::ZgCalcInputs inputs() {
    canton::zg::ZgCalcInputs in;
    in.item = recordItem();
    in.master = masterValue();
    in.address = letterLine;
    in.officerPhone = [](const QString&) { return QString(); };
    in.nameLine = [] { return QStringLiteral("Lorzenau Handels AG"); };
    in.municipality = QStringLiteral("Lorzenau");
    in.place = QStringLiteral("Zug");
    in.profitBund = profitBund;
    // An entry is written for a blank page too, with false. Comparing the whole map therefore
    // checks which pages were reported as well as which of them hold something; text of blanks
    // alone counts as not filled.
    in.markFilled = [this](const QString& text, QChar page) { filled[page.toLatin1()] = !text.trimmed().isEmpty(); };
    in.mainForm = &main;
    // Only counts the request. The arrays in main stay as the test wrote them, so the figures a
    // routine reads afterwards are the test's own.
    in.refreshMainReturn = [this] { ++mainReturnRuns; };
    return in;
  }
  // The FormFields wrapper is gone when this returns, so the reference has to lead into main
  // itself. Callers assign through it to set up the main return.
  QString& mainAt(const char* code) { return canton::FormFields(main, QStringLiteral("GHSGH"))[code]; }

  core::ValueArrays main = core::ValueStore().mainForm;
  std::map<char, bool> filled;
  QString profitBund;
  int mainReturnRuns = 0;
};

// The given fields are set on the form before the routine runs and the expected ones compared
// after it. An expected "" asks for a blank field, which is not the same as "0".
struct Case {
  const char* name;
  FieldValues given;
  FieldValues expected;
};

TEST_F(ZgSheets, TheAssociationsReturnChainsLossesAndLeavesTheFreeCapital) {
  // Losses: -30000 and 10000 leave -20000, which lowers the profit of 50000 to 30000. Sub-block:
  // 1000 less 5000 gives -4000 and the profit stays at 50000, whereas 7000 less 5000 gives a
  // surplus of 2000 that takes it to 48000. Capital: 100000 leaves 20000, so 80000 is free, 75000
  // leaves a blank rather than a negative figure, and a further 5000 leaves 15000. In the last
  // case BVD000 at "0" protects the 7 from being replaced by the 50000.
  const Case cases[] = {
      {"losses carried into the cantonal column",
       {{"CVN021", "-30000"}, {"CVN023", "10000"}, {"BVN001", "50000"}},
       {{"CVR005", "-20000"}, {"CVR004", ""}, {"BVN043", "20000"}, {"BVN042", ""}, {"BVR001", "50000"},
        {"BVR005", "50000"}, {"BVR007", "30000"}, {"BVR006", "50000"}}},
      {"expenses above the income of the sub-block",
       {{"BVN001", "50000"}, {"BVN021", "1000"}, {"BVN031", "5000"}},
       {{"BVN000", "50000"}, {"BVN028", "1000"}, {"BVR002", "5000"}, {"BVN038", "-4000"}, {"BVN040", ""},
        {"BVR004", "50000"}, {"BVN039", "-4000"}, {"BVN041", ""}, {"BVR005", "50000"}}},
      {"a surplus of the sub-block", {{"BVN001", "50000"}, {"BVN021", "7000"}, {"BVN031", "5000"}},
       {{"BVN041", "2000"}, {"BVR005", "48000"}}},
      {"capital below the free amount", {{"CVN001", "75000"}}, {{"CVR001", "75000"}, {"CVR003", ""}}},
      {"capital above the free amount", {{"CVN001", "100000"}}, {{"CVR003", "20000"}}},
      {"the further deduction", {{"CVN001", "100000"}, {"CVN019", "5000"}}, {{"CVR003", "15000"}}},
      {"an overwritten federal value stays", {{"BVD000", "0"}, {"BVN000", "7"}, {"BVN001", "50000"}},
       {{"BVN000", "7"}, {"BVR000", "7"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, fields computed for the case before would still stand in the form and could
    // satisfy or spoil this one.
    fresh();
    set(c.given);
    canton::zg::KalkVJOn(gh, inputs());
    expect(c.expected, c.name);
  }
  fresh();
  set({{"DVA018", "Seehalden"}, {"AVD032", "0"}, {"AVA032", "eigen"}});
  // The routine also returns a text, here the one given in DVA018. The fields below come from the
  // master data, except AVA032, which keeps its own text because AVD032 is "0".
  EXPECT_EQ(canton::zg::KalkVJOn(gh, inputs()), QStringLiteral("Seehalden"));
  expect({{"AVA000", "CH-170.3.029.029-9"}, {"AVA001", "Lorzenau"}, {"AVA005", "Zeile 0"}, {"AVA026", "Treuhand Monika"},
          {"AVA027", "Kirchweg 5, 6398 Seehalden"}, {"AVA032", "eigen"}});
}

TEST_F(ZgSheets, TheReceivablesFormChecksItsRatesAndTotalsItsRows) {
  set({{"AVA004", "2 %"}, {"AVA007", "1.5"}, {"AVN000", "1000"}, {"AVN003", "2000"}, {"AVN002", "40.5"},
       {"CVA004", "unverzinslich"}, {"CVN001", "300"},
       {"DVN006", "1000"}, {"DVN008", "250"}, {"DVN034", "1000"}, {"DVN035", "500"}, {"DVN036", "300"},
       {"DVN056", "800"}, {"DVN057", "200"}, {"DVN046", "10"}, {"DVN055", "20"}});
  // One call covers all four pages: the rates on A and C, the sums, and the balance items on D. "2
  // %" and "unverzinslich" stand for rates that are not plain numbers, 1.5 for one that is.
  canton::zg::KalkWJOn(gh, inputs());
  // The rejected rates are blanked and 40.5 is rounded up to 41. On page D, 250 of 1000 is 25.00
  // percent and leaves 750; 300 of 1000 plus 500 is 20.00 percent and leaves 1200; 200 of 800 is
  // 25.00 percent and leaves 600. The rows DVR004 to DVR010 repeat these amounts.
  expect({{"AVA004", ""}, {"AVA007", "1.5"}, {"AVR000", "3000"}, {"AVR002", "41"}, {"AVA001", "Lorzenau Handels AG Handel"},
          {"AVA039", "Zug"}, {"CVA004", ""}, {"CVR001", "300"}, {"CVA039", "Zug"}, {"DVA031", "Zug"},
          {"DVA001", "25.00"}, {"DVN009", "750"}, {"DVA015", "20.00"}, {"DVN037", "1200"},
          {"DVR004", "1000"}, {"DVR005", ""}, {"DVR006", "250"}, {"DVR007", "750"},
          {"DVA033", "25.00"}, {"DVN058", "600"}, {"DVR008", "800"}, {"DVR009", "200"}, {"DVR010", "600"},
          {"DVR002", "10"}, {"DVR003", "20"}, {"DVA003", ""}});
  // Page B got no entry, yet it has to be reported, with false.
  EXPECT_EQ(filled, (std::map<char, bool>{{'A', true}, {'B', false}, {'C', true}, {'D', true}}));
}

TEST_F(ZgSheets, TheDataSheetTakesTheFreshMainReturn) {
  // These go into main and not into the form under calculation, so the expected AVR values can
  // only have come through inputs().mainForm.
  mainAt("BVN048") = QStringLiteral("311000");
  mainAt("BVR006") = QStringLiteral("294000");
  mainAt("CVR007") = QStringLiteral("690050");
  mainAt("BVN047") = QStringLiteral("12.5");
  mainAt("BVN023") = QStringLiteral("10");
  set({{"AVD001", "0"}, {"AVA005", "eigen"}});
  canton::zg::KalkBCOn(gh, inputs());
  // The data sheet has to ask for the main return's recalculation once per call. The second call
  // further down is not counted here.
  EXPECT_EQ(mainReturnRuns, 1);
  expect({{"AVR000", "311000"}, {"AVR002", "294000"}, {"AVR001", "690050"}, {"AVR004", "12.5"}, {"AVR003", "10"},
          {"AVA000", "29"}, {"AVA002", "Lorzenau Handels AG"}, {"AVA004", "6399 Lorzenau"}, {"AVA005", "eigen"}});
  set({{"AVD001", ""}});
  // With AVD001 blank instead of "0" the routine sets it to "1" and fills the representative's
  // lines from the master data, so the typed "eigen" gives way to "Treuhand".
  canton::zg::KalkBCOn(gh, inputs());
  expect({{"AVD001", "1"}, {"AVA005", "Treuhand"}, {"AVA010", "Monika"}, {"AVA007", "6398 Seehalden"}});
}

// The share in CVN022 depends on answers in the main return, so each case sets fields on two
// forms: mainReturn goes into main, given into the divisional accounts.
TEST_F(ZgSheets, TheDivisionalAccountsShareAndResult) {
  struct DivisionCase {
    const char* name;
    FieldValues mainReturn;
    FieldValues given;
    FieldValues expected;
  };
  // The share is 25 with the majority in Switzerland, for 8 persons as for 40; without it, 3
  // persons give 10 and 20 persons give 20. When the company is not mixed, a typed 15 is removed.
  // An entry of 1000 less its 5 percent, 50, leaves 950 and a result of -950, for which CVN025
  // shows "0" and not a blank. For the allocation, 100 and 300 of the base 400 give 250 and 750 of
  // 1000; with no base both stay blank.
  const DivisionCase cases[] = {
      {"mixed, 8 persons, majority in Switzerland", {{"DVA010", "ü"}, {"DVA013", "8"}, {"DVA027", "ü"}}, {},
       {{"CVN022", "25"}}},
      {"mixed, 3 persons", {{"DVA010", "ü"}, {"DVA013", "3"}}, {}, {{"CVN022", "10"}}},
      {"mixed, 40 persons, majority in Switzerland", {{"DVA010", "ü"}, {"DVA013", "40"}, {"DVA027", "ü"}}, {},
       {{"CVN022", "25"}}},
      {"mixed, 20 persons", {{"DVA010", "ü"}, {"DVA013", "20"}}, {}, {{"CVN022", "20"}}},
      {"not mixed", {{"DVA013", "8"}}, {{"CVN022", "15"}}, {{"CVN022", ""}}},
      {"blank defaults", {}, {}, {{"CVN031", "5"}, {"CVN026", "25"}, {"CVD010", "5"}}},
      {"a typed 0 stays", {}, {{"CVN031", "0"}, {"CVN026", "0"}}, {{"CVN031", "0"}, {"CVN026", "0"}}},
      {"a result below 1 with entries", {}, {{"CVN016", "1000"}},
       {{"CVN018", "50"}, {"CVR011", "950"}, {"CVR000", "-950"}, {"CVN025", "0"}}},
      {"a result below 1 without entries", {}, {}, {{"CVR011", ""}, {"CVN025", ""}}},
      {"the mixed company's share of the profit",
       {{"DVA010", "ü"}, {"DVA013", "8"}, {"DVA027", "ü"}, {"BVN045", "200000"}}, {},
       {{"CVN000", "200000"}, {"CVR002", "200000"}, {"CVR008", "0"}, {"CVR003", ""}, {"CVN014", "200000"},
        {"CVR004", "-200000"}, {"CVR009", "50000"}, {"CVN015", "-50000"}, {"CVN025", "50000"}}},
      {"no base for the allocation", {}, {{"CVN030", "1000"}, {"CVN028", "50"}}, {{"CVN019", ""}, {"CVN003", ""}}},
      {"the allocation by share", {}, {{"CVN030", "1000"}, {"CVN027", "400"}, {"CVN028", "100"}, {"CVN029", "300"}},
       {{"CVN019", "250"}, {"CVN003", "750"}}},
  };
  for (const DivisionCase& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    // Decoded as UTF-8 because the tick mark "ü" takes more than one byte in the source text and
    // has to arrive as a single character.
    for (const auto& [code, text] : c.mainReturn) mainAt(code) = QString::fromUtf8(text);
    set(c.given);
    canton::zg::KalkSpartenrechnungOn(gh, inputs());
    expect(c.expected, c.name);
  }
}

// The last argument of KalkABOn chooses the page by index: 3 works on the D fields, 0 in the next
// test on the A fields.
TEST_F(ZgSheets, TheParticipationsDeductionsAndThePercentageOfProfit) {
  // Of 20000, 5 percent is 1000 and leaves 19000; with 25000 more deducted the result is -6000,
  // shown as 6000 in DVR008 while DVR003 stays blank. 50000 against a profit of 40000 would be 125
  // percent and is held at 100; against 200000 it is 25. The key 1 and 3 of 4 splits 10001 into
  // 2500 and 7501, whose rounded parts still add up, and 9000 less 7501 leaves 1499.
  const Case cases[] = {
      {"the 5 % deduction", {{"DVN027", "20000"}, {"DVD002", "0"}}, {{"DVN037", "1000"}, {"DVR003", "19000"}, {"DVR008", ""}}},
      {"a further deduction above the amount", {{"DVN027", "20000"}, {"DVN042", "25000"}, {"DVD002", "0"}},
       {{"DVN037", "1000"}, {"DVR008", "6000"}, {"DVR003", ""}, {"DVR018", "6000"}}},
      {"the deduction capped at 100", {{"DVN027", "50000"}, {"DVD003", "0"}, {"DVD001", "0"}, {"DVN047", "40000"}},
       {{"DVR013", "50000"}, {"DVR016", "50000"}, {"DVR017", "100"}}},
      {"the deduction in percent", {{"DVN027", "50000"}, {"DVD003", "0"}, {"DVD001", "0"}, {"DVN047", "200000"}},
       {{"DVR017", "25"}}},
      {"no profit to measure against", {{"DVN027", "50000"}, {"DVD003", "0"}, {"DVD001", "0"}, {"DVN047", ""}},
       {{"DVR017", ""}}},
      {"quotas and the distribution key",
       {{"DVN000", "400"}, {"DVN005", "100"}, {"DVN020", "1"}, {"DVN021", "3"}, {"DVN025", "4"}, {"DVN026", "10001"},
        {"DVN028", "9000"}, {"DVD003", "0"}},
       {{"DVN010", "25"}, {"DVN011", ""}, {"DVA010", "25.000"}, {"DVA011", "75.000"}, {"DVN032", "2500"},
        {"DVN033", "7501"}, {"DVR004", "1499"}, {"DVR008", "2500"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    set(c.given);
    canton::zg::KalkABOn(gh, inputs(), 3);
    expect(c.expected, c.name);
  }
  // Page D takes the totals of the further sheets and the federal profit while linked.
  fresh();
  // Set after fresh() and before inputs(), which passes it on. DVD001 is not "0" this time, so
  // this figure fills DVN047.
  profitBund = QStringLiteral("400000");
  set({{"DVN027", "50000"}, {"DVD003", "0"}});
  // The fourth and fifth items are the ones that count: 30000 and 20000 join page D's own 50000 to
  // make 100000, a quarter of 400000, and the 1000 appears in DVR018. There is no record for a
  // second sheet, which adds nothing.
  record("AB1 A", {"", "", "", "30000", "1000"});
  record("AB3 A", {"", "", "", "20000"});
  canton::zg::KalkABOn(gh, inputs(), 3);
  expect({{"DVR013", "100000"}, {"DVR018", "1000"}, {"DVN047", "400000"}, {"DVR017", "25"}, {"DVA017", "Zug"}});
  EXPECT_TRUE(filled['D']);
}

TEST_F(ZgSheets, AFurtherSheetTakesTheKeyFromPageDAndHasNoDeduction) {
  record("BLA D", {"25", "8", "1000"});
  set({{"AVN020", "2"}, {"AVN027", "600"}, {"AVD003", "0"}, {"AVR017", "x"}, {"AVR016", "x"}, {"AVN047", "x"}});
  canton::zg::KalkABOn(gh, inputs(), 0);
  // 8 and 1000 come from page D's record. The sheet's 2 of 8 is 25.000 percent, so 250 of the 1000
  // is taken off its 600 and 350 remains.
  expect({{"AVN025", "8"}, {"AVN026", "1000"}, {"AVA010", "25.000"}, {"AVN032", "250"}, {"AVR003", "350"},
          {"AVR013", "350"}, {"AVR017", ""}, {"AVR016", ""}, {"AVN047", ""}});
  EXPECT_TRUE(filled['A']);
}

TEST_F(ZgSheets, TheCoverLetterListsTheCertificatesAndTheSchedulesCollectTheRows) {
  // The list reads the amount from the first item, the name from the next two, the address from
  // the fourth on and the second amount from the ninth. Joining empty address parts leaves the two
  // trailing blanks that BVA001 is expected to have.
  record("L00 A", {"85000", "Hotz", "Urs", "Rossmatt", "", "", "", "", "12000"});
  set({{"BVD004", "0"}, {"BVA006", "Bucher Anna"}, {"BVN015", "0"}});
  canton::zg::KalkBLOn(gh, inputs());
  expect({{"AVA000", "CH-170.3.029.029-9"}, {"AVA001", "Lorzenau Handels AG Handel"}, {"BVA000", "Hotz Urs"},
          {"BVA001", "Rossmatt  "}, {"BVN000", "85000"}, {"BVN001", "12000"}, {"BVA002", " "}, {"BVA028", ""},
          {"BVA025", "Zug"}, {"CVD010", "5"}, {"DVA023", "CH-170.3.029.029-9"}});
  // Pages A and D report false although their register number is filled in: master data alone does
  // not make a page count.
  EXPECT_EQ(filled, (std::map<char, bool>{{'A', false}, {'B', true}, {'C', false}, {'D', false}}));
  // The text is the number of rows, an empty part, then the rows, each closed by "¦" and with
  // seven columns parted by tabs. The typed "0" of the second row is kept, and the form's blank
  // rows are left out of the count.
  EXPECT_EQ(canton::zg::verzeichnisContent(gh),
            QStringLiteral("2¦¦Hotz Urs\tRossmatt  \t85000\t12000\t\t\t¦Bucher Anna\t\t0\t\t\t\t¦"));

  // Once the record is gone the linked amount disappears and BVA028 gets its tick.
  records.clear();
  canton::zg::KalkBLOn(gh, inputs());
  expect({{"BVN000", ""}, {"BVA028", "ü"}});

  set({{"DVA000", "Rossmatt Immobilien AG"}, {"DVN000", "100"}});
  // Five leading items precede the first row, whose 14 columns follow as b6 to b19.
  QStringList second(5, QString());
  for (int item = 6; item <= 19; ++item) second << QStringLiteral("b%1").arg(item);
  record("AB1 A", second);
  QStringList fourth(5, QString());
  for (int item = 6; item <= 19; ++item) fourth << QString();
  // This name comes after 14 blank items, so it opens the sheet's second row. The blank first row
  // must be skipped without hiding it.
  fourth << QStringLiteral("Seehalden AG");
  record("AB3 A", fourth);
  const QString content = canton::zg::beteiligungenContent(gh, inputs());
  const QStringList rows = content.split(QStringLiteral("¦"));
  // Three rows make six parts: the count, the empty part, the rows and the rest after the last
  // separator. An ASSERT, because the lines below index into the list.
  ASSERT_EQ(rows.size(), 6) << content.toStdString();
  EXPECT_EQ(rows.at(0), QStringLiteral("3"));
  EXPECT_TRUE(rows.at(2).startsWith(QStringLiteral("Rossmatt Immobilien AG\t\t100\t"))) << rows.at(2).toStdString();
  EXPECT_EQ(rows.at(2).count(QLatin1Char('\t')), 13);
  EXPECT_EQ(rows.at(3), second.mid(5).join(QLatin1Char('\t')));
  // The record ends after the name, so the row's other columns have to be filled up as empty ones.
  EXPECT_EQ(rows.at(4), QStringLiteral("Seehalden AG\t\t\t\t\t\t\t\t\t\t\t\t\t"));
}

}  // namespace
