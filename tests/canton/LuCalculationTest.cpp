/*
 * Checks two sides of the Lucerne calculation: which routine a form code leads to, and what the
 * real main-return calculation leaves in the global state. For the first, RecordingLuzern replaces
 * the form routines by ones that note their names, so a dispatch shows up as a list of calls. For
 * the second, LuMainReturnLayer fills master data and page values before the real layer runs. Both
 * work on global state such as the open tax form, the fields and the value arrays, which has to be
 * set before the calculation is called.
 */
#include "DispatcherFixture.h"
#include "LuzernFixture.h"

#include "core/Error.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/Globals.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

// The Lucerne layer with every form routine recording its name; `failing` makes that
// routine raise an error.
class RecordingLuzern final : public canton_testing::RecordingLayer<canton::lu::LuCantonLayer> {
 public:
  void KalkHauptformular() override { run("KalkHauptformular"); }
  void KalkVJ() override { run("KalkVJ"); }
  void KalkKG() override { run("KalkKG"); }
  void KalkKL() override { run("KalkKL"); }
  void KalkAA() override { run("KalkAA"); }
  void KalkAS() override { run("KalkAS"); }
  void KalkBL() override { run("KalkBL"); }
  void KalkD2() override { run("KalkD2"); }
  void KalkDV() override { run("KalkDV"); }
  void KalkAB() override { run("KalkAB"); }
  void KalkB6() override { run("KalkB6"); }
  void KalkBC() override { run("KalkBC"); }
  void KalkBV() override { run("KalkBV"); }
  void KalkD3() override { run("KalkD3"); }
  void KalkB1() override { run("KalkB1"); }
};

class LuDispatcher : public canton_testing::DispatcherFixture<canton_testing::LuzernFixture, RecordingLuzern> {
 protected:
  // "KG" is the code of the open form, which is why the empty code in the table below ends in
  // KalkKG.
  LuDispatcher() : DispatcherFixture("KG") {}
};

TEST_F(LuDispatcher, EachCodeReachesItsRoutineAndEveryOtherTheFederalCalculation) {
  // RV stands for the codes without a Lucerne routine and goes to the federal calculation.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"GH", "KalkHauptformular"}, {"VJ", "KalkVJ"}, {"KG", "KalkKG"}, {"KL", "KalkKL"}, {"AA", "KalkAA"},
      {"AS", "KalkAS"}, {"BL", "KalkBL"}, {"D2", "KalkD2"}, {"DV", "KalkDV"}, {"AB", "KalkAB"},
      {"B6", "KalkB6"}, {"BC", "KalkBC"}, {"BV", "KalkBV"}, {"D3", "KalkD3"}, {"B1", "KalkB1"},
      {"RV", "CalcFederalForm(RV)"}, {"", "KalkKG"},
  };
  expectDispatch(cases);
}

TEST_F(LuDispatcher, AnErrorIsShownOnceAndTablePagesRefreshedUnlessTheCallerTakesIt) {
  core::gTaxForm().FormStyle = -1;
  ASSERT_NO_FATAL_FAILURE(expectAnErrorShownOnceUnlessTheCallerTakesIt());

  // The shared error check has already recorded calls, so they are cleared before the run with
  // FormStyle 2 is looked at.
  layer->calls.clear();
  core::gTaxForm().FormStyle = 2;
  kalk(QStringLiteral("BV"), false);
  EXPECT_EQ(calls(), QStringList{"KalkBV"});
}

// The layer's main-return calculation on the master data of the open return.
class LuMainReturnLayer : public canton_testing::LuzernFixture {
 protected:
  void SetUp() override {
    LuzernFixture::SetUp();
    core::Felder& felder = core::gFelder();
    for (const char* column : {"PID", "RegisterNr", "VerName", "VerAdresse", "VerPLZ", "VerOrt"})
      felder.Add(QLatin1String(column), QString());
    felder.Add(QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014"));
    felder.Add(QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014"));
    // Starts as true so that the false expected after the run can only come from the calculation.
    felder.Add(QStringLiteral("Mitarbeit"), true);
    core::GHVN()(1, 0) = QStringLiteral("200000");
    core::GHVD()(1, 52) = QStringLiteral("1");
    core::GHVD()(2, 69) = QStringLiteral("1");
    core::GHVA()(3, 17) = QStringLiteral("Unterbach");
  }
  // The cast is unchecked and relies on the fixture having installed a LuCantonLayer.
  canton::lu::LuCantonLayer& layer() { return static_cast<canton::lu::LuCantonLayer&>(core::cantonLayer()); }
};

TEST_F(LuMainReturnLayer, TheRunSetsTheGlobalsMitarbeitAndReportsABadDateOnce) {
  // The date has the right form but names a day that doesn't exist.
  core::GHVA()(2, 4) = QStringLiteral("31.02.2014");
  // Two answers are queued, one for each of the two messages the whole test expects.
  dialogs().msgBoxAnswers = {1, 1};
  // Three runs with the same bad text may give only one message, as the count below checks.
  for (int exit = 0; exit < 3; ++exit) layer().KalkHauptformular();
  // Split at "ÿ" the text has eight parts, with the profit in the third and the fifth and the
  // others empty.
  EXPECT_EQ(core::valueStore().gUebergabeGH, QStringLiteral("ÿÿ200000ÿÿ200000ÿÿÿ"));
  EXPECT_EQ(core::runState().gNetProfit, QStringLiteral("200000"));
  EXPECT_EQ(core::runState().gDefaultPlace, QStringLiteral("Unterbach"));
  const bool* mitarbeit = core::gFelder().Item(QStringLiteral("Mitarbeit")).Wert.as<bool>();
  // `as` gives a null pointer when the value no longer holds a bool, so this is checked before
  // reading it.
  ASSERT_NE(mitarbeit, nullptr);
  EXPECT_FALSE(*mitarbeit);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("31.02.2014"))) << dialogs().msgBoxes[0].text.toStdString();
  // The bad date stays as typed instead of being cleared.
  EXPECT_EQ(core::GHVA()(2, 4), QStringLiteral("31.02.2014"));
  // Another text in the same field is reported again.
  core::GHVA()(2, 4) = QStringLiteral("32.01.2014");
  layer().KalkHauptformular();
  EXPECT_EQ(dialogs().msgBoxes.size(), 2u);
}

}  // namespace
