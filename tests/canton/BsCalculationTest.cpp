// The Basel-Stadt calculation dispatcher: each form code reaches its routine, every other code
// the federal calculation, and an error is shown once with the page still redrawn.
#include "ProgramYearFixture.h"
#include "DispatcherFixture.h"

#include "core/TaxForms.h"

#include <gtest/gtest.h>

namespace {

// The Basel-Stadt layer with every form routine recording its name.
class RecordingBasel final : public canton_testing::RecordingLayer<canton::bs::BsCantonLayer> {
 public:
  // These overrides hand run() their own name instead of calculating, so a test can tell from the
  // recorded text which routine a code reached. A new routine needs its override here, with the
  // same name in the string, or the dispatch table below cannot check it.
  void KalkHauptformular() override { run("KalkHauptformular"); }
  void KalkFormGG() override { run("KalkFormGG"); }
  void KalkFormGP() override { run("KalkFormGP"); }
  void KalkFormWJ() override { run("KalkFormWJ"); }
  void KalkFormAW() override { run("KalkFormAW"); }
  void KalkFormGL() override { run("KalkFormGL"); }
  void KalkFormGW() override { run("KalkFormGW"); }
  void KalkFormAB() override { run("KalkFormAB"); }
  void KalkFormAN() override { run("KalkFormAN"); }
  void KalkFormBL() override { run("KalkFormBL"); }
  void KalkFormHV() override { run("KalkFormHV"); }
  void KalkFormHS() override { run("KalkFormHS"); }
  void KalkFormVA() override { run("KalkFormVA"); }
  void KalkFormVF() override { run("KalkFormVF"); }
  void KalkFormVV() override { run("KalkFormVV"); }
  void KalkFormVJ() override { run("KalkFormVJ"); }
  void KalkFormHJ() override { run("KalkFormHJ"); }
  void KalkFormFR() override { run("KalkFormFR"); }
  void KalkFormLQ() override { run("KalkFormLQ"); }
  void KalkFormWG() override { run("KalkFormWG"); }
  void KalkFormSJ() override { run("KalkFormSJ"); }
  void KalkFormAE() override { run("KalkFormAE"); }
};

class BsDispatcher : public canton_testing::DispatcherFixture<canton_testing::BaselFixture, RecordingBasel> {
 protected:
  // "VJ" is the form the fixture starts with; the table below expects the empty code to reach its
  // routine, KalkFormVJ.
  BsDispatcher() : DispatcherFixture("VJ") {}
};

// Two routines serve two codes each: SJ and SS share KalkFormSJ, AE and AV share KalkFormAE. Codes
// are matched exactly, so the lower-case "sj" and "GH " with its trailing blank both go to the
// federal calculation, with the code passed on unchanged.
TEST_F(BsDispatcher, EachCodeReachesItsRoutineAndEveryOtherTheFederalCalculation) {
  expectDispatch({
      {"GH", "KalkHauptformular"}, {"GG", "KalkFormGG"}, {"GP", "KalkFormGP"}, {"WJ", "KalkFormWJ"},
      {"AW", "KalkFormAW"}, {"GL", "KalkFormGL"}, {"GW", "KalkFormGW"}, {"AB", "KalkFormAB"},
      {"AN", "KalkFormAN"}, {"BL", "KalkFormBL"}, {"HV", "KalkFormHV"}, {"HS", "KalkFormHS"},
      {"VA", "KalkFormVA"}, {"VF", "KalkFormVF"}, {"VV", "KalkFormVV"}, {"VJ", "KalkFormVJ"},
      {"HJ", "KalkFormHJ"}, {"FR", "KalkFormFR"}, {"LQ", "KalkFormLQ"}, {"WG", "KalkFormWG"},
      {"SJ", "KalkFormSJ"}, {"SS", "KalkFormSJ"}, {"AE", "KalkFormAE"}, {"AV", "KalkFormAE"},
      {"D2", "CalcFederalForm(D2)"}, {"sj", "CalcFederalForm(sj)"}, {"GH ", "CalcFederalForm(GH )"},
      {"", "KalkFormVJ"},
  });
}

TEST_F(BsDispatcher, AnErrorIsShownOnceAndThePageStillRedrawnUnlessTheCallerTakesIt) {
  ASSERT_NO_FATAL_FAILURE(expectAnErrorShownOnceUnlessTheCallerTakesIt());
  // Repeated with AV, so that the error path is also run for a code that shares its routine.
  ASSERT_NO_FATAL_FAILURE(expectAnErrorShownOnceUnlessTheCallerTakesIt("AV", "KalkFormAE"));

  core::gTaxForm().FormStyle = 2;
  kalk(QStringLiteral("SS"), false);
  // The list is compared whole: with this FormStyle no other recorded call follows the routine.
  EXPECT_EQ(calls(), QStringList{"KalkFormSJ"});
}

}  // namespace
