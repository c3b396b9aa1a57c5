// The language by canton, its choice in BE, FR and VS, and the canton's start-up values.
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "shell/ReadReg1.h"
#include "shell/SubMain.h"
#include "shell/frmAuswahlPfad.h"
#include "tests/shell/StartupFixture.h"

#include <QLabel>
#include <QRadioButton>

#include <ostream>

namespace shell_tests {
namespace {

// An empty stored value means that no language is written for the canton, so the canton alone
// decides.
struct LanguageCase {
  const char* kanton;
  std::optional<QString> stored;
  std::int16_t expected;
};

// Names the case in a failure message, with "-" where no language is stored.
void PrintTo(const LanguageCase& c, std::ostream* out) {
  *out << c.kanton << " " << (c.stored ? c.stored->toStdString() : "-");
}

// Without a stored value GE and NE give 2, TI gives 3 and ZH gives 1; a stored value wins over the
// canton. BE and VS appear only with a stored language, because BE would otherwise open the dialog
// and wait.
const LanguageCase kLanguageCases[] = {
    {"GE", std::nullopt, 2},        {"GE", QStringLiteral("1"), 1}, {"TI", std::nullopt, 3},
    {"ZH", std::nullopt, 1},        {"NE", std::nullopt, 2},        {"TG", QStringLiteral("3"), 3},
    {"BE", QStringLiteral("2"), 2}, {"VS", QStringLiteral("1"), 1},
};

class LanguageTest : public StartupFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageTest, ComesFromTheCantonAndTheStoredLanguage) {
  const LanguageCase& c = GetParam();
  identity(QLatin1String(c.kanton));
  // Follows the canton's identity, since the keys built here contain the canton.
  core::BuildRegKeys();
  if (c.stored) setUser(cantonKey(QLatin1String(c.kanton)), QStringLiteral("Sprache"), *c.stored);
  shell::ChooseLanguage();
  EXPECT_EQ(core::gProjekt().Sprachwahl, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageTest, ::testing::ValuesIn(kLanguageCases));

// Adds a return type for BE to the data folder, so that a complete start can run under that canton
// and not only under the fixture's Geneva.
class LanguageChoiceTest : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    addReturnType(dataFolder(), 31, QStringLiteral("BE"), 2);
    identity(QStringLiteral("BE"));
  }
};

// With nothing stored, Bern opens the chooser with German preset. Taking the second option must
// reach both the run and the registry.
TEST_F(LanguageChoiceTest, BernAsksAndStoresTheChoice) {
  QString label;
  QStringList options;
  bool firstPreset = false;
  const WhenShown<shell::frmAuswahlPfad> choose([&](shell::frmAuswahlPfad& d) {
    label = d.Label1().text();
    options = {d.Option1(0).text(), d.Option1(1).text()};
    firstPreset = d.Option1(0).isChecked();
    d.Option1(1).setChecked(true);
    d.cmdOK().click();
  });
  ASSERT_EQ(start(), std::nullopt);
  EXPECT_EQ(choose.shown(), 1);
  EXPECT_EQ(label, QStringLiteral("Wählen Sie Ihre Sprache\nSélectionnez votre langue"));
  EXPECT_EQ(options, (QStringList{QStringLiteral("Deutsch"), QStringLiteral("Français")}));
  EXPECT_TRUE(firstPreset);

  const core::Projekt& p = core::gProjekt();
  EXPECT_EQ(p.Sprachwahl, 2);
  // The value is written as SPRACHE and read as Sprache; the lookup below shows that upper and
  // lower case in the name make no difference.
  EXPECT_EQ(userValue(cantonKey(QStringLiteral("BE")), QStringLiteral("SPRACHE")), QStringLiteral("2"));
  EXPECT_EQ(core::ReadRegValue(cantonKey(QStringLiteral("BE")), QStringLiteral("Sprache"), QString()),
            QStringLiteral("2"));
  EXPECT_EQ(core::runState().gTageBasis, 365);
  EXPECT_EQ(p.KtMMF(), QStringLiteral("BF"));
  // The forms key was named before the form prefix was known.
  EXPECT_EQ(core::regKeys().gRegKeyForms, cantonKey(QStringLiteral("BE")));
}

// Runs only the language step. German applies to this run, but no value is written, so the canton
// still counts as undecided afterwards.
TEST_F(LanguageChoiceTest, ClosingWithoutOkLeavesGermanAndStoresNothing) {
  core::BuildRegKeys();
  const WhenShown<shell::frmAuswahlPfad> close([](shell::frmAuswahlPfad& d) { d.reject(); });
  shell::ChooseLanguage();
  EXPECT_EQ(close.shown(), 1);
  EXPECT_EQ(core::gProjekt().Sprachwahl, 1);
  EXPECT_EQ(userValue(cantonKey(QStringLiteral("BE")), QStringLiteral("SPRACHE")), std::nullopt);
}

TEST_F(StartupFixture, ThurgauHasOneContinuationSheet) {
  identity(QStringLiteral("TG"));
  core::BuildRegKeys();
  const ClockTicker ticker;
  // Calls SubMain directly, with the ticker alive for the whole call. An empty result means that
  // it returned without ending the program.
  ASSERT_EQ(endsWith(shell::SubMain), std::nullopt);
  EXPECT_EQ(core::runState().gMaxBeiblatt, 1);
  EXPECT_TRUE(core::gProjekt().GrossUpUser);
}

// GE and ZH are refused without internal mode, while TG is allowed with neither mode and refused
// as soon as user mode is on, even in internal mode.
TEST(GrossUpUserTest, TenCantonsOnlyInInternalModeTheOthersWithoutUserMode) {
  const struct {
    const char* kanton;
    bool internal;
    bool user;
    bool expected;
  } cases[] = {
      {"GE", false, false, false}, {"GE", true, true, true},  {"ZH", false, false, false}, {"AG", true, false, true},
      {"TG", false, false, true},  {"TG", true, true, false}, {"TI", false, true, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shell::GrossUpUserFor(QLatin1String(c.kanton), c.internal, c.user), c.expected)
        << c.kanton << " internal " << c.internal << " user " << c.user;
}

// BE, BL and JU count the real days of the year before the one given: 2017 looks at the leap year
// 2016 and gives 366, 2015 looks at 2014 and gives 365. GE and ZH stay at 360.
TEST(TageBasisTest, DaysOfTheYearBeforeInBernBaselLandAndJura) {
  EXPECT_EQ(shell::TageBasis(QStringLiteral("GE"), 2015), 360);
  EXPECT_EQ(shell::TageBasis(QStringLiteral("ZH"), 2017), 360);
  EXPECT_EQ(shell::TageBasis(QStringLiteral("BE"), 2015), 365);
  EXPECT_EQ(shell::TageBasis(QStringLiteral("BL"), 2017), 366);
  EXPECT_EQ(shell::TageBasis(QStringLiteral("JU"), 2015), 365);
}

// Follows the option from the command line through a complete start; without it Geneva gets no
// such option, as the table above shows.
TEST_F(StartupFixture, InternalModeGivesGenevaTheGrossUpOption) {
  ASSERT_EQ(start({QStringLiteral("--internal")}), std::nullopt);
  EXPECT_TRUE(core::gProjekt().GrossUpUser);
}

}  // namespace
}  // namespace shell_tests
