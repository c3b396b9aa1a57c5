/*
 * Checks which option directive the canton's table returns for a field, addressed by a
 * form-and-page key, a value array and an index. Expected results come in three kinds: a directive
 * text, an empty string where the page is answered but the field has none, and nullptr where the
 * page is passed on. One call checks the whole list.
 */
#include "LuzernFixture.h"
#include "OptionChecks.h"

#include <gtest/gtest.h>

namespace {

class LuOptions : public canton_testing::LuzernFixture {};

TEST_F(LuOptions, OneTableAnswersItsPagesAndPassesTheOthersOn) {
  // The first half of the key counts too: VN 37 gives "#OL" under "ABA ABA" but an empty string
  // under "AB1 ABA". Keep empty and nullptr apart when adding rows.
  const canton_testing::OptionCase cases[] = {
      {"GHS GHA", "VA", 43, "#C2,C1"}, {"GHS GHA", "VA", 44, "#C2,C2"}, {"GHS GHA", "VA", 0, "#OL"},
      {"GHS GHA", "VA", 1, ""},        {"GHS GHA", "VA", 45, ""},       {"GHS GHD", "VA", 26, "#C1,C1"},
      {"GHS GHD", "VA", 16, "#C1,C1"}, {"GHS GHD", "VA", 27, ""},       {"ABA ABA", "VN", 37, "#OL"},
      {"ABA ABA", "VN", 39, "#OL"},    {"AB1 ABA", "VN", 37, ""},       {"AB3 ABA", "VN", 45, "#OL"},
      {"VJS VJC", "VN", 5, ""},        {"VJS VJD", "VN", 0, ""},        {"DA2 D2B", "VA", 0, ""},
      {"D3L D3B", "VN", 3, ""},        {"D3L D3A", "VA", 21, "#C2,C2"}, {"D3L D3A", "VA", 17, "#C2,C1"},
      {"D3L D3A", "VA", 22, "#OL"},    {"D3L D3A", "VN", 20, "#OL"},    {"D3L D3B", "VA", 0, "#OL"},
      {"DA2 D2A", "VA", 45, "#C2,C2"}, {"BLA BLB", "VN", 11, "#OL"},    {"BLA BLB", "VA", 48, "#C1,C1"},
      {"KLS KLA", "VA", 42, "#C1,C1"}, {"KLS KLA", "VA", 50, "#OL"},    {"S04 ASA", "VA", 1, "#OL"},
      {"GHS GHB", "VA", 3, nullptr},   {"GHS GHB", "VR", 0, nullptr},   {"KGS KGD", "VN", 2, nullptr},
      {"RVA RVA", "VA", 10, nullptr},  {"BLA BLA", "VN", 0, nullptr},
  };
  canton_testing::expectDirectives(cases);
}

}  // namespace
