// The Schaffhausen calculation dispatcher: each form code reaches its routine, any other the
// federal calculation; a routine's error is shown and the page still refreshed, also when the
// caller asked for no redraw, which a successful run keeps.
#include "DispatcherFixture.h"
#include "SchaffhausenFixture.h"

#include <gtest/gtest.h>

namespace {

class Recorder final : public canton_testing::RecordingLayer<canton::sh::ShCantonLayer> {
 public:
  void KalkHauptformular() override { run("KalkHauptformular"); }
  void KalkFormVJ() override { run("KalkFormVJ"); }
  void KalkFormAA() override { run("KalkFormAA"); }
  void KalkFormAR() override { run("KalkFormAR"); }
  void KalkFormMV() override { run("KalkFormMV"); }
  void KalkFormAB() override { run("KalkFormAB"); }
  void KalkFormKB() override { run("KalkFormKB"); }
  void KalkFormSS() override { run("KalkFormSS"); }
  void KalkFormBL() override { run("KalkFormBL"); }
  void KalkFormSJ() override { run("KalkFormSJ"); }
  void KalkFormWJ() override { run("KalkFormWJ"); }
  void KalkFormBC() override { run("KalkFormBC"); }
};

class ShCalculation : public canton_testing::DispatcherFixture<canton_testing::SchaffhausenFixture, Recorder> {
 protected:
  ShCalculation() : DispatcherFixture("SS") {}
};

TEST_F(ShCalculation, EachCodeReachesItsRoutineAndOthersTheFederalCalculation) {
  expectDispatch({{"GH", "KalkHauptformular"}, {"VJ", "KalkFormVJ"}, {"AA", "KalkFormAA"}, {"AR", "KalkFormAR"},
                  {"MV", "KalkFormMV"}, {"AB", "KalkFormAB"}, {"KB", "KalkFormKB"}, {"SS", "KalkFormSS"},
                  {"BL", "KalkFormBL"}, {"SJ", "KalkFormSJ"}, {"WJ", "KalkFormWJ"}, {"BC", "KalkFormBC"},
                  {"KK", "CalcFederalForm(KK)"}, {"RV", "CalcFederalForm(RV)"}, {"", "KalkFormSS"}});
}

TEST_F(ShCalculation, ARedrawFollowsUnlessTheCallerAsksForNone) {
  kalk(QStringLiteral("KK"), false);
  EXPECT_EQ(calls(), (QStringList{"CalcFederalForm(KK)", "RefreshOpenPage(1,0)"}));
  // A page of a style that is not redrawn is left alone.
  federal->calls.clear();
  services->calls.clear();
  core::gTaxForm().FormStyle = 2;
  kalk(QStringLiteral("KK"), false);
  EXPECT_EQ(calls(), QStringList{"CalcFederalForm(KK)"});
}

// The error's description in a plain box; the values computed before it stay, and the page is
// refreshed whatever the caller asked.
TEST_F(ShCalculation, AnErrorIsShownAndThePageRefreshedEvenWithoutRedraw) {
  for (const bool noRedraw : {false, true}) {
    SCOPED_TRACE(noRedraw);
    layer->calls.clear();
    services->calls.clear();
    dialogs().systemBoxes.clear();
    layer->failing = QStringLiteral("KalkHauptformular");
    EXPECT_NO_THROW(kalk(QStringLiteral("GH"), noRedraw));
    ASSERT_EQ(dialogs().systemBoxes.size(), 1u);
    EXPECT_EQ(dialogs().systemBoxes[0].text, layer->message);
    EXPECT_EQ(calls(), (QStringList{"KalkHauptformular", "RefreshOpenPage(1,0)"}));
  }
}

}  // namespace
