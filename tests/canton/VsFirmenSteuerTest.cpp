// The Valais company computation without its window: the band limits of the profit and the
// capital rate, and another canton left alone.
#include "canton/vs/VsFirmenSteuer.h"
#include "core/Currency.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

using core::Currency;

TEST(VsFirmenSteuer, TheBandLimitsOfTheTwoRates) {
  using canton::vs::Steuersatz_Gewinn;
  using canton::vs::Steuersatz_Kapital;
  EXPECT_DOUBLE_EQ(Steuersatz_Gewinn(Currency::fromInt(150000), 2015), 0.03);
  EXPECT_GT(Steuersatz_Gewinn(Currency::fromInt(150001), 2015), 0.03);
  EXPECT_NEAR(Steuersatz_Gewinn(Currency::fromInt(150001), 2015), (4500 + 0.095) / 150001, 1e-12);
  EXPECT_DOUBLE_EQ(Steuersatz_Gewinn(Currency::fromInt(200000), 2015), 0.04625);
  EXPECT_DOUBLE_EQ(Steuersatz_Gewinn(Currency::fromInt(100000), 2013), 0.03);
  EXPECT_DOUBLE_EQ(Steuersatz_Gewinn(Currency::fromInt(150000), 2013), (3000 + 4750) / 150000.0);
  EXPECT_EQ(Steuersatz_Gewinn(Currency(), 2015), 0);
  EXPECT_EQ(Steuersatz_Gewinn(Currency::fromInt(-5), 2015), 0);
  EXPECT_DOUBLE_EQ(Steuersatz_Kapital(Currency::fromInt(500000)), 0.001);
  EXPECT_DOUBLE_EQ(Steuersatz_Kapital(Currency::fromInt(1000000)), 0.00175);
  EXPECT_EQ(Steuersatz_Kapital(Currency()), 0);
  // Another canton computes nothing.
  canton::vs::VsFirmenEingaben ein;
  ein.kanton = QStringLiteral("NE");
  EXPECT_FALSE(std::get<canton::vs::VsFirmenErgebnis>(canton::vs::Kalk(ein)).berechnet);
}

}  // namespace
