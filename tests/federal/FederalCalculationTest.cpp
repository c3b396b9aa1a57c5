/*
 * Covers three levels of the federal form calculations. The dispatch tests look up the calculation
 * for a two-letter form code and canton. The shared step tests call helpers that fill cells such
 * as addresses, dates and contact persons, each on its own value arrays with a table-driven
 * context. The last test goes through the canton layer and the global value arrays, where an
 * overflow ends in a message box instead of an exception.
 */
#include "core/Globals.h"
#include "federal/FormCalculations.h"
#include "federal/SharedSteps.h"
#include "tests/federal/FederalFixture.h"
#include "tests/federal/TableContext.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using federal_testing::pageArrays;
using federal_testing::TableContext;

// The lookup uses GE throughout because TT has a calculation there but none in some other cantons.
// WJ and WK share one calculation, as do VS and PG.
TEST(FederalCalculationDispatch, EachCodeReachesItsCalculation) {
  const std::map<QString, const char*> table = {
      {"SS", "CalcAllocationSheet"}, {"LA", "CalcFormLA"}, {"VJ", "CalcFormVJ"},     {"G2", "CalcFormG2"},
      {"EP", "CalcFormEP"},          {"RV", "CalcFormRV"}, {"VL", "CalcFormVL"},     {"D2", "CalcFormD2"},
      {"D3", "CalcFormD3"},          {"WJ", "CalcFormWJWK"}, {"VT", "CalcFormVT"},   {"SJ", "CalcFormSJ"},
      {"AB", "CalcFormAB"},          {"BL", "CalcFormBL"}, {"VS", "CalcFormVSPG"},   {"PG", "CalcFormVSPG"},
      {"AW", "CalcFormAW"},          {"KK", "CalcFormKK"}, {"BU", "CalcFormBU"},     {"BK", "CalcFormBK"},
      {"WK", "CalcFormWJWK"},        {"SK", "CalcFormSK"}, {"MA", "CalcFormMA"},     {"ZI", "CalcFormZI"},
      {"NA", "CalcFormNA"},          {"M8", "CalcFormM8"}, {"TT", "CalcFormTT"},
  };
  for (const auto& [code, name] : table) {
    const federal::CalcRoute* route = federal::calculationFor(code, QStringLiteral("GE"));
    // Has to be fatal, since the next check dereferences the route.
    ASSERT_NE(route, nullptr) << code.toStdString();
    EXPECT_STREQ(route->name, name) << code.toStdString();
  }
  // Compares the calculations themselves, because two routes could carry the same name and still
  // lead to different functions.
  EXPECT_EQ(federal::calculationFor(QStringLiteral("VS"), {})->calculation,
            federal::calculationFor(QStringLiteral("PG"), {})->calculation);
}

// A code must match exactly: lower case ss, the single letter S and the longer SSX find nothing. A
// null route is the normal answer for a form without a calculation.
TEST(FederalCalculationDispatch, OtherCodesComputeNothing) {
  for (const char* code : {"KL", "BS", "BE", "BB", "ss", "S", "SSX", ""})
    EXPECT_EQ(federal::calculationFor(QLatin1String(code), QStringLiteral("GE")), nullptr) << code;
  for (const char* canton : {"SZ", "UR", "ZH"})
    EXPECT_EQ(federal::calculationFor(QStringLiteral("TT"), QLatin1String(canton)), nullptr) << canton;
}

class SharedStepsTest : public ::testing::Test {
 protected:
  // The default place and date live in the global run state, so it is reset before and after each
  // test to keep one test's values out of the next.
  void SetUp() override { core::resetRunState(); }
  void TearDown() override { core::resetRunState(); }
  core::ValueArrays form = pageArrays();
  TableContext context;
};

TEST_F(SharedStepsTest, TaxpayerHeaderWritesTheAddressAndTheBusinessYearIntoPageA) {
  context.address = {"Madame", "Alpha SA", "Rue du Lac 1", "", "1204 Genève"};
  context.columns = {{"BeginnGJahr", "01.01.2015"}, {"EndeGJahr", "31.12.2015"}};
  // The numbers are the first address cell, the cells for the start and end of the business year,
  // and the page. A date cell of -1 is skipped. The five address lines go to A(0,1) to A(0,5),
  // which leaves A(0,0) empty.
  federal::FillTaxpayerHeader(form, context, 1, -1, 9, 0);
  for (int line = 0; line < 5; ++line) EXPECT_EQ(form.VA(0, 1 + line), context.address.at(line)) << line;
  EXPECT_EQ(form.VA(0, 9), QStringLiteral("31.12.2015"));
  EXPECT_TRUE(form.VA(0, 0).isEmpty());

  // The page applies to the address only: line two lands in A(2,11), while the start date still
  // goes to page 0.
  federal::FillTaxpayerHeader(form, context, 10, 20, -1, 2);
  EXPECT_EQ(form.VA(2, 11), QStringLiteral("Alpha SA"));
  EXPECT_EQ(form.VA(0, 20), QStringLiteral("01.01.2015"));
  EXPECT_TRUE(form.VA(2, 20).isEmpty());
}

// A field holding nothing but blanks counts as empty and is overwritten, even with an empty text
// when no default place is set. " x" has content and keeps its leading blank.
TEST_F(SharedStepsTest, PlaceDateFillsOnlyABlankField) {
  form.VA(0, 5) = QStringLiteral("   ");
  federal::FillPlaceDate(form, context, 5, 0, 0);
  EXPECT_EQ(form.VA(0, 5), QString());  // no place known yet

  core::runState().gDefaultPlace = QStringLiteral("Genève");
  core::runState().gDefaultDate = QStringLiteral("31.03.2016");
  form.VA(0, 5) = QStringLiteral("   ");
  federal::FillPlaceDate(form, context, 5, 0, 0);
  EXPECT_EQ(form.VA(0, 5), QStringLiteral("Genève"));

  form.VA(1, 5) = QStringLiteral(" x");
  federal::FillPlaceDate(form, context, 5, 1, 0);
  EXPECT_EQ(form.VA(1, 5), QStringLiteral(" x"));

  context.spouse = true;
  // With 1 as the last argument and the spouse flag set, the field takes place and date joined by
  // a blank; the calls above with 0 wrote the place alone.
  federal::FillPlaceDate(form, context, 6, 0, 1);
  EXPECT_EQ(form.VA(0, 6), QStringLiteral("Genève 31.03.2016"));
}

// AI, NW and OW put the social security number into A(0,77); GE and ZH use the register number
// from the columns. The rest of the block is checked once, after the loop, on the values left by
// the last canton.
TEST_F(SharedStepsTest, ClaimantBlockTakesTheSocialSecurityNumberInThreeBuilds) {
  context.columns = {{"RegisterNr", "CHE-123"}};
  context.ahvNr = QStringLiteral("756.1234.5678.97");
  context.gmdName = QStringLiteral("Carouge");
  context.address = {"a", "b", "c", "d", "e"};
  for (const auto& [canton, expected] : {std::pair{"GE", "CHE-123"}, {"AI", "756.1234.5678.97"},
                                        {"NW", "756.1234.5678.97"}, {"OW", "756.1234.5678.97"}, {"ZH", "CHE-123"}}) {
    context.canton = QLatin1String(canton);
    federal::FillClaimantBlock(form, context);
    EXPECT_EQ(form.VA(0, 77), QLatin1String(expected)) << canton;
  }
  EXPECT_EQ(form.VA(0, 76), QStringLiteral("Carouge"));
  EXPECT_EQ(form.VA(0, 84), QStringLiteral("e"));
}

// Picture slots without a window: the tags take the place of the pictures, and load() only notes
// what it was asked for. Slots count from 1, so tags.at(n - 1) belongs to slot n, and -1 means not
// found.
class TaggedPictures : public federal::PictureSlots {
 public:
  QStringList tags;
  QStringList loaded;
  int find(const QString& name) const override {
    for (int n = 1; n <= tags.size(); ++n)
      if (tags.at(n - 1).compare(name, Qt::CaseInsensitive) == 0) return n;
    return -1;
  }
  void load(int slot, const QString& file) override { loaded << QStringLiteral("%1 %2").arg(slot).arg(file); }
  void clear(int) override {}
  void redraw() override {}
};

TEST_F(SharedStepsTest, PictureSlotIsFoundIgnoringCase) {
  TaggedPictures pictures;
  pictures.tags = {QStringLiteral("LOGO.BMP"), QStringLiteral("code1281.wmf")};
  EXPECT_EQ(federal::FindPictureSlot(&pictures, QStringLiteral("CODE1281.WMF")), 2);
  EXPECT_EQ(federal::FindPictureSlot(&pictures, QStringLiteral("code1282.wmf")), -1);
  EXPECT_EQ(federal::FindPictureSlot(nullptr, QStringLiteral("CODE1281.WMF")), -1);
  // Without page-code content nothing is drawn or loaded.
  federal::ShowPageCode128(context, &pictures);
  EXPECT_TRUE(pictures.loaded.isEmpty());
}

// The representative's name and e-mail alone are not enough: without VerTel the company's own
// contact is used. Nothing is written at all until D(0,1) is 1.
TEST_F(SharedStepsTest, ContactPersonIsTheRepresentativeWhenHeHasAPhone) {
  context.columns = {{"Zustandig", "Anne Muster"}, {"TelGSt", "022 111 11 11"}, {"EmailSt", "anne@alpha.ch"},
                     {"VerVorname", "Paul"}, {"VerEmail", "paul@fidu.ch"}};
  federal::FillContactPerson(form, context, 10, 11, 12);
  EXPECT_TRUE(form.VA(0, 10).isEmpty()) << "only with D(0,1) = 1";

  form.VD(0, 1) = QStringLiteral("1");
  federal::FillContactPerson(form, context, 10, 11, 12);
  EXPECT_EQ(form.VA(0, 10), QStringLiteral("Anne Muster"));
  EXPECT_EQ(form.VA(0, 11), QStringLiteral("022 111 11 11"));
  EXPECT_EQ(form.VA(0, 12), QStringLiteral("anne@alpha.ch"));

  context.columns.insert(QStringLiteral("VerTel"), QStringLiteral("022 222 22 22"));
  // This call names no e-mail cell, so A(0,12) keeps the address written by the call before.
  federal::FillContactPerson(form, context, 10, 11);
  EXPECT_EQ(form.VA(0, 10), QStringLiteral("Paul"));
  EXPECT_EQ(form.VA(0, 11), QStringLiteral("022 222 22 22"));
  EXPECT_EQ(form.VA(0, 12), QStringLiteral("anne@alpha.ch"));
}

// For 31.12.2015 and form 103 the digits are 31125 from day, month and last digit of the year,
// then 1, then 03 from the form, then the number 1234567 and a closing digit. That digit depends
// on the rest: 1 here, 9 for form 110 and 0 without a date. A missing date is written as zeros.
TEST_F(SharedStepsTest, ReferenceLine) {
  struct Case {
    const char* date;
    const char* form;
    const char* line;
  };
  const Case cases[] = {
      {"31.12.2015", "103", "3  11251  03123  45671"},
      {"31.12.2015", "110", "3  11251  10123  45679"},
      {"", "103", "0  00001  03123  45670"},
  };
  form.VA(0, 8) = QStringLiteral("1234567");
  for (const Case& c : cases) {
    form.VA(0, 12) = QLatin1String(c.date);
    federal::BuildReferenceLine(form, 12, QLatin1String(c.form));
    EXPECT_EQ(form.VA(2, 1), QLatin1String(c.line)) << c.date << " " << c.form;
  }
  // Form 102 carries its number in A(0,0).
  form.VA(0, 0) = QStringLiteral("1234567");
  // Emptied so that the number can only come from A(0,0). Characters 10 to 14 are the third block,
  // 02 from the form followed by 123.
  form.VA(0, 8).clear();
  form.VA(0, 12) = QStringLiteral("31.12.2015");
  federal::BuildReferenceLine(form, 12, QStringLiteral("102"));
  EXPECT_EQ(form.VA(2, 1).mid(10, 5), QStringLiteral("02123"));
}

}  // namespace

namespace {

// Through the canton's calculation and the installed federal forms on the open sheet.
class FederalCalcThroughCanton : public federal_testing::FederalFixture {};

// The text "stays" sits in a cell that a successful run overwrites with the quota. After the
// overflow it must still be there, so a failed run does not deliver partial results. The second
// run uses the same arrays with a valid amount and must neither show another box nor keep the old
// text: the only factor gives 100 percent and the full 1000.
TEST_F(FederalCalcThroughCanton, AnAmountBeyondTheRangeIsReportedAndTheNextRunRecomputes) {
  core::gProjekt().setKanton(QStringLiteral("SZ"));
  core::TaxForm& form = core::gTaxForm();
  form.Name = form.curName = QStringLiteral("SS");
  form.curDBField = QStringLiteral("SS0");
  form.FormStyle = 2;  // no page to refresh
  core::VN()(0, 4) = QStringLiteral("1");
  core::VN()(0, 113) = QStringLiteral("99999999999999999999");
  core::VR()(0, 30) = QStringLiteral("stays");
  bool noRedraw = false;
  core::cantonLayer().KantonKalk(false, false, noRedraw, QString());
  // Fatal, because front() on an empty list would be undefined.
  ASSERT_EQ(dialogs().systemBoxes.size(), 1u);
  EXPECT_EQ(dialogs().systemBoxes.front().text, QStringLiteral("Overflow"));
  EXPECT_EQ(core::VR()(0, 30), QStringLiteral("stays"));

  core::VN()(0, 113) = QStringLiteral("1000");
  core::cantonLayer().KantonKalk(false, false, noRedraw, QString());
  EXPECT_EQ(dialogs().systemBoxes.size(), 1u);
  EXPECT_EQ(core::VR()(0, 30), QStringLiteral("100"));
  EXPECT_EQ(core::VR()(0, 34), QStringLiteral("1000"));
}

}  // namespace
