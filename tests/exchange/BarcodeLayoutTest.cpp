// Where the symbols of the barcode sheet go, by canton.
#include "exchange/BarcodeLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using exchange::BuildKind;
using exchange::SymbolPlace;

std::vector<SymbolPlace> places(const char* canton, int count, bool natural = false) {
  const BuildKind kind{QString::fromLatin1(canton), natural, false};
  const auto layout = exchange::barcodeLayout(kind);
  std::vector<SymbolPlace> result;
  if (!layout) return result;
  for (int k = 0; k < count; ++k) result.push_back(exchange::placeSymbol(*layout, exchange::barcodesPerPage(kind), k));
  return result;
}

struct Expected {
  double x;
  double y;
  int sheet;
};

void expectPlaces(const char* canton, int count, std::initializer_list<Expected> expected, bool natural = false) {
  const auto got = places(canton, count, natural);
  ASSERT_EQ(got.size(), expected.size()) << canton;
  int k = 0;
  for (const Expected& e : expected) {
    const SymbolPlace& place = got[static_cast<std::size_t>(k)];
    EXPECT_DOUBLE_EQ(place.x, e.x) << canton << " symbol " << k;
    EXPECT_DOUBLE_EQ(place.y, e.y) << canton << " symbol " << k;
    EXPECT_EQ(place.sheet, e.sheet) << canton << " symbol " << k;
    const bool startsSheet = k > 0 && e.sheet != (k == 0 ? 1 : got[static_cast<std::size_t>(k - 1)].sheet);
    EXPECT_EQ(place.newSheet, startsSheet) << canton << " symbol " << k;
    ++k;
  }
}

TEST(BarcodeLayout, SymbolsFillTheSheetsOfEachCanton) {
  expectPlaces("GE", 3, {{20.7, 43, 1}, {20.7, 110, 1}, {20.7, 43, 2}});
  expectPlaces("GE", 2, {{20.7, 59, 1}, {20.7, 141, 1}}, true);
  expectPlaces("VS", 3, {{10, 145, 1}, {110, 145, 1}, {10, 145, 2}});
  expectPlaces("GR", 5, {{10, 155, 1}, {110, 155, 1}, {10, 215, 1}, {110, 215, 1}, {10, 70, 2}});
  expectPlaces("GR", 5, {{5, 171, 1}, {102, 171, 1}, {5, 221, 1}, {102, 221, 1}, {5, 70, 2}}, true);
  expectPlaces("ZH", 4, {{20, 145, 1}, {20, 185, 1}, {20, 225, 1}, {20, 50, 2}});
  expectPlaces("BE", 3, {{50.7, 38, 1}, {50.7, 108, 1}, {50.7, 38, 2}});
  expectPlaces("BS", 3, {{50.7, 153, 1}, {50.7, 208, 1}, {50.7, 53, 2}});
  expectPlaces("ZG", 6, {{15, 150, 1}, {112, 150, 1}, {15, 200, 1}, {112, 200, 1}, {15, 60, 2}, {112, 60, 2}});
  expectPlaces("NE", 4, {{50.7, 90, 1}, {50.7, 147, 1}, {50.7, 204, 1}, {50.7, 90, 2}});
}

TEST(BarcodeLayout, AnOffsetContinuesTheRun) {
  const BuildKind kind{QStringLiteral("GE"), false, false};
  const auto layout = exchange::barcodeLayout(kind);
  ASSERT_TRUE(layout);
  const SymbolPlace place = exchange::placeSymbol(*layout, 2, 2 + 1);
  EXPECT_DOUBLE_EQ(place.y, 110);
  EXPECT_EQ(place.sheet, 2);
  EXPECT_FALSE(place.newSheet);
}

TEST(BarcodeLayout, SymbolsPerSheet) {
  const std::pair<const char*, int> cases[] = {{"GE", 2}, {"BE", 2}, {"VS", 2}, {"VD", 2}, {"ZH", 3}, {"NE", 3}, {"SZ", 3},
                                               {"GR", 4}, {"AG", 4}, {"ZG", 4}, {"TI", 6}, {"GL", 6}, {"JU", 6}};
  for (const auto& [canton, count] : cases)
    EXPECT_EQ(exchange::barcodesPerPage({QString::fromLatin1(canton), false, false}), count) << canton;
  const BuildKind subAnnual{QStringLiteral("ZH"), false, true};
  EXPECT_EQ(exchange::barcodesPerPage(subAnnual), 2);
  const auto layout = exchange::barcodeLayout(subAnnual);
  ASSERT_TRUE(layout);
  EXPECT_DOUBLE_EQ(exchange::placeSymbol(*layout, 2, 2).y, 85);
}

TEST(BarcodeLayout, CantonsWithoutARowUseTheFallbackPlaces) {
  EXPECT_FALSE(exchange::barcodeLayout({QStringLiteral("GL"), false, false}));
  const std::tuple<int, double, double> cases[] = {{0, 5, 120}, {1, 102, 120}, {2, 5, 160}, {9, 102, 280}};
  for (const auto& [i, x, y] : cases) {
    const SymbolPlace place = exchange::fallbackPlace(i);
    EXPECT_DOUBLE_EQ(place.x, x) << i;
    EXPECT_DOUBLE_EQ(place.y, y) << i;
  }
}

}  // namespace
