// The Zug calculation dispatcher: each form code reaches its routine (a participations sheet
// its page A), any other the federal calculation; a routine's error is shown and the page
// still refreshed, also when the caller asked for no redraw, which a successful run keeps.
#include "DispatcherFixture.h"
#include "ZugFixture.h"

#include <gtest/gtest.h>

namespace {

class Recorder final : public canton_testing::RecordingLayer<canton::zg::ZgCantonLayer> {
 public:
  void KalkHauptformular() override { run("KalkHauptformular"); }
  void KalkVJ() override { run("KalkVJ"); }
  void KalkWJ() override { run("KalkWJ"); }
  void KalkAB(int page) override { run(page == 0 ? "KalkAB(0)" : "KalkAB(other)"); }
  void KalkBL() override { run("KalkBL"); }
  void KalkBC() override { run("KalkBC"); }
};

class ZgCalculation : public canton_testing::DispatcherFixture<canton_testing::ZugFixture, Recorder> {
 protected:
  ZgCalculation() : DispatcherFixture("WJ") {}
};

TEST_F(ZgCalculation, EachCodeReachesItsRoutineAndOthersTheFederalCalculation) {
  expectDispatch({{"GH", "KalkHauptformular"}, {"VJ", "KalkVJ"}, {"WJ", "KalkWJ"}, {"AB", "KalkAB(0)"}, {"BL", "KalkBL"},
                  {"BC", "KalkBC"}, {"LA", "CalcFederalForm(LA)"}, {"gh", "CalcFederalForm(gh)"}, {"", "KalkWJ"}});
}

TEST_F(ZgCalculation, ARedrawFollowsUnlessTheCallerAsksForNone) {
  kalk(QStringLiteral("GH"), true);
  EXPECT_EQ(calls(), QStringList{"KalkHauptformular"});
  layer->calls.clear();
  kalk(QStringLiteral("D2"), false);
  EXPECT_EQ(calls(), (QStringList{"CalcFederalForm(D2)", "RefreshOpenPage(1,0)"}));
  federal->calls.clear();
  services->calls.clear();
  core::gTaxForm().FormStyle = 2;
  kalk(QStringLiteral("D2"), false);
  EXPECT_EQ(calls(), QStringList{"CalcFederalForm(D2)"});
}

TEST_F(ZgCalculation, AnErrorIsShownAndThePageRefreshedEvenWithoutRedraw) {
  for (const bool noRedraw : {false, true}) {
    SCOPED_TRACE(noRedraw);
    layer->calls.clear();
    services->calls.clear();
    dialogs().systemBoxes.clear();
    layer->failing = QStringLiteral("KalkBL");
    EXPECT_NO_THROW(kalk(QStringLiteral("BL"), noRedraw));
    ASSERT_EQ(dialogs().systemBoxes.size(), 1u);
    EXPECT_EQ(dialogs().systemBoxes[0].text, layer->message);
    EXPECT_EQ(calls(), (QStringList{"KalkBL", "RefreshOpenPage(1,0)"}));
  }
}

}  // namespace
