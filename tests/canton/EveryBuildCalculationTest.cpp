// The calculations of every build: a form code the build does not know reaches the federal
// calculation and hand-over writer, an error there is shown once and the page refreshed unless
// the caller takes it, and an amount of the main return beyond range names its field and
// leaves the main return as it was.
#include "BuildReturnFixture.h"
#include "MainReturnFixture.h"
#include "Recorders.h"

#include "canton/common/FormFields.h"
#include "core/Error.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using canton_testing::FederalCallsScope;
using canton_testing::RecordingServices;

using canton_testing::allValues;

// Runs each test once per build with recording services in place of the real ones, so a test can
// compare the exact calls a calculation makes.
class BuildCalculation : public canton_testing::EveryBuildReturnFixture {
 protected:
  void SetUp() override {
    EveryBuildReturnFixture::SetUp();
    // Installed after the base set-up; the pointer lets a test read and clear the recorded calls.
    services = &canton_testing::install<RecordingServices>(core::setCantonServices);
  }
  static void kalk(const char* code, bool noRedraw) {
    core::cantonLayer().KantonKalk(false, true, noRedraw, QLatin1String(code));
  }
  RecordingServices* services = nullptr;
};

TEST_P(BuildCalculation, AFormCodeTheBuildDoesNotKnowReachesTheFederalRoutines) {
  const FederalCallsScope scope;
  // "gh" differs from the main return's code GH only in case and "GHX" only by a further letter,
  // so a match that ignores case or looks at the start alone would fail here.
  for (const char* code : {"XY", "gh", "GHX"}) {
    scope.federal->calls.clear();
    kalk(code, true);
    core::cantonLayer().KantonWriteUebergabe(QLatin1String(code));
    EXPECT_EQ(scope.federal->calls, (QStringList{QStringLiteral("CalcFederalForm(%1)").arg(QLatin1String(code)),
                                                 QStringLiteral("WriteFederalForm(%1)").arg(QLatin1String(code))}));
  }
  EXPECT_TRUE(services->calls.isEmpty()) << services->calls.join(' ').toStdString();
  EXPECT_TRUE(dialogs().systemBoxes.empty());
}

TEST_P(BuildCalculation, AnErrorOfTheFederalCalculationIsShownOnceUnlessTheCallerTakesIt) {
  const FederalCallsScope scope;
  scope.federal->calculationFails = true;
  // These builds throw whatever noRedraw says, so the box and refresh checks below do not apply to
  // them.
  if (GetParam().errorsAlwaysReachTheCaller) {
    for (const bool noRedraw : {false, true}) EXPECT_THROW(kalk("XY", noRedraw), core::Error) << noRedraw;
    EXPECT_TRUE(dialogs().systemBoxes.empty());
    EXPECT_TRUE(services->calls.isEmpty());
    return;
  }
  kalk("XY", false);
  ASSERT_EQ(dialogs().systemBoxes.size(), 1u);
  EXPECT_EQ(dialogs().systemBoxes[0].text, QStringLiteral("Division par zéro"));
  EXPECT_EQ(services->calls, QStringList{"RefreshOpenPage(1,0)"});

  // Cleared so that the counts below belong to the second call alone.
  dialogs().systemBoxes.clear();
  services->calls.clear();
  if (!GetParam().errorsReachTheCaller) {
    EXPECT_NO_THROW(kalk("XY", true));
    EXPECT_EQ(dialogs().systemBoxes.size(), 1u);
    EXPECT_EQ(services->calls,
              GetParam().errorRefreshesWithoutRedraw ? QStringList{"RefreshOpenPage(1,0)"} : QStringList{});
    return;
  }
  // The error goes to the caller instead of into a box; with both, the user could be told twice.
  EXPECT_THROW(kalk("XY", true), core::Error);
  EXPECT_TRUE(dialogs().systemBoxes.empty());
  EXPECT_TRUE(services->calls.isEmpty());
}

TEST_P(BuildCalculation, AnAmountOfTheMainReturnBeyondRangeNamesItsFieldAndChangesNothing) {
  if (!GetParam().mainReturnComputes) GTEST_SKIP() << "the build's main return does not compute yet";
  // 1E300 still fits a double, so a check for infinity alone would let it through.
  for (const auto& [code, amount] : {std::pair{"BVN000", "99999999999999999999"}, std::pair{"BVN000", "1E300"},
                                     std::pair{"CVN000", "1e40"}}) {
    SCOPED_TRACE(std::string(code) + " " + amount);
    const QString field = QLatin1String(code);
    // Without the reset the bad BVN000 of an earlier row would still stand when CVN000 is tried,
    // and the error could name the wrong field.
    core::resetValueStore();
    canton::FormFields(core::valueStore().mainForm, QStringLiteral("GHSGH"))[code] = QLatin1String(amount);
    // Taken after the bad amount is entered, so that the amount itself must also survive the
    // failed calculation.
    const QStringList before = allValues(core::valueStore().mainForm);
    try {
      core::cantonLayer().KalkForm(QStringLiteral("GH"));
      ADD_FAILURE() << "no error";
    } catch (const core::Error& error) {
      EXPECT_EQ(error.number(), core::errc::kOverflow);
      // For the first row this is "GHSGHBVN000: Overflow".
      EXPECT_EQ(error.description(), QStringLiteral("GHSGH") + field + QStringLiteral(": Overflow"));
    }
    EXPECT_EQ(allValues(core::valueStore().mainForm), before);
    // No hand-over record may be left by a calculation that failed; an empty string equals the
    // null one here.
    EXPECT_EQ(core::valueStore().gUebergabeGH, QString());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, BuildCalculation, testing::ValuesIn(canton_testing::kBuilds), canton_testing::buildName);

}  // namespace
