// The Zurich calculation dispatcher: each form code reaches its routine, every other code the
// federal calculation, and an error is shown once with the page still redrawn.
#include "DispatcherFixture.h"
#include "ProgramYearFixture.h"

#include "core/TaxForms.h"

#include <gtest/gtest.h>

namespace {

// The Zurich layer with every form routine recording its name.
class RecordingZurich final : public canton_testing::RecordingLayer<canton::zh::ZhCantonLayer> {
 public:
  // The overrides note their name and do not call the base, so no form is really computed and the
  // test sees only the routing. A form routine added to the layer needs an override here and a row
  // in the table below, otherwise its real code would run.
  void KalkHauptformular() override { run("KalkHauptformular"); }
  void KalkFormVJ() override { run("KalkFormVJ"); }
  void KalkFormAI() override { run("KalkFormAI"); }
  void KalkFormSA() override { run("KalkFormSA"); }
  void KalkFormHJ() override { run("KalkFormHJ"); }
  void KalkFormD2() override { run("KalkFormD2"); }
  void KalkFormDA() override { run("KalkFormDA"); }
  void KalkFormEA() override { run("KalkFormEA"); }
  void KalkFormAE() override { run("KalkFormAE"); }
  void KalkFormBJ() override { run("KalkFormBJ"); }
  void KalkFormNA() override { run("KalkFormNA"); }
  void KalkFormBE() override { run("KalkFormBE"); }
  void KalkFormEJ() override { run("KalkFormEJ"); }
  void KalkFormFR() override { run("KalkFormFR"); }
  void KalkFormBS() override { run("KalkFormBS"); }
  void KalkFormSL() override { run("KalkFormSL"); }
  void KalkFormD3() override { run("KalkFormD3"); }
  void KalkFormDX() override { run("KalkFormDX"); }
  void KalkFormVV() override { run("KalkFormVV"); }
};

class ZhDispatcher : public canton_testing::DispatcherFixture<canton_testing::ZurichFixture, RecordingZurich> {
 protected:
  // "SL" is the form the fixture starts with, and the row with the empty code depends on it.
  ZhDispatcher() : DispatcherFixture("SL") {}
};

// Codes are compared exactly: "gh" in small letters and "GH " with a trailing blank both go to the
// federal calculation, as do codes without a Zurich routine such as "WJ". An empty code stands for
// the current form, here SL, and so reaches KalkFormSL.
TEST_F(ZhDispatcher, EachCodeReachesItsRoutineAndEveryOtherTheFederalCalculation) {
  expectDispatch({
      {"GH", "KalkHauptformular"}, {"VJ", "KalkFormVJ"}, {"AI", "KalkFormAI"}, {"SA", "KalkFormSA"},
      {"HJ", "KalkFormHJ"},        {"D2", "KalkFormD2"}, {"DA", "KalkFormDA"}, {"EA", "KalkFormEA"},
      {"AE", "KalkFormAE"},        {"BJ", "KalkFormBJ"}, {"NA", "KalkFormNA"}, {"BE", "KalkFormBE"},
      {"EJ", "KalkFormEJ"},        {"FR", "KalkFormFR"}, {"BS", "KalkFormBS"}, {"SL", "KalkFormSL"},
      {"D3", "KalkFormD3"},        {"DX", "KalkFormDX"}, {"VV", "KalkFormVV"},
      {"AB", "CalcFederalForm(AB)"}, {"WJ", "CalcFederalForm(WJ)"}, {"SJ", "CalcFederalForm(SJ)"},
      {"gh", "CalcFederalForm(gh)"}, {"GH ", "CalcFederalForm(GH )"},
      {"", "KalkFormSL"},
  });
}

TEST_F(ZhDispatcher, AnErrorIsShownOnceAndThePageStillRedrawnUnlessTheCallerTakesIt) {
  // The error check runs once with its defaults and once for SA with the routine that has to fail.
  // The wrapper stops the test at a fatal failure inside the helper, which would otherwise only
  // return from the helper.
  ASSERT_NO_FATAL_FAILURE(expectAnErrorShownOnceUnlessTheCallerTakesIt());
  ASSERT_NO_FATAL_FAILURE(expectAnErrorShownOnceUnlessTheCallerTakesIt("SA", "KalkFormSA"));

  // A page of form style 2 is neither refreshed nor redrawn.
  core::gTaxForm().FormStyle = 2;
  kalk(QStringLiteral("BE"), false);
  // The whole list is compared, so any further recorded call after the routine would fail the
  // test.
  EXPECT_EQ(calls(), QStringList{"KalkFormBE"});
}

}  // namespace
