// The Appenzell Ausserrhoden company computation without its window: the worked example of an
// ordinary company and an amount too large.
#include "canton/ar/ArFirmenSteuer.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

TEST(ArFirmenSteuer, TheComputationHeadlessGivesTheWorkedExample) {
  canton::ar::ArFirmenEingaben ein;
  ein.VN = {"123456", "123456", "1000000", "", "", ""};
  ein.tage = QStringLiteral("360");
  ein.kanton = QStringLiteral("AR");
  const canton::ar::ArFirmenRechnung rechnung = canton::ar::Kalk(ein);
  ASSERT_TRUE(std::holds_alternative<canton::ar::ArFirmenErgebnis>(rechnung));
  const auto& ergebnis = std::get<canton::ar::ArFirmenErgebnis>(rechnung);
  EXPECT_EQ(ergebnis.VR[8], "8'124.00");
  EXPECT_EQ(ergebnis.VR[10], "18'613.00");
  EXPECT_EQ(ergebnis.VN[0], "123'456");
  ein.VN[2] = QStringLiteral("99999999999999999999");
  EXPECT_TRUE(std::holds_alternative<canton::ar::ArBetragZuGross>(canton::ar::Kalk(ein)));
}

}  // namespace
