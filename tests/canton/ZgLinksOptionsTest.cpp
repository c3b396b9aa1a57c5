// The Zug field texts: their lengths.
#include "LinkTableFixture.h"
#include "ZugFixture.h"

#include "core/LinkedFields.h"

#include <gtest/gtest.h>

namespace {

using ZgLinksOptions = canton_testing::LinkTableFixture<canton_testing::ZugFixture>;

// Cases sit on both sides of the limits: on GHB, VA15 still has 70 characters and VA16 gets 0; on
// GHC, VA4 gets 0 between fields of 60. The kind and the page count too, since VN3 of GHB and VA3
// of VJB get 0.
TEST_F(ZgLinksOptions, TextLengths) {
  struct Case {
    const char* page;
    const char* kind;
    int index;
    int length;
  };
  const Case cases[] = {{"GHB", "VA", 0, 70},  {"GHB", "VA", 15, 70}, {"GHB", "VA", 16, 0}, {"GHC", "VA", 0, 60},
                        {"GHC", "VA", 4, 0},   {"GHC", "VA", 5, 60},  {"GHC", "VA", 9, 60}, {"GHC", "VA", 10, 0},
                        {"GHB", "VN", 3, 0},   {"VJB", "VA", 3, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(core::cantonLayer().FeldMaxLaenge(QLatin1String(c.page), QLatin1String(c.kind), static_cast<std::int16_t>(c.index)),
              c.length)
        << c.page << " " << c.kind << c.index;
}

}  // namespace
