#include "GrisonsFixture.h"
#include "Recorders.h"

#include "core/Error.h"
#include "core/TaxForms.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;

// The Graubünden layer with every form routine recording its name; `failing` makes that
// routine raise an error.
class RecordingGrisons final : public canton::gr::GrCantonLayer {
 public:
  QStringList calls;
  QString failing;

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

 private:
  void run(const char* name) {
    calls << QLatin1String(name);
    if (failing == QLatin1String(name)) throw core::Error(11, QStringLiteral("Division durch Null"));
  }
};

class GrDispatcher : public canton_testing::GrisonsFixture {
 protected:
  void SetUp() override {
    GrisonsFixture::SetUp();
    federal = &install<canton_testing::RecordingFederalForms>(core::setFederalForms);
    services = &install<canton_testing::RecordingServices>(core::setCantonServices);
    layer = &install<RecordingGrisons>(core::setCantonLayer);
    core::gTaxForm().Name = QStringLiteral("WJ");
  }
  QStringList calls() const { return layer->calls + federal->calls + services->calls; }
  void kalk(const QString& code, bool noRedraw) {
    bool flag = noRedraw;
    core::cantonLayer().KantonKalk(false, true, flag, code);
  }

  canton_testing::RecordingFederalForms* federal = nullptr;
  canton_testing::RecordingServices* services = nullptr;
  RecordingGrisons* layer = nullptr;
};

TEST_F(GrDispatcher, EachCodeReachesItsRoutineAndEveryOtherTheFederalCalculation) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"GH", "KalkHauptformular"}, {"VE", "KalkVE"}, {"G3", "KalkG3"}, {"GJ", "KalkG3"}, {"KJ", "KalkKJ"},
      {"K5", "KalkK5"}, {"BC", "KalkBC"}, {"BK", "KalkBC"}, {"BV", "KalkBC"}, {"B1", "KalkB1"},
      {"HB", "KalkHB"}, {"GO", "KalkGO"}, {"WJ", "KalkWJ"}, {"WM", "KalkWM"}, {"D2", "KalkD2"},
      {"D3", "KalkD3"}, {"SJ", "KalkSJ"}, {"HJ", "KalkHJ"}, {"HV", "KalkHV"}, {"AB", "KalkAB"},
      {"KB", "KalkKB"}, {"AA", "KalkAA"}, {"AR", "KalkAA"}, {"BS", "KalkBS"}, {"SS", "KalkSS"},
      {"GZ", "KalkGZ"}, {"MA", "CalcFederalFormMA(9)"}, {"RV", "CalcFederalForm(RV)"},
      {"gh", "CalcFederalForm(gh)"}, {"GHX", "CalcFederalForm(GHX)"}, {"", "KalkWJ"},
  };
  for (const auto& [code, expected] : cases) {
    layer->calls.clear();
    federal->calls.clear();
    kalk(QLatin1String(code), true);
    EXPECT_EQ(layer->calls + federal->calls, QStringList{QLatin1String(expected)}) << code;
  }
  EXPECT_TRUE(services->calls.isEmpty());
  EXPECT_TRUE(dialogs().systemBoxes.empty());
}

TEST_F(GrDispatcher, AnErrorIsShownOnceAndThePageStillRefreshedUnlessTheCallerTakesIt) {
  layer->failing = QStringLiteral("KalkHauptformular");
  kalk(QStringLiteral("GH"), false);
  ASSERT_EQ(dialogs().systemBoxes.size(), 1u);
  EXPECT_EQ(dialogs().systemBoxes[0].text, QStringLiteral("Division durch Null"));
  EXPECT_EQ(calls(), (QStringList{"KalkHauptformular", "RefreshOpenPage(1,0)"}));

  dialogs().systemBoxes.clear();
  layer->calls.clear();
  services->calls.clear();
  EXPECT_THROW(kalk(QStringLiteral("GH"), true), core::Error);
  EXPECT_TRUE(dialogs().systemBoxes.empty());
  EXPECT_EQ(calls(), QStringList{"KalkHauptformular"});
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
    core::gTaxForm().FormStyle = c.style;
    kalk(QStringLiteral("SS"), false);
    EXPECT_EQ(calls(), c.calls) << c.style;
  }
}

}  // namespace
