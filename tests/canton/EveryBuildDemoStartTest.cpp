// Every build started on the data folder scripts/run prepares, through the shell's own start
// steps: its identity is set before the first configuration step and kept through the main
// window's start, it starts in its language without a message and outside internal mode;
// settings of another canton and language change only the user's language; the internal
// option and a switch line open the switched return.
#include "tests/canton/DemoBuildFixture.h"

#include "clients/Kunde.h"
#include "core/Globals.h"
#include "shell/ShellState.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using canton_testing::BuildRow;

class DemoStart : public canton_tests::EveryBuildDemo {
 protected:
  // What a start step sees of the build's identity.
  static QString seen(const char* step) {
    const core::Projekt& p = core::gProjekt();
    return QStringLiteral("%1 %2 %3 language %4 barcode %5 %6 zj=%7 hz=%8")
        .arg(QLatin1String(step), p.NatJur, p.Kanton())
        .arg(p.Language)
        .arg(p.BarcodeVer)
        .arg(p.Year())
        .arg(p.Zwischen_Jahr)
        .arg(p.HasZwischTax);
  }
  // The same as the identity gives it, the intra-year flags as a step finds them.
  static QString expected(const char* step, const canton::BuildIdentity& identity, bool zwischenJahr, bool hasZwischTax) {
    return QStringLiteral("%1 %2 %3 language %4 barcode %5 %6 zj=%7 hz=%8")
        .arg(QLatin1String(step), identity.NatJur, identity.Kanton)
        .arg(identity.Language.value_or(0))
        .arg(identity.BarcodeVer)
        .arg(identity.Year)
        .arg(zwischenJahr)
        .arg(hasZwischTax);
  }
};

TEST_P(DemoStart, StartsInItsLanguageWithItsIdentityAndWithoutAMessage) {
  const BuildRow& build = GetParam();
  const canton::BuildIdentity identity = build.identity();
  QStringList steps;
  ASSERT_EQ(startBuild({}, [&] { steps << seen("ReadReg1"); }, [&] { steps << seen("SubMain"); }), std::nullopt);
  EXPECT_EQ(steps, (QStringList{expected("ReadReg1", identity, false, false),
                                expected("SubMain", identity, identity.Zwischen_Jahr, identity.HasZwischTax)}));
  const core::Projekt& p = core::gProjekt();
  EXPECT_EQ(p.ApplicationName(), QStringLiteral("FISKJ%1%2").arg(QLatin1String(build.kanton)).arg(identity.Year % 100));
  EXPECT_EQ(p.Sprachwahl, build.sprachwahl);
  EXPECT_EQ(p.WHEingabe, identity.WHEingabe);
  EXPECT_EQ(p.NoAssistent, identity.NoAssistent);
  EXPECT_EQ(p.PDF417, identity.PDF417);
  EXPECT_EQ(p.BarcodeVer, identity.BarcodeVer);
  EXPECT_EQ(p.NoOfVideos, identity.NoOfVideos);
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  EXPECT_FALSE(core::runState().gInternalMode);
}

TEST_P(DemoStart, SettingsOfAnotherCantonAndLanguageChangeOnlyTheUsersLanguage) {
  const BuildRow& build = GetParam();
  const canton::BuildIdentity identity = build.identity();
  const BuildRow& other = QLatin1String(canton_testing::kBuilds[0].kanton) == identity.Kanton ? canton_testing::kBuilds[1]
                                                                                              : canton_testing::kBuilds[0];
  const std::int16_t language = !build.typesInEveryLanguage ? build.sprachwahl : build.sprachwahl == 2 ? 3 : 2;
  setUser(shell_tests::kRootKey, QStringLiteral("Kanton"), QLatin1String(other.kanton));
  setUser(shell_tests::cantonKey(identity.Kanton), QStringLiteral("Sprache"), QString::number(language));
  ASSERT_EQ(startBuild(), std::nullopt);
  const core::Projekt& p = core::gProjekt();
  EXPECT_EQ(p.Sprachwahl, language);
  EXPECT_EQ(seen("after"), expected("after", identity, identity.Zwischen_Jahr, identity.HasZwischTax));
  EXPECT_EQ(p.ApplicationName(), QStringLiteral("FISKJ%1%2").arg(QLatin1String(build.kanton)).arg(identity.Year % 100));
}

// The build takes the program's arguments in its marker step or, without one, in the
// configuration step.
TEST_P(DemoStart, TheInternalOptionAndASwitchLineOpenTheSwitchedReturn) {
  const BuildRow& build = GetParam();
  const QString line = QStringLiteral("<%1><GHS GHB>").arg(build.demoReturn, 10, 10, QLatin1Char('0'));
  ASSERT_EQ(startBuild({QStringLiteral("--internal"), line}), std::nullopt);
  EXPECT_TRUE(core::runState().gInternalMode);
  EXPECT_EQ(shell::shellState().gCommandLine, line);
  EXPECT_EQ(clients::returnContext().gOpenReturnId, QString::number(build.demoReturn));
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, DemoStart, testing::ValuesIn(canton_testing::kBuilds), canton_testing::buildName);

}  // namespace
