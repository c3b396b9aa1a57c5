#include "printing/BerechnungsFormular.h"

#include <gtest/gtest.h>

namespace {

using printing::BerechnungsFenster;
constexpr auto V = BerechnungsFenster::frmBerechnungVerein;
constexpr auto K = BerechnungsFenster::frmBerechnungKorp;
constexpr auto B = BerechnungsFenster::frmBerechnung;
constexpr std::optional<BerechnungsFenster> none;

// The window each build prints the calculation with, by the kind of legal entity 1 to 7.
TEST(BerechnungsFormularTest, EachBuildMapsTheKindsToItsWindows) {
  const struct {
    const char* kanton;
    std::optional<BerechnungsFenster> windows[7];
  } cases[] = {
      {"GR", {B, V, none, V, V, B, B}}, {"JU", {B, V, none, V, none, B, B}}, {"TG", {B, V, none, none, B, B, B}},
      {"LU", {B, V, none, K, none, B, B}}, {"SG", {B, V, none, K, none, B, B}}, {"ZH", {B, V, none, none, none, B, B}},
      {"VD", {B, V, none, none, none, B, B}},
  };
  for (const auto& c : cases) {
    for (std::int16_t kind = 1; kind <= 7; ++kind) {
      std::optional<BerechnungsFenster> window = K;
      printing::BerechnungsFormularFor(QLatin1String(c.kanton), kind, window);
      EXPECT_EQ(window, c.windows[kind - 1]) << c.kanton << " kind " << kind;
    }
  }
  for (std::int16_t kind = 0; kind <= 7; ++kind) {
    std::optional<BerechnungsFenster> window = K;
    printing::BerechnungsFormularFor(QStringLiteral("GE"), kind, window);
    EXPECT_EQ(window, K) << "Geneva leaves the window for kind " << kind;
    window.reset();
    printing::BerechnungsFormularFor(QStringLiteral("GE"), kind, window);
    EXPECT_EQ(window, none);
  }
}

}  // namespace
