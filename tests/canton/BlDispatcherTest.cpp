// The Basel-Landschaft calculation dispatcher: each form code reaches its routine in the
// table's order, every other code the federal calculation; a routine's error is not caught but
// reaches the caller, and a caller from a window event shows it and goes on.
#include "BaselLandFixture.h"
#include "DispatcherFixture.h"

#include "core/CalculationEvent.h"
#include "core/TaxForms.h"

#include <gtest/gtest.h>

namespace {

// The Basel-Landschaft layer with every form routine recording its name.
class RecordingBaselLand final : public canton_testing::RecordingLayer<canton::bl::BlCantonLayer> {
 public:
  void KalkHauptformular() override { run("KalkHauptformular"); }
  void KalkFormVJ() override { run("KalkFormVJ"); }
  void KalkFormBE() override { run("KalkFormBE"); }
  void KalkFormWJ() override { run("KalkFormWJ"); }
  void KalkFormE1() override { run("KalkFormE1"); }
  void KalkFormE6() override { run("KalkFormE6"); }
  void KalkFormE4() override { run("KalkFormE4"); }
  void KalkFormE3() override { run("KalkFormE3"); }
  void KalkFormEE() override { run("KalkFormEE"); }
  void KalkFormE2() override { run("KalkFormE2"); }
  void KalkFormSA() override { run("KalkFormSA"); }
  void KalkFormBL() override { run("KalkFormBL"); }
  void KalkFormSR() override { run("KalkFormSR"); }
  void KalkFormFR() override { run("KalkFormFR"); }
  void KalkFormVV() override { run("KalkFormVV"); }
};

class BlDispatcher : public canton_testing::DispatcherFixture<canton_testing::BaselLandFixture, RecordingBaselLand> {
 protected:
  BlDispatcher() : DispatcherFixture("E4") {}
};

TEST_F(BlDispatcher, EachCodeReachesItsRoutineAndEveryOtherTheFederalCalculation) {
  expectDispatch({
      {"WJ", "KalkFormWJ"},          {"BE", "KalkFormBE"},          {"E1", "KalkFormE1"},          {"V1", "KalkFormE1"},
      {"E6", "KalkFormE6"},          {"E4", "KalkFormE4"},          {"V4", "KalkFormE4"},          {"E3", "KalkFormE3"},
      {"EE", "KalkFormEE"},          {"E2", "KalkFormE2"},          {"V2", "KalkFormE2"},          {"SA", "KalkFormSA"},
      {"GH", "KalkHauptformular"},   {"VJ", "KalkFormVJ"},          {"BL", "KalkFormBL"},          {"SR", "KalkFormSR"},
      {"FR", "KalkFormFR"},          {"VV", "KalkFormVV"},          {"KK", "CalcFederalForm(KK)"}, {"LA", "CalcFederalForm(LA)"},
      {"V6", "CalcFederalForm(V6)"}, {"gh", "CalcFederalForm(gh)"}, {"GH ", "CalcFederalForm(GH )"},
      {"", "KalkFormE4"},
  });
}

TEST_F(BlDispatcher, ARedrawnPageIsRefreshedUnlessItsStyleIsTwoOrMore) {
  kalk(QStringLiteral("GH"), false);
  EXPECT_EQ(calls(), (QStringList{"KalkHauptformular", "RefreshOpenPage(1,0)"}));
  layer->calls.clear();
  services->calls.clear();
  core::gTaxForm().FormStyle = 2;
  kalk(QStringLiteral("BE"), false);
  EXPECT_EQ(calls(), QStringList{"KalkFormBE"});
}

// The error reaches the caller whatever it asked; nothing is shown or refreshed by the
// dispatcher. A caller from a window event shows it with its number and procedure.
TEST_F(BlDispatcher, ARoutinesErrorReachesTheCallerWhichShowsIt) {
  layer->failing = QStringLiteral("KalkFormSA");
  for (const bool noRedraw : {false, true}) {
    SCOPED_TRACE(noRedraw);
    layer->calls.clear();
    EXPECT_THROW(kalk(QStringLiteral("SA"), noRedraw), core::Error);
    EXPECT_EQ(calls(), QStringList{"KalkFormSA"});
  }
  EXPECT_TRUE(dialogs().systemBoxes.empty());
  EXPECT_TRUE(dialogs().msgBoxes.empty());

  core::gTaxForm().Name = QStringLiteral("SA");
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(core::KantonKalkShown(false, true, QStringLiteral("FeldClicken")));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, "Fehler 11 in FeldClicken: Division durch Null");
  EXPECT_EQ(dialogs().msgBoxes[0].style, 16);

  layer->failing.clear();
  EXPECT_TRUE(core::KantonKalkShown(false, true, QStringLiteral("FeldClicken")));
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
}

}  // namespace
