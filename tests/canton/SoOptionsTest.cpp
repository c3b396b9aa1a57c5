/*
 * Checks the option directives of Solothurn pages from a single table. A row gives group and page,
 * field kind, index and the expected text, and expectDirectives takes the whole table in one call,
 * against the layer that the fixture sets up.
 */
#include "OptionChecks.h"
#include "SolothurnFixture.h"

#include <gtest/gtest.h>

namespace {

class SoOptions : public canton_testing::SolothurnFixture {};

TEST_F(SoOptions, OneTableAnswersItsPagesAndPassesTheOthersOn) {
  // A null expectation is not an empty one: null marks a field the table passes on, "" an answer
  // without a directive. Neighbouring rows pin limits, as VA 68 of GHA against VA 69. The group
  // counts too: E5B VN 37 gives #OL under E50 and nothing under E51.
  const canton_testing::OptionCase cases[] = {
      {"GHS GHA", "VA", 68, "#C1,C1"}, {"GHS GHA", "VA", 62, "#OL"},     {"GHS GHA", "VA", 1, ""},
      {"GHS GHA", "VA", 69, ""},       {"VJS VJA", "VN", 5, ""},         {"GHS GHB", "VA", 0, nullptr},
      {"GHS GHB", "VR", 1, nullptr},   {"GHS GHB", "VN", 17, "#OL"},     {"GHS GHC", "VN", 42, "#OL"},
      {"GHS GHD", "VA", 30, "#C2,C2"}, {"GHS GHD", "VA", 29, "#C2,C1"},  {"GHS GHD", "VA", 2, ""},
      {"GHS GHD", "VA", 40, "#OL"},    {"S00 SAA", "VA", 14, "#C3,C2"},  {"S00 SAA", "VA", 20, "#C5,C5"},
      {"S02 SAA", "VA", 16, "#C5,C1"}, {"S02 SAA", "VA", 7, "#C2,C2"},   {"S00 SAA", "VA", 21, ""},
      {"E50 E5B", "VN", 37, "#OL"},    {"E51 E5B", "VN", 37, ""},        {"E51 E5B", "VN", 40, "#OL"},
      {"E50 E5A", "VA", 0, ""},        {"S00 SAB", "VN", 71, "#OL"},     {"S01 SAB", "VN", 71, ""},
      {"S01 SAB", "VA", 14, "#C2,C2"}, {"E30 E3B", "VN", 147, "#OL"},    {"E33 E3B", "VN", 147, ""},
      {"WK0 WKA", "VN", 88, "#OL"},    {"WK2 WKA", "VN", 88, ""},        {"WK1 WKB", "VN", 80, ""},
      {"KKA KKA", "VA", 43, "#C2,C1"}, {"KKA KKA", "VA", 44, ""},        {"BUA BUB", "VA", 3, ""},
      {"NGA NGA", "VN", 104, "#OL"},   {"E12 K1A", "VA", 0, "#OL"},      {"E12 K1B", "VA", 0, nullptr},
      {"E20 E2A", "VA", 35, "#C2,C2"}, {"E80 GLA", "VA", 31, "#C2,C2"},  {"BVA BVA", "VA", 0, "#OL"},
      {"E02 E0B", "VN", 1, nullptr},   {"VJS VJD", "VA", 16, "#C2,C2"},  {"VJS VJD", "VN", 1, ""},
  };
  canton_testing::expectDirectives(cases);
}

}  // namespace
