/*
 * Checks which calculation routine a form code leads to in the Graubünden layer, and what happens
 * around that call. A recording layer stands in for the real one and notes the name of each form
 * routine, while the fixture's services note the page refreshes. A test sends a code through the
 * dispatcher and compares the recorded calls, in order, with the expected ones. The logs add up
 * from call to call, so they must be cleared between cases.
 */
#include "GrisonsFixture.h"
#include "DispatcherFixture.h"

#include "core/Error.h"
#include "core/TaxForms.h"

#include <gtest/gtest.h>

namespace {

// The Graubünden layer with every form routine recording its name; `failing` makes that
// routine raise an error.
class RecordingGrisons final : public canton_testing::RecordingLayer<canton::gr::GrCantonLayer> {
 public:
  void KalkHauptformular() override { run("KalkHauptformular"); }
  void KalkVE() override { run("KalkVE"); }
  void KalkG3() override { run("KalkG3"); }
  void KalkKJ() override { run("KalkKJ"); }
  void KalkK5() override { run("KalkK5"); }
  void KalkBC() override { run("KalkBC"); }
  void KalkB1() override { run("KalkB1"); }
  void KalkHB() override { run("KalkHB"); }
  void KalkGO() override { run("KalkGO"); }
  void KalkWJ() override { run("KalkWJ"); }
  void KalkWM() override { run("KalkWM"); }
  void KalkD2() override { run("KalkD2"); }
  void KalkD3() override { run("KalkD3"); }
  void KalkSJ() override { run("KalkSJ"); }
  void KalkHJ() override { run("KalkHJ"); }
  void KalkHV() override { run("KalkHV"); }
  void KalkAB() override { run("KalkAB"); }
  void KalkKB() override { run("KalkKB"); }
  void KalkAA() override { run("KalkAA"); }
  void KalkBS() override { run("KalkBS"); }
  void KalkSS() override { run("KalkSS"); }
  void KalkGZ() override { run("KalkGZ"); }
};

class GrDispatcher : public canton_testing::DispatcherFixture<canton_testing::GrisonsFixture, RecordingGrisons> {
 protected:
  GrDispatcher() : DispatcherFixture("WJ") {}
};

TEST_F(GrDispatcher, EachCodeReachesItsRoutineAndEveryOtherTheFederalCalculation) {
  // Some codes share a routine: G3 and GJ, the three data sheets BC, BK and BV, and AA with AR. MA
  // and RV go to the federal calculation, and an empty code ends in KalkWJ, the routine of the
  // form the fixture is built with.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"GH", "KalkHauptformular"}, {"VE", "KalkVE"}, {"G3", "KalkG3"}, {"GJ", "KalkG3"}, {"KJ", "KalkKJ"},
      {"K5", "KalkK5"}, {"BC", "KalkBC"}, {"BK", "KalkBC"}, {"BV", "KalkBC"}, {"B1", "KalkB1"},
      {"HB", "KalkHB"}, {"GO", "KalkGO"}, {"WJ", "KalkWJ"}, {"WM", "KalkWM"}, {"D2", "KalkD2"},
      {"D3", "KalkD3"}, {"SJ", "KalkSJ"}, {"HJ", "KalkHJ"}, {"HV", "KalkHV"}, {"AB", "KalkAB"},
      {"KB", "KalkKB"}, {"AA", "KalkAA"}, {"AR", "KalkAA"}, {"BS", "KalkBS"}, {"SS", "KalkSS"},
      {"GZ", "KalkGZ"}, {"MA", "CalcFederalFormMA(9)"}, {"RV", "CalcFederalForm(RV)"}, {"", "KalkWJ"},
  };
  expectDispatch(cases);
}

TEST_F(GrDispatcher, AnErrorIsShownOnceAndThePageStillRefreshedUnlessTheCallerTakesIt) {
  // The helper's fatal failures would only leave the helper; the macro makes them end this test
  // too.
  ASSERT_NO_FATAL_FAILURE(expectAnErrorShownOnceUnlessTheCallerTakesIt());
}

TEST_F(GrDispatcher, TablePagesOfStyleMinusOneAreRefreshedAndStyleTwoIsNot) {
  struct Case {
    std::int16_t style;
    QStringList calls;
  };
  for (const Case& c : {Case{-1, {"KalkSS", "RefreshOpenPage(1,0)"}}, Case{0, {"KalkSS", "RefreshOpenPage(1,0)"}},
                        Case{2, {"KalkSS"}}}) {
    layer->calls.clear();
    services->calls.clear();
    // The style is set before the call, since it decides on the refresh: -1 and 0 refresh the page
    // after the routine, 2 runs the routine alone.
    core::gTaxForm().FormStyle = c.style;
    kalk(QStringLiteral("SS"), false);
    EXPECT_EQ(calls(), c.calls) << c.style;
  }
}

}  // namespace
