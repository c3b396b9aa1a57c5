// The start of every build: the identity of its row is on the application object before the
// shared steps run, the build starts in its language without a message and with internal mode
// off, and the settings of another canton and language change only the user's language.
#include "tests/canton/Builds.h"
#include "tests/canton/StartWiring.h"

#include "canton/common/StartBuild.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/TaxForms.h"
#include "shell/frmAuswahlPfad.h"
#include "tests/shell/StartupFixture.h"
#include "tests/support/CoreFixture.h"

#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

using canton_testing::BuildRow;

// What a step sees of the identity.
QString seen(const char* step) {
  const core::Projekt& p = core::gProjekt();
  return QStringLiteral("%1 %2 %3 language %4 wh=%5 na=%6 pdf=%7 barcode %8 %9 videos %10 zj=%11 hz=%12 %13")
      .arg(QLatin1String(step), p.NatJur, p.Kanton())
      .arg(p.Language)
      .arg(p.WHEingabe)
      .arg(p.NoAssistent)
      .arg(p.PDF417)
      .arg(p.BarcodeVer)
      .arg(p.Year())
      .arg(p.NoOfVideos)
      .arg(p.Zwischen_Jahr)
      .arg(p.HasZwischTax)
      .arg(p.ApplicationName());
}

// What a step of the build of the row sees: its own values, those every build shares, and the
// intra-year flags only after the first configuration step.
QString expected(const char* step, const BuildRow& build, bool afterConfiguration) {
  const QString kanton = QLatin1String(build.kanton);
  return QStringLiteral("%1 J %2 language %3 wh=1 na=%4 pdf=%5 barcode %6 2015 videos 0 zj=%7 hz=0 %8")
      .arg(QLatin1String(step), kanton)
      .arg(build.formLanguage.value_or(0))
      .arg(build.noAssistent)
      // A build that prints Aztec symbols has PDF417 off, as has one that says so.
      .arg((build.barcode != canton_testing::BarcodeKind::None && build.barcode != canton_testing::BarcodeKind::Aztec &&
            !build.pdf417Off) ||
           build.pdf417WithoutSymbols)
      .arg(QLatin1String(build.barcodeVer))
      .arg(afterConfiguration)
      .arg(QStringLiteral("FISKJ") + kanton + QStringLiteral("15"));
}

class StartIdentity : public testing_support::CoreFixture, public testing::WithParamInterface<BuildRow> {};

TEST_P(StartIdentity, TheRowsIdentityIsSetOnAFreshApplicationBeforeTheSharedSteps) {
  const BuildRow& build = GetParam();
  // What an earlier start left behind goes.
  core::gTaxForms().Add(QStringLiteral("GHS GHA"));
  core::gProjekt().Language = 3;
  QStringList steps;
  QList<int> pages;
  const auto step = [&](const char* name) {
    return [&steps, &pages, name] {
      steps << seen(name);
      pages << core::gTaxForms().Count();
    };
  };
  canton::Main(build.identity(), {step("CheckMarkerFiles"), step("ReadReg1"), step("SubMain")});
  QStringList wanted;
  if (build.markerFilesFirst) wanted << expected("CheckMarkerFiles", build, false);
  wanted << expected("ReadReg1", build, false) << expected("SubMain", build, true);
  EXPECT_EQ(steps, wanted);
  EXPECT_EQ(pages, QList<int>(wanted.size(), 0));
  // The main window's and the messages' title names the program, its year and the build.
  EXPECT_EQ(core::gProjekt().Caption, QStringLiteral("Fiskaro 2015 ") + QLatin1String(build.kanton));
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, StartIdentity, testing::ValuesIn(canton_testing::kBuilds), canton_testing::buildName);

// The build's start on a data folder of its own, wired as its start routine wires it.
class BuildStart : public shell_tests::StartupFixture, public testing::WithParamInterface<BuildRow> {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    // A build that asks for its language at its first start (BE) finds the one of its row.
    setUser(shell_tests::cantonKey(QLatin1String(GetParam().kanton)), QStringLiteral("Sprache"),
            QString::number(GetParam().sprachwahl));
    canton_tests::wireStart(GetParam().layer(), true);
  }
  void TearDown() override {
    canton_tests::unwireStart();
    StartupFixture::TearDown();
  }

  // The build's start up to the shown main window; the identity as the configuration left it.
  std::optional<int> startBuild(QString& afterConfiguration) {
    const shell_tests::ClockTicker ticker;
    const canton::StartSteps shared = canton::shellStartSteps({});
    const canton::StartSteps steps{shared.CheckMarkerFiles,
                                   [&] {
                                     shared.ReadReg1();
                                     afterConfiguration = seen("ReadReg1");
                                   },
                                   shared.SubMain};
    const auto code = shell_tests::endsWith([&] { canton::Main(GetParam().identity(), steps); });
    shell_tests::runEvents();
    return code;
  }
};

TEST_P(BuildStart, StartsInItsLanguageWithoutAMessageAndInternalModeOff) {
  const BuildRow& build = GetParam();
  QString configured;
  ASSERT_EQ(startBuild(configured), std::nullopt);
  EXPECT_EQ(configured, expected("ReadReg1", build, false));
  const core::Projekt& p = core::gProjekt();
  EXPECT_EQ(p.Sprachwahl, build.sprachwahl);
  EXPECT_TRUE(p.Zwischen_Jahr);
  EXPECT_FALSE(p.HasZwischTax);
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  EXPECT_FALSE(core::runState().gInternalMode);
}

TEST_P(BuildStart, SettingsOfAnotherCantonAndLanguageChangeOnlyTheUsersLanguage) {
  const BuildRow& build = GetParam();
  const BuildRow& other = *std::find_if(std::begin(canton_testing::kBuilds), std::end(canton_testing::kBuilds),
                                        [&](const BuildRow& row) { return std::string_view(row.kanton) != build.kanton; });
  const std::int16_t language = build.typesInEveryLanguage ? build.sprachwahl % 3 + 1 : build.sprachwahl;
  setUser(shell_tests::kRootKey, QStringLiteral("Kanton"), QLatin1String(other.kanton));
  setUser(shell_tests::cantonKey(QLatin1String(build.kanton)), QStringLiteral("Sprache"), QString::number(language));
  QString configured;
  ASSERT_EQ(startBuild(configured), std::nullopt);
  EXPECT_EQ(configured, expected("ReadReg1", build, false));
  EXPECT_EQ(core::gProjekt().Sprachwahl, language);
  EXPECT_EQ(core::gProjekt().Kanton(), QLatin1String(build.kanton));
}

// Without a stored language a build with a language choice asks for one, starts in the chosen
// language (French where the demo has its types in every language) and stores it; a build
// without the choice asks nothing.
TEST_P(BuildStart, WithoutAStoredLanguageOnlyABuildWithTheChoiceAsksAndStoresTheAnswer) {
  const BuildRow& build = GetParam();
  const QString key = shell_tests::cantonKey(QLatin1String(build.kanton));
  const int chosen = build.typesInEveryLanguage ? 2 : build.sprachwahl;
  setUser(key, QStringLiteral("Sprache"), QString());
  const shell_tests::WhenShown<shell::frmAuswahlPfad> chooser([chosen](shell::frmAuswahlPfad& d) {
    d.Option1(chosen - 1).setChecked(true);
    d.cmdOK().click();
  });
  QString configured;
  ASSERT_EQ(startBuild(configured), std::nullopt);
  EXPECT_EQ(chooser.shown(), build.languageChoice ? 1 : 0);
  if (!build.languageChoice) return;
  EXPECT_EQ(core::gProjekt().Sprachwahl, chosen);
  EXPECT_EQ(userValue(key, QStringLiteral("SPRACHE")).value_or(QString()), QString::number(chosen));
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, BuildStart, testing::ValuesIn(canton_testing::kBuilds), canton_testing::buildName);

}  // namespace
