// The Valais calculation dispatcher: the main return for "GH", the federal calculation for
// every code the build does not compute; a routine's error is shown once and the page still
// redrawn, or raised to a caller that asked for no redraw.
#include "DispatcherFixture.h"
#include "ValaisFixture.h"

#include "core/TaxForms.h"

#include <gtest/gtest.h>

namespace {

class RecordingValais final : public canton_testing::RecordingLayer<canton::vs::VsCantonLayer> {
 public:
  void KalkHauptformular() override { run("KalkHauptformular"); }
};

class VsDispatcher : public canton_testing::DispatcherFixture<canton_testing::ValaisFixture, RecordingValais> {
 protected:
  VsDispatcher() : DispatcherFixture("GH") {}
};

TEST_F(VsDispatcher, TheMainReturnAndTheFederalForms) {
  expectDispatch({{"GH", "KalkHauptformular"},
                  {"", "KalkHauptformular"},
                  {"RV", "CalcFederalForm(RV)"},
                  {"AB", "CalcFederalForm(AB)"},
                  {"gh", "CalcFederalForm(gh)"}});
}

TEST_F(VsDispatcher, TheFederalFormsPageIsRedrawnUnlessItsStyleIsTwoOrMore) {
  kalk(QStringLiteral("RV"), false);
  EXPECT_EQ(calls(), (QStringList{"CalcFederalForm(RV)", "RefreshOpenPage(1,0)"}));
  layer->calls.clear();
  federal->calls.clear();
  services->calls.clear();
  core::gTaxForm().FormStyle = 2;
  kalk(QStringLiteral("GH"), false);
  EXPECT_EQ(calls(), QStringList{"KalkHauptformular"});
}

TEST_F(VsDispatcher, AnErrorIsShownOnceUnlessTheCallerTakesIt) { expectAnErrorShownOnceUnlessTheCallerTakesIt(); }

}  // namespace
