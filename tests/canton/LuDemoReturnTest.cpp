// The Lucerne demo company Reusstal Präzision AG on the data folder scripts/run prepares: its
// domicile company fetches the municipality's total multiplier.
#include "canton/lu/LuCantonLayer.h"
#include "tests/canton/DemoBuildFixture.h"

#include <gtest/gtest.h>

namespace {

class LuDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  LuDemoReturn() : DemoBuildFixture("LU") {}
};

// The domicile company fetches the demo municipality's total multiplier.
TEST_F(LuDemoReturn, TheDomicileCompanyFetchesTheMunicipalitysTotalMultiplier) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  openPage("DVA DVA");
  EXPECT_EQ(canton::lu::gSteuerfussTotal(), QStringLiteral(" 3.6"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

}  // namespace
