// The first two pages of the demo return of each build besides Geneva in the page window, with
// the captions of the build's table beside their fields. FISKARO_SCREENSHOTS names the folder
// for the pictures.
#include "tests/canton/DemoBuildFixture.h"

#include "forms/FieldCaptions.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

class BuildCaptionScreens : public canton_tests::EveryBuildDemo {};

TEST_P(BuildCaptionScreens, TheDemoReturnsFirstPagesShowTheCaptionsOfItsTable) {
  const canton_testing::BuildRow& build = GetParam();
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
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

INSTANTIATE_TEST_SUITE_P(EveryBuild, BuildCaptionScreens,
                         testing::ValuesIn(canton_testing::buildsWhere([](const canton_testing::BuildRow& row) {
                           return row.captionedPages;
                         })),
                         canton_testing::buildName);

}  // namespace
