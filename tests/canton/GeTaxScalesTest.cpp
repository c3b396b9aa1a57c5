/*
 * Checks the two progressive scales as plain functions of a taxed amount and the amount that sets
 * the rate. The tax on the second amount gives an average rate, which is then applied to the
 * first; a rate amount of zero or below gives no tax.
 */
#include "canton/ge/GeTaxScales.h"

#include <gtest/gtest.h>

namespace {

using core::Currency;

// The text must be a valid amount, because the parse result is dereferenced without a check.
Currency amount(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

TEST(GeTaxScales, ProfitScaleAppliesTheAverageRateOfTheRateProfit) {
  struct Case {
    const char* a;
    const char* b;
    const char* tax;
  };
  // For 50000 at the rate of 100000, the scale gives 5450 on 100000, an average of 5.45 %, and so
  // 2725.
  for (const Case& k : {Case{"50000", "50000", "2550"}, Case{"50000", "100000", "2725"},
                        Case{"40000", "40000", "2000"}, Case{"500000", "500000", "39450"},
                        // 1 franc at the rate of 70000.01: the slice of 0.01 at 6 % is 0.0006.
                        Case{"70000.01", "70000.01", "3650.0006"}, Case{"1000", "0", "0"},
                        Case{"1000", "-5", "0"}}) {
    EXPECT_EQ(canton::ge::profitScaleTax(amount(k.a), amount(k.b)), amount(k.tax)) << k.a << " " << k.b;
  }
}

TEST(GeTaxScales, CapitalScaleRoundsTheAverageRateToSevenDecimals) {
  struct Case {
    const char* a;
    const char* b;
    const char* tax;
  };
  for (const Case& k : {Case{"100000", "100000", "87.5"}, Case{"500000", "0", "0"}, Case{"50000", "50000", "37.5"},
                        // 37.5 + 0.75 on 50750 is 0.000753694…, 0.0007537 × 50750 = 38.25
                        Case{"50750", "50750", "38.2503"},
                        // 2500000: 37.5 + 100 + 187.5 + 300 + 437.5 + 675 + 1100 + 1787.5 + 2125 = 6750
                        Case{"2500000", "2500000", "6750"}, Case{"1000000", "2500000", "2700"}}) {
    EXPECT_EQ(canton::ge::capitalScaleTax(amount(k.a), amount(k.b)), amount(k.tax)) << k.a << " " << k.b;
  }
}

}  // namespace
