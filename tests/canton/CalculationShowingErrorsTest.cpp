// The dispatcher frame that keeps a routine's errors from the caller: the routine runs on the
// named form or the open page's, its error is shown and the page refreshed whatever the caller
// asked (or as the caller asked, where the build keeps the request), a page of style 2 or above is never refreshed, and a refresh that fails is shown once.
#include "canton/common/CalculationShowingErrors.h"
#include "core/CantonServices.h"
#include "core/Error.h"
#include "core/TaxForms.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Stands in for the canton services and checks both flags at each refresh, so a call with other
// flags fails in whichever row is running.
class CountingServices final : public core::CantonServices {
 public:
  int refreshes = 0;
  bool fails = false;
  void RefreshOpenPage(bool keepEditor, bool onlyInputs) override {
    // Counted before the throw, so a refresh that fails still counts as one attempt: the rows with
    // refreshFails expect 1, which also shows that there is no second try.
    ++refreshes;
    EXPECT_TRUE(keepEditor);
    EXPECT_FALSE(onlyInputs);
    if (fails) throw core::Error(5, QStringLiteral("Seite nicht geladen"));
  }
};

class CalculationShowingErrors : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    auto owned = std::make_unique<CountingServices>();
    // The pointer is taken before the move, which empties owned. From then on it only borrows the
    // services, so it must not be used once TearDown has replaced them.
    services = owned.get();
    core::setCantonServices(std::move(owned));
    core::gTaxForm().Name = QStringLiteral("GH");
  }
  void TearDown() override {
    core::setCantonServices(nullptr);
    CoreFixture::TearDown();
  }
  CountingServices* services = nullptr;
};

TEST_F(CalculationShowingErrors, TheRoutineRunsAndThePageIsRefreshedAsTheCaseAsks) {
  struct Case {
    bool routineFails;
    bool noRedraw;
    int formStyle;
    bool refreshFails;
    canton::AfterError afterError;
    int refreshes;
    QStringList boxes;
  };
  const QString routine = QStringLiteral("Division durch Null");
  const QString refresh = QStringLiteral("Seite nicht geladen");
  constexpr auto kAnyway = canton::AfterError::RedrawAnyway;
  constexpr auto kKeep = canton::AfterError::KeepNoRedraw;
  // With a failing routine, noRedraw set and style 0, kAnyway expects one refresh and kKeep none;
  // at style 2 kAnyway expects none either. Where routine and refresh both fail, the boxes come in
  // the order of the failures, routine first.
  const Case cases[] = {
      {false, false, 0, false, kAnyway, 1, {}},
      {false, true, 0, false, kAnyway, 0, {}},
      {true, false, 0, false, kAnyway, 1, {routine}},
      {true, true, 0, false, kAnyway, 1, {routine}},
      {true, true, 2, false, kAnyway, 0, {routine}},
      {false, false, 3, false, kAnyway, 0, {}},
      {false, false, 0, true, kAnyway, 1, {refresh}},
      {true, true, 0, true, kAnyway, 1, {routine, refresh}},
      {true, true, 0, false, kKeep, 0, {routine}},
      {true, false, 0, false, kKeep, 1, {routine}},
      {false, true, 0, false, kKeep, 0, {}},
      {true, false, 0, true, kKeep, 1, {routine, refresh}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.routineFails) + std::to_string(c.noRedraw) + std::to_string(c.formStyle) +
                 std::to_string(c.refreshFails) + std::to_string(static_cast<int>(c.afterError)));
    // The services and the dialogs outlive a row, so the count and the boxes start afresh for each
    // one.
    services->refreshes = 0;
    services->fails = c.refreshFails;
    dialogs().systemBoxes.clear();
    core::gTaxForm().FormStyle = c.formStyle;
    QStringList ran;
    EXPECT_NO_THROW(canton::calculateShowingErrors(
        [&](const QString& code) {
          // Noted before the throw, so failing rows too must show exactly one run. The code is GH
          // from the open form, because the form argument is empty.
          ran << code;
          if (c.routineFails) throw core::Error(11, routine);
        },
        false, true, c.noRedraw, QString(), c.afterError));
    EXPECT_EQ(ran, QStringList{"GH"});
    EXPECT_EQ(services->refreshes, c.refreshes);
    QStringList boxes;
    for (const auto& box : dialogs().systemBoxes) boxes << box.text;
    EXPECT_EQ(boxes, c.boxes);
  }
}

TEST_F(CalculationShowingErrors, ANamedFormIsTheOneComputed) {
  QStringList ran;
  // The open form is still GH from SetUp, so WJ can only come from the argument.
  canton::calculateShowingErrors([&](const QString& code) { ran << code; }, false, true, true, QStringLiteral("WJ"));
  EXPECT_EQ(ran, QStringList{"WJ"});
}

}  // namespace
