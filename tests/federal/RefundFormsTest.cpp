// The refund claims DA-2 and DA-3, salary certificates, form 12, form TT and form VL.
#include "core/FederalForms.h"
#include "federal/CertificatesBS.h"
#include "tests/federal/FormCalcFixture.h"

#include <gtest/gtest.h>

namespace {

using federal_testing::FormCalcTest;
using federal_testing::pageArrays;
using federal_testing::TableContext;

// Every cell is addressed by page first and index second, so A(kB, 9) is text cell 9 on page 1. A,
// N, R and D are separate arrays: A(kA, 0) and N(kA, 0) are different cells.
constexpr int kA = 0;
constexpr int kB = 1;
// The text of a marked choice. The DA-3 test writes it into A(kB, 6) for the postal account and
// A(kB, 8) for the bank; an empty text there means not chosen.
const QString kMarked = QStringLiteral("\u00fc");

// Lays one set of taxpayer data under every test of the fixture. The expected texts further down
// are these values, so a change here has to be followed there.
class RefundForms : public FormCalcTest {
 protected:
  // The base goes first, so that the address, place, columns and texts below are laid over
  // whatever it prepares.
  void SetUp() override {
    FormCalcTest::SetUp();
    context.address = {"", "Horizon SA", "Rue du Marché 3", "", "1299 Valmont"};
    context.gmdName = QStringLiteral("Valmont-sur-Rhône");
    // RegisterNr and PID differ on purpose: the form 12 test tells from the value which of the two
    // a canton's form has taken.
    context.columns = {{"RegisterNr", "660.000.101"}, {"PID", "P-1"},           {"PostkontoNr", "12-3456-7"},
                       {"BankKontoNr", "CH93 0076"},  {"Bank", "Banque du Lac"}, {"PostNrBank", "1299 Valmont"},
                       {"NameSt", "Horizon"},         {"Strasse", "Rue du Marché 3"}, {"PLZ", "1299"},
                       {"Ort", "Valmont"}};
    // Texts are looked up by their German wording. The French values prove that a form went
    // through the lookup instead of writing the key itself.
    context.texts = {{QStringLiteral("Zusatzbl\u00e4tter"), QStringLiteral("voir feuilles complémentaires")},
                     {QStringLiteral("keine Entsch\u00e4digungen ausbezahlt"), QStringLiteral("aucune indemnité versée")}};
  }
};

TEST_F(RefundForms, DA2TotalsItsColumnsAndFillsThePaymentDetails) {
  sheet("D2", "DA2");
  // Fills 14 rows of five cells, N(kA, 0) to N(kA, 69). The half in 10.5 separates the two ways of
  // adding: 14 terms rounded first give 154, the plain sum gives 147.
  for (int row = 0; row < 14; ++row)
    for (int c = 0; c < 5; ++c) N(kA, 5 * row + c) = QStringLiteral("10.5");
  // The one cell after the rows goes into the third total alone: 154 + 100 = 254.
  N(kA, 70) = QStringLiteral("100.4");
  run(federal::CalcFormD2);
  EXPECT_EQ(R(kA, 0), "154");  // 14 × 11
  EXPECT_EQ(R(kA, 1), "154");
  EXPECT_EQ(R(kA, 2), "254");
  EXPECT_EQ(R(kA, 3), "154");
  EXPECT_EQ(R(kA, 4), "147") << "unrounded: 14 × 10.5";
  EXPECT_EQ(A(kA, 78), "660.000.101");
  EXPECT_EQ(A(kA, 81), "Valmont-sur-Rhône");
  EXPECT_EQ(A(kA, 83), "Horizon SA");
  EXPECT_EQ(A(kB, 9), "") << "payment details need their switch";

  // Cell 4 is the fifth column of the first row. Its total keeps the cents: 13 × 10.5 + 0.25 =
  // 136.75.
  N(kA, 4) = QStringLiteral("0.25");
  // Turns on the payment details, which the first run had to leave empty. The same arrays are
  // calculated again, so the second run also works on the results of the first.
  D(kB, 0) = QStringLiteral("1");
  run(federal::CalcFormD2);
  EXPECT_EQ(R(kA, 4), "136.75");
  EXPECT_EQ(A(kB, 9), "12-3456-7");
  EXPECT_EQ(A(kB, 11), "CH93 0076");
  EXPECT_EQ(A(kB, 12), "Banque du Lac");
  EXPECT_EQ(A(kB, 13), "1299 Valmont");
}

TEST_F(RefundForms, DA3ClaimantTotalsAndPaymentChoice) {
  sheet("D3", "DA3");
  // Old entries in the lines beside the text about further sheets; the calculation has to empty
  // them when it writes its own text into cell 72.
  A(kA, 73) = A(kA, 74) = A(kA, 75) = QStringLiteral("x");
  // The claims are added first and rounded afterwards: 1000.4 + 0.4 = 1000.8 gives 1001, while
  // rounding each term would give 1000. The third pair is kept to the cent: 875.175 + 0.01 gives
  // 875.19.
  N(kA, 0) = QStringLiteral("1000.4");
  N(kA, 57) = QStringLiteral("0.4");
  N(kA, 1) = QStringLiteral("2500.5");
  N(kA, 55) = QStringLiteral("2500");
  N(kA, 2) = QStringLiteral("875.175");
  N(kA, 56) = QStringLiteral("0.01");
  N(kB, 1) = QStringLiteral("10.5");
  N(kB, 3) = QStringLiteral("5");
  run(federal::CalcFormD3);
  EXPECT_EQ(A(kA, 72), "voir feuilles complémentaires");
  EXPECT_EQ(A(kA, 73), "");
  EXPECT_EQ(A(kA, 75), "");
  EXPECT_EQ(A(kA, 76), "Valmont-sur-Rhône");
  EXPECT_EQ(A(kA, 77), "660.000.101");
  EXPECT_EQ(A(kA, 81), "Horizon SA");
  EXPECT_EQ(R(kA, 0), "1001");
  EXPECT_EQ(R(kA, 1), "5001");
  EXPECT_EQ(R(kA, 2), "875.19");
  EXPECT_EQ(R(kB, 0), "16");

  struct Case {
    bool postal;
    bool bank;
    const char* account;
    const char* bankAccount;
  };
  // With both marks set the postal account wins and the bank's cells end up empty. With neither
  // set, both accounts are empty.
  for (const Case& c : {Case{true, true, "12-3456-7", ""}, Case{false, true, "", "CH93 0076"}, Case{false, false, "", ""}}) {
    // Leftovers of an earlier choice. Without them the test could not tell a cell that was cleared
    // from one that was not touched.
    for (int i : {7, 9, 10, 11}) A(kB, i) = QStringLiteral("old");
    A(kB, 6) = c.postal ? kMarked : QString();
    A(kB, 8) = c.bank ? kMarked : QString();
    D(kB, 1) = QStringLiteral("1");
    run(federal::CalcFormD3);
    EXPECT_EQ(A(kB, 7), QLatin1String(c.account)) << c.postal << c.bank;
    EXPECT_EQ(A(kB, 9), QLatin1String(c.bankAccount)) << c.postal << c.bank;
    EXPECT_EQ(A(kB, 10), c.bank && !c.postal ? "Banque du Lac" : "");
  }
  // With the switch off again the calculation must leave the payment cells to the user, although
  // no account is marked at this point.
  D(kB, 1).clear();
  A(kB, 7) = QStringLiteral("typed");
  run(federal::CalcFormD3);
  EXPECT_EQ(A(kB, 7), "typed");
}

// Federal forms that count the salary-certificate caption refreshes.
class CaptionCounter : public core::FederalForms {
 public:
  // Records the flag in place of the real refresh, so the test can check how often and with which
  // flag a calculation asks for it.
  void UpdateSalaryCertificateCaptions(std::int16_t allFlag) override { flags.push_back(allFlag); }
  std::vector<int> flags;
};

TEST_F(RefundForms, SalaryCertificatePeriodDefaultsToTheTaxPeriod) {
  // The reference is taken before the pointer is moved away. The object itself stays where it is,
  // so captions remains usable while the global holder owns it.
  std::unique_ptr<core::FederalForms> counter = std::make_unique<CaptionCounter>();
  auto& captions = static_cast<CaptionCounter&>(*counter);
  auto previous = core::setFederalForms(std::move(counter));
  sheet("LA", "L03");
  struct Case {
    const char* start;
    const char* end;
    const char* startAfter;
    const char* endAfter;
  };
  // A ten-character date gets the tax year as its last four characters, whatever stands before
  // them, as xx.xx.xxxx shows. Shorter ones such as 1.3.13 and 31.1.2015 stay as typed, and blank
  // ones become the first or last day of 2014.
  const Case cases[] = {
      {"15.03.2013", "", "15.03.2014", "31.12.2014"},
      {"1.3.13", "30.06.2013", "1.3.13", "30.06.2014"},  // the end is corrected from its own length
      {"", " ", "01.01.2014", "31.12.2014"},
      {"xx.xx.xxxx", "31.1.2015", "xx.xx.2014", "31.1.2015"},
  };
  for (const Case& c : cases) {
    A(kA, 4) = QLatin1String(c.start);
    A(kA, 5) = QLatin1String(c.end);
    run(federal::CalcFormLA);
    EXPECT_EQ(A(kA, 4), QLatin1String(c.startAfter)) << c.start;
    EXPECT_EQ(A(kA, 5), QLatin1String(c.endAfter)) << c.end;
  }
  EXPECT_EQ(A(kA, 3), "2014");
  // The year was filled in by the runs above because it was empty; a typed year has to survive.
  A(kA, 3) = QStringLiteral("2013");
  // Nine amounts of 100.5 round to 101 each, which makes 909. The deductions are rounded too, 50
  // and 1, so the second total is 909 - 51 = 858.
  for (int i = 0; i <= 8; ++i) N(kA, i) = QStringLiteral("100.5");
  N(kA, 10) = QStringLiteral("50");
  N(kA, 12) = QStringLiteral("0.5");
  run(federal::CalcFormLA);
  EXPECT_EQ(A(kA, 3), "2013");
  EXPECT_EQ(R(kA, 0), "909");
  EXPECT_EQ(R(kA, 1), "858");
  // One request per run: four cases and the run with amounts, each with flag 0.
  EXPECT_EQ(captions.flags, std::vector<int>(5, 0));
  // Puts the former object back and takes the counter out again, so that it is destroyed with this
  // test and no later test calls it.
  counter = core::setFederalForms(std::move(previous));
}

TEST_F(RefundForms, Form12ListsTheCompensationsOfTheCertificates) {
  sheet("BL", "BLA");
  // The first item of a record is the amount, the others make up the line. They are trimmed, blank
  // ones are skipped and the rest is joined with commas.
  context.records[QStringLiteral("L00 0")] = TableContext::record({"1200", " Muster ", "Hans", "", "Bahnhofstrasse 1", "Bern"});
  context.records[QStringLiteral("L02 0")] = TableContext::record({"300.6", "", " ", "Keller", "", "Thun"});
  D(kA, 100) = D(kA, 102) = D(kA, 105) = QStringLiteral("1");
  A(kA, 1) = QStringLiteral("kept");
  A(kA, 5) = QStringLiteral("line of a missing record");
  N(kA, 5) = QStringLiteral("99");
  run(federal::CalcFormBL);
  EXPECT_EQ(A(kA, 0), "Muster, Hans, Bahnhofstrasse 1, Bern");
  EXPECT_EQ(N(kA, 0), "1200");
  EXPECT_EQ(A(kA, 2), "Keller, Thun") << "an item replaces a blank text";
  EXPECT_EQ(N(kA, 2), "300.6");
  EXPECT_EQ(A(kA, 1), "kept") << "switch off";
  EXPECT_EQ(A(kA, 5), "");
  EXPECT_EQ(N(kA, 5), "");
  EXPECT_TRUE(core::valueStore().gPageChanged);
  EXPECT_EQ(A(kB, 1), "Horizon SA");
  EXPECT_EQ(A(kB, 6), "Valmont-sur-Rhône");
  EXPECT_EQ(A(kB, 7), "660.000.101");
  EXPECT_EQ(A(kA, 20), "Horizon");
  EXPECT_EQ(A(kA, 22), "1299 Valmont");
}

TEST_F(RefundForms, Form12WithoutCompensations) {
  sheet("BL", "BLA");
  run(federal::CalcFormBL);
  // A full copy of the first result. The second run must reproduce its lines, and it must not
  // report a changed page when nothing has changed.
  const core::ValueArrays first = form;
  run(federal::CalcFormBL);
  for (int i = 0; i <= 15; ++i) {
    EXPECT_EQ(A(kA, i), first.VA(kA, i)) << i;
    EXPECT_EQ(N(kA, i), "") << i;
  }
  EXPECT_FALSE(core::valueStore().gPageChanged);

  // A certificate with an amount of 0: its line says that nothing was paid.
  context.records[QStringLiteral("L00 0")] = TableContext::record({"", "Muster"});
  D(kA, 100) = QStringLiteral("1");
  run(federal::CalcFormBL);
  EXPECT_EQ(A(kA, 0), "aucune indemnité versée");
  EXPECT_FALSE(core::valueStore().gPageChanged);

  // These three builds put the PID column where the default canton of the fixture shows the
  // register number.
  for (const char* canton : {"BL", "SZ", "SO"}) {
    context.canton = QLatin1String(canton);
    run(federal::CalcFormBL);
    EXPECT_EQ(A(kB, 7), "P-1") << canton;
  }
}

TEST_F(RefundForms, CommunalBusinessTaxYearsAndDates) {
  sheet("TT", "TTL");
  // The earlier years are counted back from this two-digit one: 15 gives 13 and 14, and page B
  // shows them with four digits as 2013 and 2014.
  A(kA, 1) = QStringLiteral("15");
  A(kA, 2) = QStringLiteral("typed");
  // From here on, input of several kinds: real dates are written with two-digit day and month, a
  // closing dot is dropped, and whatever is no date is emptied.
  A(kA, 8) = QStringLiteral("31.2.2015");
  A(kA, 9) = QStringLiteral("1.3.2015");
  A(kA, 11) = QStringLiteral("");
  A(kA, 19) = QStringLiteral("31.12.");
  A(kA, 20) = QStringLiteral("45.1");
  A(kA, 23) = QStringLiteral("abc");
  run(federal::CalcFormTT);
  EXPECT_EQ(A(kA, 0), "Valmont-sur-Rhône");
  EXPECT_EQ(A(kA, 2), "typed");
  EXPECT_EQ(A(kA, 4), "13");
  EXPECT_EQ(A(kA, 5), "14");
  EXPECT_EQ(A(kA, 17), "13");
  EXPECT_EQ(A(kA, 18), "14");
  EXPECT_EQ(A(kB, 0), "2013");
  EXPECT_EQ(A(kB, 1), "2014");
  EXPECT_EQ(A(kA, 8), "") << "no such day";
  EXPECT_EQ(A(kA, 9), "01.03.2015");
  EXPECT_EQ(A(kA, 11), "");
  EXPECT_EQ(A(kA, 19), "31.12");
  EXPECT_EQ(A(kA, 20), "");
  EXPECT_EQ(A(kA, 23), "");

  form = pageArrays();
  // A typed year in cell 5 is kept and carried to page B as 2009. Cell 4 still follows cell 1: 14
  // - 2 = 12.
  A(kA, 5) = QStringLiteral("09");
  run(federal::CalcFormTT);
  EXPECT_EQ(A(kA, 1), "14") << "the year before the program's, two digits";
  EXPECT_EQ(A(kA, 2), "660.000.101");
  EXPECT_EQ(A(kA, 4), "12");
  EXPECT_EQ(A(kA, 5), "09");
  EXPECT_EQ(A(kB, 1), "2009");
  // Checks the leading zero: the years derived from 10 must read 09 and 07, not 9 and 7.
  context.yearShort = 10;
  form = pageArrays();
  run(federal::CalcFormTT);
  EXPECT_EQ(A(kA, 1), "09");
  EXPECT_EQ(A(kA, 4), "07");
}

TEST_F(RefundForms, FormVLTotalsTheOddValuesUnrounded) {
  sheet("VL", "VLA");
  // The large even values would show at once if they slipped into the total. The 30 odd cells give
  // 30 × 0.25 = 7.5.
  for (int i = 0; i <= 59; ++i) N(kA, i) = i % 2 == 1 ? QStringLiteral("0.25") : QStringLiteral("1000");
  run(federal::CalcFormVL);
  EXPECT_EQ(R(kA, 0), "7.5");
  EXPECT_EQ(A(kA, 1), "Horizon SA");
  // The even cells still hold 1000, yet the total is now 0, which is shown as an empty text.
  for (int i = 1; i <= 59; i += 2) N(kA, i).clear();
  run(federal::CalcFormVL);
  EXPECT_EQ(R(kA, 0), "");
}

TEST_F(RefundForms, CertificateTotalAndDifference) {
  sheet("BS", "BS3");
  // 100.40 and 0.60 make 101; the zeros and the blank between them add nothing.
  const char* amounts[] = {"100.40", "0", "0", "0", "", "0.60"};
  for (int i = 0; i < 6; ++i) N(kA, i) = QLatin1String(amounts[i]);
  N(kA, 6) = QStringLiteral("50.50");
  N(kA, 7) = QStringLiteral("typed");
  run(federal::CalcFormBS);
  EXPECT_EQ(R(kA, 0), "101");
  EXPECT_EQ(N(kA, 7), "typed");
  EXPECT_EQ(A(kA, 0), "");
  // Until these switches are on, the typed difference and the empty address cells stay as they
  // are.
  D(kA, 2) = D(kA, 3) = QStringLiteral("1");
  core::runState().gDefaultPlace = QStringLiteral("Luzern");
  run(federal::CalcFormBS);
  // 101 less 50.50 has to come out as 50, so the remaining half is not rounded up.
  EXPECT_EQ(N(kA, 7), "50");
  EXPECT_EQ(A(kA, 0), "Valmont-sur-Rhône");
  EXPECT_EQ(A(kA, 1), "660.000.101");
  EXPECT_EQ(A(kA, 14), "Luzern");
}

}  // namespace

#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "tests/federal/FederalFixture.h"

namespace {

// Works on the program's shared form and value arrays and enters through the canton layer, whereas
// the tests above pass their own arrays straight to a calculation.
class FormThroughCanton : public federal_testing::FederalFixture {};

// A supplementary sheet of the partnership return, which reads no master data.
TEST_F(FormThroughCanton, AnAmountBeyondTheRangeStopsTheCalculationUntilItIsMended) {
  core::TaxForm& form = core::gTaxForm();
  // The form name and the current field tell the canton layer which form to calculate, so both are
  // set before KantonKalk is called.
  form.Name = form.curName = QStringLiteral("BK");
  form.curDBField = QStringLiteral("BK1");
  form.FormStyle = 2;  // no page to refresh
  core::VN()(0, 5) = QStringLiteral("99999999999999999999");
  core::VN()(0, 0) = QStringLiteral("10");
  bool noRedraw = false;
  // The overflow must not leave this call as an exception. It has to end in one message box, with
  // the total still empty.
  core::cantonLayer().KantonKalk(false, false, noRedraw, QString());
  // An assertion that ends the test, because front() on an empty list would be undefined.
  ASSERT_EQ(dialogs().systemBoxes.size(), 1u);
  EXPECT_EQ(dialogs().systemBoxes.front().text, QStringLiteral("Overflow"));
  EXPECT_EQ(core::VR()(0, 0), QString());

  // Only the bad cell is replaced; the 10 entered before is still there, hence 1010. The box count
  // stays at 1 because the second run has nothing to report.
  core::VN()(0, 5) = QStringLiteral("1000");
  core::cantonLayer().KantonKalk(false, false, noRedraw, QString());
  EXPECT_EQ(dialogs().systemBoxes.size(), 1u);
  EXPECT_EQ(core::VR()(0, 0), QStringLiteral("1010"));
}

}  // namespace
