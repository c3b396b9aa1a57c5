// The Bern calculation dispatcher: each form code reaches its routine in the table's order,
// every other code the federal calculation; a routine's error is shown and the page refreshed
// and redrawn also when the caller asked for no redraw; the main return through the layer keeps
// its record and the default place.
#include "BernFixture.h"
#include "DispatcherFixture.h"

#include "core/Globals.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

class RecordingBern final : public canton_testing::RecordingLayer<canton::be::BeCantonLayer> {
 public:
  void KalkHauptformular() override { run("KalkHauptformular"); }
  void KalkE0() override { run("KalkE0"); }
  void KalkE1() override { run("KalkE1"); }
  void KalkE2() override { run("KalkE2"); }
  void KalkE3() override { run("KalkE3"); }
  void KalkE4() override { run("KalkE4"); }
  void KalkE5() override { run("KalkE5"); }
  void KalkVJ() override { run("KalkVJ"); }
  void KalkVV() override { run("KalkVV"); }
};

class BeDispatcher : public canton_testing::DispatcherFixture<canton_testing::BernFixture, RecordingBern> {
 protected:
  BeDispatcher() : DispatcherFixture("E3") {}
};

TEST_F(BeDispatcher, EachCodeReachesItsRoutineAndEveryOtherTheFederalCalculation) {
  expectDispatch({
      {"E0", "KalkE0"}, {"E1", "KalkE1"}, {"E2", "KalkE2"}, {"E3", "KalkE3"}, {"E4", "KalkE4"},
      {"E5", "KalkE5"}, {"GH", "KalkHauptformular"}, {"VJ", "KalkVJ"}, {"VV", "KalkVV"},
      {"EE", "CalcFederalForm(EE)"}, {"WJ", "CalcFederalForm(WJ)"}, {"gh", "CalcFederalForm(gh)"},
      {"E6", "CalcFederalForm(E6)"}, {"", "KalkE3"},
  });
}

// Shown once with the application's title, then the page is refreshed whatever the caller
// asked; a page of style 2 or more is not refreshed.
TEST_F(BeDispatcher, ARoutinesErrorIsShownAndThePageStillRefreshed) {
  layer->failing = QStringLiteral("KalkE2");
  for (const bool noRedraw : {false, true}) {
    SCOPED_TRACE(noRedraw);
    layer->calls.clear();
    services->calls.clear();
    dialogs().systemBoxes.clear();
    EXPECT_NO_THROW(kalk(QStringLiteral("E2"), noRedraw));
    ASSERT_EQ(dialogs().systemBoxes.size(), 1u);
    EXPECT_EQ(dialogs().systemBoxes[0].text, layer->message);
    EXPECT_EQ(calls(), (QStringList{"KalkE2", "RefreshOpenPage(1,0)"}));
  }
  layer->failing.clear();
  layer->calls.clear();
  services->calls.clear();
  kalk(QStringLiteral("LA"), true);
  EXPECT_EQ(calls(), QStringList{"CalcFederalForm(LA)"}) << "no redraw asked, none made";
  layer->calls.clear();
  federal->calls.clear();
  kalk(QStringLiteral("LA"), false);
  EXPECT_EQ(calls(), (QStringList{"CalcFederalForm(LA)", "RefreshOpenPage(1,0)"})) << "a federal code is still redrawn";
  layer->calls.clear();
  federal->calls.clear();
  services->calls.clear();
  core::gTaxForm().FormStyle = 2;
  layer->failing = QStringLiteral("KalkE2");
  kalk(QStringLiteral("E2"), false);
  EXPECT_EQ(calls(), QStringList{"KalkE2"});
}

// The real layer: the main return computed through the dispatcher keeps its 26-item record and
// the default place, which the sheets' empty place fields take.
class BeMainReturnLayer : public canton_testing::BernFixture {};

TEST_F(BeMainReturnLayer, TheRecordAndTheDefaultPlaceAreKept) {
  core::ValueArrays& main = core::valueStore().mainForm;
  main.VN(1, 0) = QStringLiteral("100000");
  main.VD(1, 13) = QStringLiteral("1");
  main.VD(1, 151) = QStringLiteral("1");
  main.VA(3, 27) = QStringLiteral("Aarmatt");
  core::gTaxForm().Name = QStringLiteral("GH");
  bool noRedraw = true;
  core::cantonLayer().KantonKalk(false, true, noRedraw, QString());
  EXPECT_EQ(main.VN(1, 13), "100000");
  EXPECT_EQ(core::runState().gDefaultPlace, "Aarmatt");
  EXPECT_EQ(core::valueStore().gUebergabeGH.split(QChar(0xFF)).size(), 27);
}

}  // namespace
