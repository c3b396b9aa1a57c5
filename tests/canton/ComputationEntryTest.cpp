// Which computation window the computation command opens, by canton and legal-entity kind,
// and that it is shown modally.
#include "canton/common/SteuerberechnungFenster.h"
#include "canton/common/frmBerechnung.h"
#include "canton/common/frmBerechnungVerein.h"
#include "canton/gr/GrFirmenBerechnung.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "tests/canton/GrisonsFixture.h"
#include "tests/shell/StartupFixture.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

using printing::BerechnungsFenster;
// Short names keep the table below readable, one canton to an entry; none, the empty optional,
// stands for a kind without a window.
constexpr auto V = BerechnungsFenster::frmBerechnungVerein;
constexpr auto B = BerechnungsFenster::frmBerechnung;
constexpr auto K = BerechnungsFenster::frmBerechnungKorp;
constexpr std::optional<BerechnungsFenster> none;

TEST(ComputationEntry, EachCantonMapsTheKindsToItsWindows) {
  const struct {
    const char* kanton;
    // Indexed by kind less one: for LU, kind 4 is windows[3], the K window, while the same kind
    // gives B for NW and nothing for SO.
    std::optional<BerechnungsFenster> windows[7];
  } cases[] = {
      {"GR", {B, V, none, V, V, B, B}},          {"SO", {B, V, none, none, none, B, B}},
      {"AI", {B, V, none, V, V, B, B}},          {"FL", {B, V, none, none, none, B, B}},
      {"JU", {B, V, none, V, none, B, B}},       {"LU", {B, V, none, K, none, B, B}},
      {"SG", {B, V, none, K, none, B, B}},       {"TI", {B, V, none, none, B, B, B}},
      {"TG", {B, V, none, none, B, B, B}},       {"NW", {B, V, none, B, none, B, B}},
      {"UR", {B, V, none, none, none, B, B}},    {"FR", {B, V, none, V, V, B, B}},
      {"GL", {B, V, none, V, V, B, B}},
      {"AR", {B, V, none, V, V, B, B}},
      {"VS", {B, V, none, V, V, B, B}},
      {"NE", {B, V, none, V, V, B, B}},
      {"GE", {none, none, none, none, none, none, none}},
  };
  for (const auto& c : cases)
    for (std::int16_t kind = 1; kind <= 7; ++kind)
      EXPECT_EQ(canton::SteuerberechnungFensterFuer(QLatin1String(c.kanton), kind), c.windows[kind - 1])
          << c.kanton << " kind " << kind;
  // A return type not found: the company window where the build has one.
  for (const char* kanton : {"LU", "SG", "TI", "TG", "NW"})
    EXPECT_EQ(canton::SteuerberechnungFensterFuer(QLatin1String(kanton), 0), B) << kanton;
}

class ComputationWindows : public canton_testing::GrisonsFixture {
 protected:
  // The tests install the computation themselves, so it is removed here whether or not they did.
  void TearDown() override {
    canton::setFirmenBerechnung(nullptr);
    GrisonsFixture::TearDown();
  }
  // The window the kind shows, closed at once; "" when none was shown.
  static std::string shownFor(std::int16_t kind, bool* answered = nullptr) {
    std::string shown;
    // The closer has to be in place before the command runs: a modal window blocks the call below
    // until it is closed. A dialog of another type is rejected too but leaves the name empty.
    shell_tests::WhenShown<QDialog> close([&](QDialog& d) {
      if (dynamic_cast<canton::frmBerechnung*>(&d)) shown = "company";
      if (dynamic_cast<canton::frmBerechnungVerein*>(&d)) shown = "association";
      d.reject();
    });
    const bool result = canton::SteuerberechnungFensterZeigen(kind);
    if (answered) *answered = result;
    return shown;
  }
};

TEST_F(ComputationWindows, TheCompanyWindowNeedsTheBuildsComputation) {
  // Two answers, because two of the calls below end in a message: kind 1 while no computation is
  // installed, and kind 3, which has no window.
  dialogs().msgBoxAnswers = {1, 1};  // no window: the kind has no tax computation
  // Starts as true, so that the false expected below must come from the call.
  bool answered = true;
  EXPECT_EQ(shownFor(1, &answered), "");
  EXPECT_FALSE(answered);
  // Only the installed computation changes between the two calls for kind 1, so it alone decides
  // whether the company window opens.
  canton::setFirmenBerechnung(std::make_unique<canton::gr::GrFirmenBerechnung>());
  EXPECT_EQ(shownFor(1, &answered), "company");
  EXPECT_TRUE(answered);
  EXPECT_EQ(shownFor(6), "company");
  EXPECT_EQ(shownFor(5), "association");
  EXPECT_EQ(shownFor(3, &answered), "");
  EXPECT_FALSE(answered);
}

// The command on a kind of return without a window says that it has no tax computation.
TEST_F(ComputationWindows, AKindWithoutAWindowSaysSo) {
  const QString message = core::GetSprachText(QStringLiteral("Keine Steuerberechnung"));
  // The wording is pinned first; otherwise the comparisons below could agree on a wrong or empty
  // text.
  ASSERT_EQ(message, QStringLiteral("Für diese Art von Steuererklärung gibt es keine Steuerberechnung."));
  const struct {
    const char* kanton;
    std::int16_t kind;
    bool withComputation;
  } cases[] = {{"GR", 3, true}, {"SO", 3, true}, {"FL", 1, false}, {"LU", 5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kanton) + " kind " + std::to_string(c.kind));
    core::gProjekt().setKanton(QLatin1String(c.kanton));
    canton::setFirmenBerechnung(c.withComputation ? std::make_unique<canton::gr::GrFirmenBerechnung>() : nullptr);
    // Cleared for each row, so that the count of one below belongs to this row alone.
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    bool answered = true;
    EXPECT_EQ(shownFor(c.kind, &answered), "");
    EXPECT_FALSE(answered);
    // An ASSERT, since the next line reads the first message and must not run on an empty list.
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(dialogs().msgBoxes[0].text, message);
  }
  // A window that opens says nothing.
  core::gProjekt().setKanton(QStringLiteral("GR"));
  dialogs().msgBoxes.clear();
  // The last row left a computation installed, so the company window can open here without setting
  // one again.
  EXPECT_EQ(shownFor(1), "company");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

}  // namespace
