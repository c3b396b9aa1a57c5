/*
 * Runs the Solothurn calculation in two ways. The dispatcher tests replace the form routines with
 * recorders and check which routine a two-letter code reaches and what happens when one raises an
 * error. The main-return tests use the real layer: they fill the master data and the value arrays,
 * start a calculation, then read the results back from the arrays, the run's globals and the
 * recorded message boxes. Both the arrays and the boxes keep their contents between runs inside a
 * test, so repeated runs build on each other unless a test clears them.
 */
#include "DispatcherFixture.h"
#include "SolothurnFixture.h"

#include "core/Error.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/Globals.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;

// The Solothurn layer with every form routine recording its name; `failing` makes that
// routine raise an error.
class RecordingSolothurn final : public canton_testing::RecordingLayer<canton::so::SoCantonLayer> {
 public:
  // Each override hands its own name to run() in place of calculating. A form routine of the layer
  // without an override here would really calculate and leave no name in the record.
  void KalkHauptformular() override { run("KalkHauptformular"); }
  void KalkE0() override { run("KalkE0"); }
  void KalkK1() override { run("KalkK1"); }
  void KalkE2() override { run("KalkE2"); }
  void KalkE3() override { run("KalkE3"); }
  void KalkE4() override { run("KalkE4"); }
  void KalkE5() override { run("KalkE5"); }
  void KalkGL() override { run("KalkGL"); }
  void KalkSA() override { run("KalkSA"); }
  void KalkVJ() override { run("KalkVJ"); }
  void KalkKK() override { run("KalkKK"); }
  void KalkWK() override { run("KalkWK"); }
  void KalkBU() override { run("KalkBU"); }
  void KalkBK() override { run("KalkBK"); }
  void KalkNG() override { run("KalkNG"); }
  void KalkHI() override { run("KalkHI"); }
  void KalkBC() override { run("KalkBC"); }
  void KalkB1() override { run("KalkB1"); }
  void KalkBV() override { run("KalkBV"); }
};

class SoDispatcher : public canton_testing::DispatcherFixture<canton_testing::SolothurnFixture, RecordingSolothurn> {
 protected:
  SoDispatcher() : DispatcherFixture("E5") {}
};

TEST_F(SoDispatcher, EachCodeReachesItsRoutineAndEveryOtherTheFederalCalculation) {
  // GH is the exception to the naming pattern: it leads to KalkHauptformular. D2 and BS have no
  // routine in this layer and go to the federal calculation with their code. The empty code ends
  // in KalkE5, matching the "E5" that the fixture is built with.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"E0", "KalkE0"}, {"K1", "KalkK1"}, {"E2", "KalkE2"}, {"E3", "KalkE3"}, {"E4", "KalkE4"},
      {"E5", "KalkE5"}, {"GL", "KalkGL"}, {"SA", "KalkSA"}, {"GH", "KalkHauptformular"}, {"VJ", "KalkVJ"},
      {"KK", "KalkKK"}, {"WK", "KalkWK"}, {"BU", "KalkBU"}, {"BK", "KalkBK"}, {"NG", "KalkNG"},
      {"HI", "KalkHI"}, {"BC", "KalkBC"}, {"B1", "KalkB1"}, {"BV", "KalkBV"}, {"D2", "CalcFederalForm(D2)"},
      {"BS", "CalcFederalForm(BS)"}, {"", "KalkE5"},
  };
  expectDispatch(cases);
}

TEST_F(SoDispatcher, AnErrorIsShownOnceAndTablePagesRefreshedUnlessTheSaveTakesIt) {
  core::gTaxForm().FormStyle = -1;
  ASSERT_NO_FATAL_FAILURE(expectAnErrorShownOnceUnlessTheCallerTakesIt());

  // The calls recorded by the check above have to go first, or KalkE3 would not stand alone in the
  // list.
  layer->calls.clear();
  core::gTaxForm().FormStyle = 2;
  // With form style 2 the routine's name is the only call recorded, so nothing further follows the
  // calculation as it does for a table page.
  kalk(QStringLiteral("E3"), false);
  EXPECT_EQ(calls(), QStringList{"KalkE3"});
}

// The layer's main-return calculation on the master data of the open return.
class SoMainReturnLayer : public canton_testing::SolothurnFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the fields and values below are put into the state it
    // prepares.
    SolothurnFixture::SetUp();
    core::Felder& felder = core::gFelder();
    for (const char* column : {"PID", "RegisterNr", "UID", "BeginnGJahr", "EndeGJahr", "Bank", "VerVorname", "VerName",
                               "VerAdresse", "VerPLZ", "VerOrt"})
      felder.Add(QLatin1String(column), QString());
    felder.Add(QStringLiteral("IBANNr"), QStringLiteral("CH00 1234 5678"));
    felder.Add(QStringLiteral("Mitarbeit"), false);
    felder.Item(QStringLiteral("BeginnGJahr")).Wert = QStringLiteral("01.01.2014");
    felder.Item(QStringLiteral("EndeGJahr")).Wert = QStringLiteral("31.12.2014");
    // The first index is the page row and the second the field. This 200000 is the profit that the
    // first test finds again in three globals.
    core::GHVN()(1, 0) = QStringLiteral("200000");
    core::GHVN()(1, 15) = QStringLiteral("10");
    core::GHVD()(1, 13) = QStringLiteral("1");
    core::GHVD()(1, 150) = QStringLiteral("1");
  }
  // The cast is unchecked: it relies on the fixture having installed a SoCantonLayer or a class
  // derived from it.
  canton::so::SoCantonLayer& layer() { return static_cast<canton::so::SoCantonLayer&>(core::cantonLayer()); }
  canton_testing::RecordingServices* services = nullptr;
};

TEST_F(SoMainReturnLayer, AnInvalidIbanIsReportedOncePerLoadAndStaysEmpty) {
  dialogs().msgBoxAnswers = {1, 1};
  // Three runs with the same IBAN give one box, so the layer must remember what it has reported.
  // The second prepared answer is for the box after the change below.
  for (int exit = 0; exit < 3; ++exit) layer().KalkHauptformular();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("Ungültige IBAN"));
  EXPECT_TRUE(core::GHVA()(0, 20).isEmpty());
  // The globals of the run, and Mitarbeit in memory.
  EXPECT_EQ(core::valueStore().gUebergabeGH.split(QChar(0xFF)).value(3), QStringLiteral("200000"));
  EXPECT_EQ(core::runState().gNetProfit, QStringLiteral("200000"));
  EXPECT_EQ(layer().gMainProfitDBSt(), QStringLiteral("200000"));
  // as<bool>() gives a pointer that is null when the value is of another type, so it is checked
  // before use. The field started as false and the calculation set it to true.
  const bool* mitarbeit = core::gFelder().Item(QStringLiteral("Mitarbeit")).Wert.as<bool>();
  ASSERT_NE(mitarbeit, nullptr);
  EXPECT_TRUE(*mitarbeit);

  // A changed master-data IBAN is reported again.
  core::gFelder().Item(QStringLiteral("IBANNr")).Wert = QStringLiteral("CH00 9999");
  layer().KalkHauptformular();
  // The boxes were not cleared, so two means one from the first three runs and one from the
  // changed number.
  EXPECT_EQ(dialogs().msgBoxes.size(), 2u);
}

// A sheet routine run by the dispatcher on the open sheet: a divisor typed as 0 shows the
// division error once and leaves the sheet as it was; the sheet's group comes from the open form.
TEST_F(SoMainReturnLayer, ASheetsDivisionErrorIsShownOnceAndLeavesTheSheet) {
  services = &install<canton_testing::RecordingServices>(core::setCantonServices);
  core::TaxForm& form = core::gTaxForm();
  // The calculation below is called with an empty code, so the routine has to be found through the
  // open form's Name, and the group through its DBField.
  form.Name = QStringLiteral("HI");
  form.DBField = QStringLiteral("HIA");
  core::ValueArrays& sheet = core::valueStore().pages;
  sheet.VD(0, 1) = QStringLiteral("1");
  sheet.VN(0, 0) = QStringLiteral("1000");
  sheet.VN(0, 22) = QStringLiteral("1000");
  sheet.VN(0, 23) = QStringLiteral("30");
  sheet.VN(0, 26) = QStringLiteral("0");
  // An old result put there beforehand. Finding 5 again after the error shows that the sheet was
  // not written halfway.
  sheet.VN(0, 29) = QStringLiteral("5");
  bool noRedraw = false;
  layer().KantonKalk(false, true, noRedraw, QString());
  ASSERT_EQ(dialogs().systemBoxes.size(), 1u);
  EXPECT_EQ(sheet.VN(0, 29), QStringLiteral("5"));
  EXPECT_EQ(sheet.VR(0, 0), QString());

  dialogs().systemBoxes.clear();
  // With a divisor other than zero the same sheet calculates: 1000 * 30 / 200 = 150 replaces the
  // old 5, and the result field that stayed empty before is filled.
  sheet.VN(0, 26) = QStringLiteral("200");
  layer().KantonKalk(false, true, noRedraw, QString());
  EXPECT_TRUE(dialogs().systemBoxes.empty());
  EXPECT_EQ(sheet.VN(0, 29), QStringLiteral("150"));
  EXPECT_EQ(sheet.VR(0, 0), QStringLiteral("1000"));
}

}  // namespace
