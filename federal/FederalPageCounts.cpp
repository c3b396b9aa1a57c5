/*
 * Builds the table of value counts once, on the first call of federalPageCounts, and hands out a
 * const reference to it, so a caller that needs other counts has to change a copy. The key is the
 * form code plus the page letter, such as "D2A".
 */
#include "federal/FederalPageCounts.h"

#include <initializer_list>

namespace federal {

const QHash<QString, PageCounts>& federalPageCounts() {
  static const QHash<QString, PageCounts> table = [] {
    QHash<QString, PageCounts> t;
    // Gives several pages the same counts. A page listed twice would keep the later row, because
    // insert replaces the value.
    const auto row = [&t](std::initializer_list<const char*> pages, PageCounts counts) {
      for (const char* page : pages) t.insert(QLatin1String(page), counts);
    };
    row({"BKA", "BUB"}, {15, 101, 14});
    row({"BUA"}, {11, 17, 6});
    row({"BLA"}, {22, 15, -1});
    row({"BLB"}, {10, -1, -1});
    row({"D2A"}, {86, 70, 4});
    row({"D2B"}, {16, 3, -1});
    row({"D3A"}, {84, 57, 2});
    row({"D3B"}, {13, 4, -1});
    row({"EPA"}, {26, 18, 2});
    // These are highest indexes, so 0 means one text value, while -1 means none.
    row({"EPB", "EPC", "RVB"}, {0, -1, -1});
    row({"G2A"}, {36, 14, 1});
    row({"G2B", "PGB", "VSB"}, {15, 8, -1});
    row({"G2C", "PGC", "VSC"}, {1, 0, -1});
    row({"KKA"}, {28, -1, -1});
    row({"KKB"}, {4, 51, 13});
    row({"KKC"}, {5, 159, 15});
    row({"KKD"}, {15, 33, 3});
    row({"LAA"}, {37, 19, 1});
    row({"M8A"}, {22, 4, -1});
    row({"MAA"}, {19, 11, 2});
    row({"PGA", "VSA"}, {46, 12, -1});
    row({"RVA"}, {81, 26, 0});
    row({"SJA", "SKA"}, {56, 19, 3});
    row({"SJB", "SKB"}, {52, 20, 3});
    row({"VTA"}, {30, 5, -1});
    row({"WJA", "WKA"}, {45, 82, 2});
    row({"WJB", "WKB"}, {43, 85, 2});
    row({"ZIA"}, {52, 45, 1});
    row({"AWA"}, {12, 17, 6});
    row({"ABA"}, {6, -1, -1});
    row({"ABB"}, {22, 62, 3});
    return t;
  }();
  return table;
}

}  // namespace federal
