// Which computation window the computation command opens, by canton and legal-entity kind,
// and that it is shown modally.
#include "canton/common/SteuerberechnungFenster.h"
#include "canton/common/frmBerechnung.h"
#include "canton/common/frmBerechnungVerein.h"
#include "canton/gr/GrFirmenBerechnung.h"
#include "tests/canton/GrisonsFixture.h"
#include "tests/shell/StartupFixture.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

using printing::BerechnungsFenster;
constexpr auto V = BerechnungsFenster::frmBerechnungVerein;
constexpr auto B = BerechnungsFenster::frmBerechnung;
constexpr auto K = BerechnungsFenster::frmBerechnungKorp;
constexpr std::optional<BerechnungsFenster> none;

TEST(ComputationEntry, EachCantonMapsTheKindsToItsWindows) {
  const struct {
    const char* kanton;
    std::optional<BerechnungsFenster> windows[7];
  } cases[] = {
      {"GR", {B, V, none, V, V, B, B}},          {"SO", {B, V, none, none, none, B, B}},
      {"AI", {B, V, none, none, none, B, B}},    {"FL", {B, V, none, none, none, B, B}},
      {"JU", {B, V, none, V, none, B, B}},       {"LU", {B, V, none, K, none, B, B}},
      {"SG", {B, V, none, K, none, B, B}},       {"TI", {B, V, none, none, B, B, B}},
      {"TG", {B, V, none, none, B, B, B}},       {"NW", {B, V, none, B, none, B, B}},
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
  void TearDown() override {
    canton::setFirmenBerechnung(nullptr);
    GrisonsFixture::TearDown();
  }
  // The window the kind shows, closed at once; "" when none was shown.
  static std::string shownFor(std::int16_t kind, bool* answered = nullptr) {
    std::string shown;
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
  bool answered = true;
  EXPECT_EQ(shownFor(1, &answered), "");
  EXPECT_FALSE(answered);
  canton::setFirmenBerechnung(std::make_unique<canton::gr::GrFirmenBerechnung>());
  EXPECT_EQ(shownFor(1, &answered), "company");
  EXPECT_TRUE(answered);
  EXPECT_EQ(shownFor(6), "company");
  EXPECT_EQ(shownFor(5), "association");
  EXPECT_EQ(shownFor(3, &answered), "");
  EXPECT_FALSE(answered);
}

}  // namespace
