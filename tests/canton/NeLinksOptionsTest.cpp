// The Neuchâtel field links: the states the rows keep within the hidden values of their page.
#include "NeuchatelFixture.h"
#include "LinkTableFixture.h"

#include "core/LinkedFields.h"

#include <gtest/gtest.h>

namespace {

using NeLinksOptions = canton_testing::LinkTableFixture<canton_testing::NeuchatelFixture>;

// GHB N029 keeps the state of another field, VJC N015 one below 100; every row's state lies
// within the hidden values of its page.
TEST_F(NeLinksOptions, TheStatesLieWithinTheHiddenValuesOfThePage) {
  open("GHS GHB");
  EXPECT_EQ(link("N029")->IndexOfVD, 7);
  open("VJS VJC");
  EXPECT_EQ(link("N015")->IndexOfVD, 1);
  const std::pair<const char*, int> highestState[] = {{"GHS GHA", 160}, {"GHS GHB", 160}, {"GHS GHC", 160}, {"GHS GHD", 160},
                                                     {"VJS VJA", 160}, {"VJS VJB", 160}, {"VJS VJC", 160}, {"VJS VJD", 160},
                                                     {"WJ0 WJA", 160}, {"WJ2 WJA", 160}, {"ARS ARA", 6}, {"CPA CPA", 3}};
  for (const auto& [sheet, highest] : highestState) {
    open(sheet);
    for (int i = 1; i <= core::gLinkedFields().Count(); ++i)
      EXPECT_LE(core::gLinkedFields().Item(i).IndexOfVD, highest) << sheet << ' ' << core::gLinkedFields().Item(i).key.toStdString();
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

}  // namespace
