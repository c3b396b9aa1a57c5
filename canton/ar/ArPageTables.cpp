// The Appenzell Ausserrhoden page tables: the value counts of every page the menu registers
// (the federal ones included), the first and last field of the build's own pages, the pages
// without an original form, the table regions and the fields left out when printing without
// the address.
#include "canton/ar/ArCantonLayer.h"

#include "canton/common/AddressFieldLists.h"
#include "canton/common/FirstLastFields.h"
#include "canton/common/PageTable.h"
#include "canton/common/PagesWithoutOriginal.h"
#include "canton/ju/JuGrids.h"

#include <QHash>

namespace canton::ar {
namespace {

using Counts = std::array<std::int16_t, 3>;

// The counts fix the layout of the stored values.
const QHash<QString, Counts>& counts() {
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages;
    pages({"AAA"}, {48, 77, 3});
    pages({"AAB", "EPB", "EPC", "RVB"}, {0, -1, -1});
    pages({"ABA"}, {6, -1, -1});
    pages({"ABB"}, {22, 62, 3});
    pages({"ARA"}, {21, 55, 20});
    pages({"ARB"}, {11, 15, 5});
    pages({"AWA"}, {12, 17, 6});
    pages({"BUA"}, {11, 17, 6});
    pages({"BKA", "BUB"}, {15, 101, 14});
    pages({"BLA"}, {22, 15, -1});
    pages({"BLB"}, {10, -1, -1});
    pages({"D2A"}, {86, 70, 4});
    pages({"D2B"}, {16, 3, -1});
    pages({"D3A"}, {84, 57, 2});
    pages({"D3B"}, {13, 4, -1});
    pages({"EPA"}, {26, 18, 2});
    pages({"G2A"}, {36, 14, 1});
    pages({"G2B", "PGB", "VSB"}, {15, 8, -1});
    pages({"G2C", "PGC", "VSC"}, {1, 0, -1});
    pages({"GHA"}, {39, -1, -1});
    pages({"GHB"}, {9, 53, 7});
    pages({"GHC"}, {13, 46, 6});
    pages({"GHD"}, {32, 23, 3});
    pages({"KKA"}, {28, -1, -1});
    pages({"KKB"}, {4, 51, 13});
    pages({"KKC"}, {5, 159, 15});
    pages({"KKD"}, {15, 33, 3});
    pages({"LAA"}, {37, 19, 1});
    pages({"M8A"}, {22, 4, -1});
    pages({"MAA"}, {19, 11, 2});
    pages({"PGA", "VSA"}, {46, 12, -1});
    pages({"RVA"}, {81, 26, 0});
    pages({"SJA", "SKA"}, {56, 19, 3});
    pages({"SJB", "SKB"}, {52, 20, 3});
    pages({"VJA"}, {29, -1, -1});
    pages({"VJB"}, {2, 47, 11});
    pages({"VJC"}, {9, 44, 6});
    pages({"VJD"}, {19, 25, 3});
    pages({"VTA"}, {30, 5, -1});
    pages({"WJA", "WKA"}, {45, 82, 2});
    pages({"WJB", "WKB"}, {43, 85, 2});
    pages({"ZIA"}, {52, 45, 1});
    return pages.entries();
  }();
  return table;
}

const QHash<QString, FirstLastFields>& firstLast() {
  static const QHash<QString, FirstLastFields> table = [] {
    PageTable<FirstLastFields> pages;
    pages({"GHA"}, {"A007", "A035"});
    pages({"GHB"}, {"N000", "N051"});
    pages({"GHC"}, {"N000", "N045"});
    pages({"GHD"}, {"N000", "A023"});
    pages({"AAA"}, {"A004", "A048"});
    pages({"AAB"}, {"A000", "A000"});
    pages({"ARA"}, {"A003", "A021"});
    pages({"ARB"}, {"N000", "N015"});
    return pages.entries();
  }();
  return table;
}

}  // namespace

std::optional<std::array<std::int16_t, 3>> ArCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(counts(), pageCode);
}

std::int16_t ArCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (SetFirstLastFields(firstLast(), pageCode)) return -1;
  return CantonLayer::ErsteLetzteFelder(pageCode);
}

bool ArCantonLayer::NoOriginalForm(const QString& pageCode) { return WithoutOriginalFederalListSupplements(pageCode); }

void ArCantonLayer::MakeGrids(const QString&) { ju::MakeGrids(); }

void ArCantonLayer::DrawFormExtras() { SetAddressFieldsOfPrintedPage(FirstSevenOfPageAAddressFields()); }

}  // namespace canton::ar
