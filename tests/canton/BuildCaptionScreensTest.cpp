// The first two pages of the demo return of each build besides Geneva in the page window, with
// the captions of the build's table beside their fields. FISKARO_SCREENSHOTS names the folder
// for the pictures.
#include "tests/canton/GrDemoFixture.h"

#include "canton/fl/FlCantonLayer.h"
#include "canton/lu/LuCantonLayer.h"
#include "canton/so/SoCantonLayer.h"
#include "forms/FieldCaptions.h"
#include "tests/support/TestFiles.h"
#include "tools/demodata/DemoLiechtensteinReturn.h"
#include "tools/demodata/DemoLucerneReturn.h"
#include "tools/demodata/DemoSolothurnReturn.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct DemoBuild {
  const char* kanton;
  std::function<std::unique_ptr<core::CantonLayer>()> layer;
  std::function<canton::BuildIdentity()> identity;
  std::int32_t demoReturn;
};

class BuildCaptionScreens : public canton_tests::GrDemoFixture, public testing::WithParamInterface<DemoBuild> {};

TEST_P(BuildCaptionScreens, TheDemoReturnsFirstPagesShowTheCaptionsOfItsTable) {
  const DemoBuild& build = GetParam();
  core::setCantonLayer(build.layer());
  ASSERT_EQ(startBuild(build.identity()), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(build.demoReturn, true));
  for (const char* key : {"GHS GHA", "GHS GHB"}) {
    SCOPED_TRACE(key);
    forms::Formular& window = openPage(key);
    window.resize(830, 1160);
    QApplication::processEvents();
    const QString page = QLatin1String(key).right(3);
    testing_support::saveScreenshot(window, QStringLiteral("captions-%1-%2.png").arg(QLatin1String(build.kanton), page));

    const std::map<QString, QString> ofPage = forms::CaptionsOfCurrentPage().page(page);
    ASSERT_FALSE(ofPage.empty());
    int shown = 0;
    for (const auto& [code, caption] : ofPage)
      for (const forms::Texte& text : window.content().colTexte) shown += text.Text == caption ? 1 : 0;
    EXPECT_GE(shown, static_cast<int>(ofPage.size()) / 2) << "most captions are shown whole";
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryBuild, BuildCaptionScreens,
    testing::Values(DemoBuild{"GR", [] { return std::make_unique<canton::gr::GrCantonLayer>(); }, canton::gr::grisonsIdentity, demodata::kAlpinaReturn},
                    DemoBuild{"SO", [] { return std::make_unique<canton::so::SoCantonLayer>(); }, canton::so::solothurnIdentity,
                              demodata::kAarefeldReturn},
                    DemoBuild{"LU", [] { return std::make_unique<canton::lu::LuCantonLayer>(); }, canton::lu::luzernIdentity,
                              demodata::kReusstalReturn},
                    DemoBuild{"FL", [] { return std::make_unique<canton::fl::FlCantonLayer>(); }, canton::fl::liechtensteinIdentity,
                              demodata::kRheinbogenReturn}),
    [](const testing::TestParamInfo<DemoBuild>& info) { return std::string(info.param.kanton); });

}  // namespace
