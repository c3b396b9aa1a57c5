// The Basel-Landschaft company computation without its window: the profit rate is one average of
// the two steps.
#include "canton/bl/BlFirmenSteuer.h"

#include <gtest/gtest.h>

namespace {

TEST(BlFirmenSteuer, TheProfitRateIsOneAverageOfTheTwoSteps) {
  struct Case {
    double profit, rate;
  };
  for (const Case& c : {Case{150000, 0.08}, Case{100000, 0.06}, Case{50000, 0.06}, Case{300000, 0.10}, Case{0, 0}, Case{-1, 0}})
    EXPECT_DOUBLE_EQ(canton::bl::Steuersatz_Gewinn(c.profit), c.rate) << c.profit;
}

}  // namespace
