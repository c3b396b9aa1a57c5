// The Zurich form routines on a sheet in memory: participations and acquisition costs,
// depreciation, income statement and holding real estate, and the small header forms.
#include "canton/zh/ZhSheetForms.h"

#include "core/Error.h"
#include "core/Globals.h"
#include "core/Felder.h"
#include "core/ValueStore.h"
#include "tests/canton/SheetFixture.h"
#include "tests/canton/ProgramYearFixture.h"

#include <gtest/gtest.h>

namespace {

using canton::Sheet;

// Each test opens a form, types values, runs one routine and compares the fields. Keys name the
// page, the kind of value and the index: AVN034 is number 34 of page A, VA a text, VD a switch and
// VR a result.
class ZhSheetForms : public SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    master = {{"NameSt", "Limmatblick Handels AG"}, {"Strasse", "Seeweg 12"}, {"PLZ", "8099"},
              {"Ort", "Limmatdorf"}, {"RegisterNr", "CHE-123.456.789"}};
    address = {QStringLiteral("Firma"), QStringLiteral("Limmatblick Handels AG"), QStringLiteral("Seeweg 12"),
               QStringLiteral("8099 Limmatdorf"), QString()};
    municipality = QStringLiteral("Limmatdorf");
    // The default place is global run state, not a member of the fixture, so it is set here beside
    // the municipality.
    core::runState().gDefaultPlace = QStringLiteral("Limmatdorf");
    // The place with the date asks the master data's civil status.
    core::gFelder().Add(QStringLiteral("ZivilstandID"), core::Currency::fromInt(8));
  }
  // Takes the main return's profit as text; an empty text stands for a return without one.
  void participations(const char* profit) {
    run([profit](Sheet& s) { canton::zh::participations(s, QString::fromUtf8(profit)); });
  }
};

// The net is gross less 5 % less financing, and goes to AVR000 when positive or without its sign
// to AVR001 when negative. For 30 and 40: 5 % is 1.5, rounded to 2, and 30 − 2 − 40 = −12 shows as
// a loss of 12. A net of exactly 0 leaves both fields empty.
TEST_F(ZhSheetForms, EachParticipationIsNettedAfterTheFlatShareAndItsFinancingShare) {
  const struct {
    const char* name;
    const char* gross;
    const char* financing;
    const char* flat;
    const char* income;
    const char* loss;
  } cases[] = {
      {"gross difference only", "1000", "", "50", "950", ""},
      {"financing larger than what remains", "30", "40", "2", "", "12"},
      {"exactly cancelled", "100", "95", "5", "", ""},
      {"loss before deductions", "-200", "", "-10", "", "190"},
  };
  open("BEA", "BE");
  for (const auto& c : cases) {
    set({{"AVD002", "0"}, {"AVD003", "1"}, {"AVD004", "0"}, {"AVN034", c.gross}, {"AVN036", c.financing}});
    // Of the three switches only AVD003 is on: the flat share is computed, while the typed gross
    // and financing amounts stand.
    participations("");
    expect({{"AVN035", c.flat}, {"AVR000", c.income}, {"AVR001", c.loss}}, c.name);
  }
}

// Two participations are filled, one ending in an income and one in a loss, so that the sums
// AVR012 and AVR013 can be told apart: a loss is not set off against the income.
TEST_F(ZhSheetForms, TheSheetsColumnsGiveGrossDifferencesRatesAndFinancingShares) {
  open("BEA", "BE");
  linkAll();
  set({{"AVN000", "400"}, {"AVN001", "100"}, {"AVN004", "300"}, {"AVN030", "1200"}, {"AVN031", "90"},
       {"AVN032", "5000"}, {"AVN033", "1000"}, {"AVN009", "900"}, {"AVA007", "typed"}, {"AVN037", "20"}});
  participations("");
  // The first participation nets 4000 − 200 − 23 = 3777. The second has 5 % of 20 = 1 and a
  // financing share of 90 · 900 / 1200 = 67.5, rounded to 68, so 20 − 1 − 68 = −49.
  expect({{"AVN002", "25.00"},   // 100 of 400
          {"AVA003", "25.00"},   // 300 of the total 1200
          {"AVA007", "75.00"},   // 900 of 1200
          {"AVN034", "4000"},
          {"AVN035", "200"},
          {"AVN036", "23"},      // 90 · 300 / 1200 = 22.5
          {"AVR000", "3777"},
          {"AVN039", "20"},      // gross difference 20 of the second participation
          {"AVN040", "1"},
          {"AVN041", "68"},
          {"AVR003", "49"},
          {"AVR012", "3777"},
          {"AVR013", "49"}});

  // Without a total the shares stay as typed and the financing shares become empty.
  set({{"AVN030", ""}, {"AVA003", "typed"}, {"AVN005", ""}, {"AVN007", "7.5"}});
  // The second participation's rate behaves like the shares: with its base AVN005 empty, the typed
  // 7.5 stays.
  participations("");
  expect({{"AVA003", "typed"}, {"AVN036", ""}, {"AVN041", ""}, {"AVN007", "7.5"}});
}

// The sheet's own 2000 and the continuation sheets' 1500 and 500 make 4000. Against a profit of
// 8000 that is 50.000 %, against 30000 it is 13.333 %, and against 3000 the 133 % are held at
// 100.000.
TEST_F(ZhSheetForms, TheFirstSheetRelatesAllNetIncomesToTheProfitAtMostAHundredPercent) {
  const struct {
    const char* name;
    const char* profit;
    const char* before;
    const char* deduction;
  } cases[] = {
      {"part of the profit", "8000", "", "50.000"},
      {"more than the profit", "3000", "", "100.000"},
      {"three decimals", "30000", "", "13.333"},
      {"no profit keeps the deduction", "", "42.000", "42.000"},
  };
  open("BEA", "BE");
  // A continuation sheet hands over its net income as the fourth item of its record. BE1 and BE9
  // both count although no sheet between them has a record.
  record("BE1 A", {"", "", "", "1500"});
  record("BE9 A", {"", "", "", "500"});
  for (const auto& c : cases) {
    set({{"AVD001", "1"}, {"AVD002", "0"}, {"AVD003", "0"}, {"AVD004", "0"}, {"AVN034", "2000"},
         {"AVN064", c.before}});
    participations(c.profit);
    expect({{"AVN062", "4000"}, {"AVN063", c.profit}, {"AVN064", c.deduction}}, c.name);
  }
  // With its flag off the typed profit stays.
  set({{"AVD001", "0"}, {"AVN063", "16000"}});
  // The 8000 passed in is ignored in favour of the typed 16000, and the deduction follows the
  // typed figure: 4000 / 16000 = 25 %.
  participations("8000");
  expect({{"AVN063", "16000"}, {"AVN064", "25.000"}});
}

TEST_F(ZhSheetForms, AContinuationSheetTakesTheFirstSheetsTotalsAndCarriesNoDeduction) {
  open("BE3", "BE");
  linkAll();
  // The second and third items of the first sheet's record are the total and the financing costs
  // by which this sheet computes its shares.
  record("BEA A", {"", "1000", "50"});
  set({{"AVN004", "200"}, {"AVN032", "700"}, {"AVN062", "9"}, {"AVN063", "9"}, {"AVN064", "9"},
       {"AVA027", "2013"}});
  participations("5000");
  // 200 of 1000 is 20 %, so 10 of the 50 financing costs fall here, and 700 − 35 − 10 = 655. The
  // profit, the sum and the deduction are emptied even though a profit is passed in; they belong
  // to the first sheet alone.
  expect({{"AVN030", "1000"}, {"AVN031", "50"}, {"AVA003", "20.00"}, {"AVN036", "10"}, {"AVN035", "35"},
          {"AVR000", "655"}, {"AVN062", ""}, {"AVN063", ""}, {"AVN064", ""}, {"AVA027", "2013"},
          {"AVA024", "Limmatblick Handels AG"}, {"AVA026", "8099 Limmatdorf"}, {"AVA029", "Limmatdorf"}});
  set({{"AVA027", ""}});
  participations("5000");
  // The year is filled in only where none was typed; the 2013 above stayed.
  expect({{"AVA027", "2014"}});
}

// Three columns cover the cases: one with movements, one whose opening value is cancelled, and one
// with an opening value only. A difference of zero shows as "0" here, unlike the empty net of a
// participation.
TEST_F(ZhSheetForms, TheAcquisitionCostProofCarriesEachColumnToItsClosingValue) {
  open("NAA", "NA");
  linkAll();
  set({{"AVN010", "1000.50"}, {"AVN015", "200"}, {"AVN050", "100.4"}, {"AVN055", "300"}, {"AVN080", "500"},
       {"AVN011", "750"}, {"AVN081", "750"}, {"AVN012", "40"},
       {"AVA003", ""}});
  run(canton::zh::acquisitionCosts);
  // The typed 100.4 enters the sum as 100, while the opening value keeps its 50 hundredths.
  expect({{"AVN075", "1000.5"}, {"AVR000", "500.5"},  // 1000.50 + 200 + 100 − 300
          {"AVN076", "750"},    {"AVR001", "0"},      // no movements, cancelled by the further amount
          {"AVN077", "40"},     {"AVR002", "40"},
          {"AVA000", "Limmatblick Handels AG"}, {"AVA002", "8099 Limmatdorf"}, {"AVA003", "2014"},
          {"AVA011", "Limmatdorf"}});

  set({{"AVD001", "0"}, {"AVN075", "10"}, {"AVD000", "0"}, {"AVA000", "typed"}});
  run(canton::zh::acquisitionCosts);
  // With AVD001 off the typed closing value 10 is kept, and the result is still computed from it:
  // 10 − 500 = −490.
  expect({{"AVN075", "10"}, {"AVR000", "-490"}, {"AVA000", "typed"}});
}

TEST_F(ZhSheetForms, DepreciationRowsGiveBaseRateAndEndValue) {
  open("A12", "AI");
  set({{"AVN000", "1000"}, {"AVN001", "200"}, {"AVN003", "120"},
       {"AVN004", "500"}, {"AVN006", "500"}, {"AVN007", "10"},
       {"BVN000", "900"}, {"BVN001", "250.5"}, {"AVA026", "2011"}});
  // The period comes from the main return, which is kept apart from the open form's pages.
  gh.VA(canton::kA, 27) = QStringLiteral("01.01.2014");
  gh.VA(canton::kA, 28) = QStringLiteral("31.12.2014");
  gh.VA(canton::kC, 3) = QStringLiteral("31.12.2014");
  run(canton::zh::depreciation);
  // First row: 1000 + 200 = 1200, of which 120 is 10 %, leaving 1080. In the second row 500 − 500
  // leaves nothing, so the base and the rate are empty, as there is nothing to divide by, and the
  // 10 gives an end value of −10. On page B, 900 less 250.5 shows as 649.
  expect({{"AVR000", "1200"}, {"AVR001", "1200"}, {"AVR002", "10"}, {"AVR003", "1080"},
          {"AVR004", "500"}, {"AVR005", ""}, {"AVR006", ""}, {"AVR007", "-10"},
          {"BVR000", "649"}, {"AVA026", "2011"}, {"BVA036", "2014"}, {"BVA033", "Limmatdorf"},
          {"AVA000", "Limmatblick Handels AG"}, {"AVA004", "8099 Limmatdorf"},
          {"AVA024", ""}, {"BVA034", ""}});

  set({{"AVD001", "1"}, {"BVD001", "1"}});
  run(canton::zh::depreciation);
  // The same dates were left out in the first run; they appear once the switch of each page is on.
  expect({{"AVA024", "01.01.2014"}, {"AVA025", "31.12.2014"}, {"AVA007", "31.12.2014"},
          {"BVA034", "01.01.2014"}, {"BVA035", "31.12.2014"}, {"BVA007", "31.12.2014"}});
}

TEST_F(ZhSheetForms, IncomeStatementMarginsAndRatiosCutTowardMinusInfinity) {
  open("AEA", "AE");
  set({{"AVN000", "1000"}, {"AVN001", "400"}, {"AVN005", "100"}, {"AVN006", "50"},
       {"AVN007", "1000"}, {"AVN008", "871"}, {"AVN009", "200"}, {"AVN010", "201"}});
  run(canton::zh::incomeStatement);
  // The margins step down 1000 − 400 = 600, then 500, then 450, and both ratios are taken on the
  // 600: 500 / 600 = 83.33 % and 450 / 600 = 75.00 %. Cutting goes downward, so −0.5 % becomes −1
  // and not 0.
  expect({{"AVR002", "600"}, {"AVR003", "500"}, {"AVR004", "450"}, {"AVR005", "83.33"}, {"AVR006", "75.00"},
          {"AVR007", "129"}, {"AVR009", "12"},  // 12.9 %
          {"AVR008", "-1"}, {"AVR010", "-1"},   // −0.5 %
          {"AVA006", "2014"}});

  set({{"AVN000", "400"}, {"AVN007", ""}, {"AVN009", ""}, {"AVR005", "9"}, {"AVR006", "9"}});
  run(canton::zh::incomeStatement);
  // 400 − 400 leaves no margin to divide by. The ratios are then emptied, so the 9 left from
  // before does not stay.
  expect({{"AVR002", ""}, {"AVR005", ""}, {"AVR006", ""}, {"AVR009", ""}, {"AVR010", ""}});
}

TEST_F(ZhSheetForms, HoldingRealEstateColumnsAndProRataShares) {
  open("EJA", "EJ");
  linkAll();
  set({{"AVN000", "5000"}, {"AVN001", "3000"}, {"AVN002", "1000"}, {"AVN003", "500"}, {"AVN010", "200"},
       {"AVN011", "100"}, {"AVN018", "50"}, {"AVN019", "25"}, {"AVN024", "4"}, {"AVN029", "10"}, {"AVN030", "3"},
       {"AVN025", ""}, {"AVN028", "9"}});
  run(canton::zh::holdingRealEstate);
  // The first column runs 5000 − 1000 = 4000, less 200 and 50 gives 3750; the second 3000 − 500 =
  // 2500, less 100 and 25 gives 2375. Together they are 6125. With AVN025 empty, the old 9 in
  // AVN028 is cleared.
  expect({{"AVR004", "8000"}, {"AVR005", "1500"}, {"AVR009", "6500"}, {"AVR000", "4000"}, {"AVR001", "2500"},
          {"AVN016", "200"}, {"AVN017", "100"}, {"AVR002", "3750"}, {"AVR003", "2375"}, {"AVR016", "6125"},
          {"AVN022", "6125"}, {"AVN023", "3750"}, {"AVN027", "7"}, {"AVN028", ""}, {"AVN026", "7"},
          {"AVA000", "Firma"}, {"AVA003", "8099 Limmatdorf"}});

  // A fifth address line moves every line up.
  address[4] = QStringLiteral("Postfach 7");
  run(canton::zh::holdingRealEstate);
  expect({{"AVA000", "Limmatblick Handels AG"}, {"AVA003", "Postfach 7"}});
}

// An empty divisor just leaves its share empty, but a typed 0 raises the error. The values on the
// sheet must then be the ones from before the run, even for fields such as the address that do not
// depend on the divisor.
TEST_F(ZhSheetForms, AHoldingDivisorOfZeroIsAnErrorAndLeavesTheSheetAsItWas) {
  open("EJA", "EJ");
  linkAll();
  set({{"AVN000", "5000"}, {"AVN024", "0"}, {"AVN029", "10"}, {"AVN027", "11"}, {"AVR004", "12"}});
  try {
    run(canton::zh::holdingRealEstate);
    // Without this a run that raises no error would go on to the checks below instead of being
    // reported here.
    FAIL() << "no error";
  } catch (const core::Error& error) {
    EXPECT_EQ(error.number(), core::errc::kDivisionByZero);
  }
  expect({{"AVN027", "11"}, {"AVR004", "12"}, {"AVA000", ""}});
}

// A year of blanks counts as not typed and is replaced like an empty one.
TEST_F(ZhSheetForms, TheRealEstateListKeepsATypedYear) {
  open("HJ2", "HJ");
  for (const auto& [typed, shown] : {std::pair{"2012", "2012"}, std::pair{"  ", "2014"}, std::pair{"", "2014"}}) {
    set({{"AVA000", typed}});
    run(canton::zh::realEstateList);
    expect({{"AVA000", shown}, {"AVA002", "Seeweg 12 8099 Limmatdorf"}, {"AVA141", "Limmatdorf"}}, typed);
  }
}

TEST_F(ZhSheetForms, TheExtensionRequestShowsFourAddressLines) {
  open("FRA", "FR");
  run(canton::zh::extensionRequest);
  // The form has room for four lines, so a filled fifth line pushes out the first, here "Firma",
  // and the last line takes the place of the town.
  expect({{"AVA000", "Firma"}, {"AVA003", "8099 Limmatdorf"}, {"AVA005", "CHE-123.456.789"}, {"AVA006", "Limmatdorf"}});
  address[4] = QStringLiteral("Postfach 7");
  run(canton::zh::extensionRequest);
  expect({{"AVA000", "Limmatblick Handels AG"}, {"AVA001", "Seeweg 12"}, {"AVA003", "Postfach 7"}});
}

TEST_F(ZhSheetForms, ReferenceYearAndCertificateFollowTheirFlags) {
  open("BJA", "BJ");
  linkAll();
  gh.VA(canton::kA, 27) = QStringLiteral("01.07.2014");
  set({{"BVN000", "10"}, {"BVN003", "5"}, {"BVN004", "99"}, {"BVN005", "1"}, {"BVN007", "2"}});
  run(canton::zh::referenceYear);
  // The sums on page B are 10 + 5 = 15 and 1 + 2 = 3; the 99 in BVN004 enters neither. The date is
  // the one set in the main return above.
  expect({{"AVA000", "CHE-123.456.789"}, {"AVA001", "Limmatdorf"}, {"AVA003", "Limmatblick Handels AG"},
          {"AVA014", "01.07.2014"}, {"BVR000", "15"}, {"BVR001", "3"}, {"BVA004", "Limmatdorf"}});

  open("BS4", "BS");
  set({{"AVD000", "0"}, {"AVD001", "0"}, {"AVN000", "100"}, {"AVN005", "50"}, {"AVN006", "30"}, {"AVN007", "7"},
       {"AVA000", "typed"}});
  run(canton::zh::certificate);
  // With the switches off the sum 100 + 50 = 150 is still computed, but the typed 7 and the typed
  // text stay. Switched on, AVN007 becomes 150 − 30 = 120.
  expect({{"AVR000", "150"}, {"AVN007", "7"}, {"AVA000", "typed"}, {"AVA014", "Limmatdorf"}});
  set({{"AVD000", "1"}, {"AVD001", "1"}});
  run(canton::zh::certificate);
  expect({{"AVN007", "120"}, {"AVA000", "Limmatdorf"}, {"AVA001", "CHE-123.456.789"}});
}

// The routine returns whether it put a representative's name on the form. The address and the
// place line are filled in either way, so they do not count as a change.
TEST_F(ZhSheetForms, ThePowerOfAttorneyNamesTheRepresentative) {
  const struct {
    const char* name;
    const char* firstName;
    const char* shown;
    bool changed;
  } cases[] = {
      {"Brunner", "", "Brunner", true},
      {"Brunner", "Eva", "Brunner Eva", true},
      {"", "", "", false},
  };
  open("VVA", "VV");
  master["VerAdresse"] = "Quaistrasse";
  master["VerHausNr"] = "4";
  for (const auto& c : cases) {
    master["VerName"] = c.name;
    master["VerVorname"] = c.firstName;
    set({{"AVD001", "1"}});
    // Starting from the opposite of the expected answer, the check fails if the routine does not
    // run.
    bool changed = !c.changed;
    run([&changed](Sheet& s) { changed = canton::zh::powerOfAttorney(s, QStringLiteral("261")); });
    EXPECT_EQ(changed, c.changed) << c.shown;
    // Street and house number are joined from two master data fields, and the number passed in
    // stands before the municipality.
    expect({{"AVA009", c.shown}, {"AVA010", "Quaistrasse 4"}, {"AVA008", "261 Limmatdorf"}}, c.shown);
  }
  set({{"AVD001", "0"}, {"AVA009", "typed"}});
  master["VerName"] = "Brunner";
  bool changed = true;
  run([&changed](Sheet& s) { changed = canton::zh::powerOfAttorney(s, QString()); });
  // A name in the master data is not enough: with the switch off nothing is filled in and no
  // change is reported.
  EXPECT_FALSE(changed);
  expect({{"AVA009", "typed"}});
}

}  // namespace

namespace {

// The layer's routines on the open page's arrays, as the dispatcher runs them.
class ZhSheetDispatch : public canton_testing::ZurichFixture {};

// Here the routine's answer becomes the page's changed mark. A name of blanks is still copied to
// the page as it is, but does not mark it.
TEST_F(ZhSheetDispatch, APowerOfAttorneyNamingARepresentativeMarksThePageChanged) {
  const std::pair<const char*, bool> cases[] = {{"Treuhand Hügelbach AG", true}, {"  ", false}};
  for (const auto& [name, changed] : cases) {
    openGroup("VVA");
    // The master data fields are global, so each case starts from an empty set and adds the civil
    // status again.
    core::resetFelder();
    core::gFelder().Add(QStringLiteral("ZivilstandID"), core::Currency::fromInt(8));
    core::gFelder().Add(QStringLiteral("VerName"), QString::fromUtf8(name));
    core::ValueArrays& page = core::valueStore().pages;
    page.clear();
    // This switch lets the name be filled in; with it off the text on the page would stand.
    page.VD(canton::kA, 1) = QStringLiteral("1");
    // The mark is cleared by hand before the run, so that a true left by the first case cannot
    // pass for the second one's.
    core::valueStore().gPageChanged = false;
    core::cantonLayer().KalkForm(QStringLiteral("VV"));
    EXPECT_EQ(core::valueStore().gPageChanged, changed) << name;
    EXPECT_EQ(page.VA(canton::kA, 9), QString::fromUtf8(name));
  }
}

}  // namespace
