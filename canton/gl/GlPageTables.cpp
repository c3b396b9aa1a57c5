// The Glarus page tables: the value counts of every page the menu registers (the federal ones
// included), the first and last field of the Glarus pages and the pages without an original
// form.
#include "canton/gl/GlCantonLayer.h"

#include "canton/common/FirstLastFields.h"
#include "canton/common/PageTable.h"
#include "canton/common/PagesWithoutOriginal.h"

#include <QHash>

namespace canton::gl {
namespace {

using Counts = std::array<std::int16_t, 3>;

// The counts fix the layout of the stored values.
const QHash<QString, Counts>& counts() {
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages;
    pages({"ABA"}, {6, -1, -1});
    pages({"ABB"}, {22, 62, 3});
    pages({"AWA"}, {12, 17, 6});
    pages({"BKA", "BUB"}, {15, 101, 14});
    pages({"BLA"}, {22, 15, -1});
    pages({"BLB"}, {10, -1, -1});
    pages({"BUA"}, {11, 17, 6});
    pages({"D2A"}, {86, 70, 4});
    pages({"D2B"}, {16, 3, -1});
    pages({"D3A"}, {84, 57, 2});
    pages({"D3B"}, {13, 4, -1});
    pages({"EPA"}, {26, 18, 2});
    pages({"EPB", "EPC", "RVB", "SRB"}, {0, -1, -1});
    pages({"G2A"}, {36, 14, 1});
    pages({"G2B", "PGB", "VSB"}, {15, 8, -1});
    pages({"G2C", "PGC", "VSC"}, {1, 0, -1});
    pages({"GHA"}, {36, -1, -1});
    pages({"GHB"}, {8, 54, 13});
    pages({"GHC"}, {13, 59, 12});
    pages({"GHD"}, {21, 31, 3});
    pages({"KKA"}, {28, -1, -1});
    pages({"KKB"}, {4, 51, 13});
    pages({"KKC"}, {5, 159, 15});
    pages({"KKD"}, {15, 33, 3});
    pages({"LAA"}, {37, 19, 1});
    pages({"M8A"}, {22, 4, -1});
    pages({"MAA"}, {19, 11, 2});
    pages({"NAA"}, {12, 84, 4});
    pages({"PGA", "VSA"}, {46, 12, -1});
    pages({"RVA"}, {81, 26, 0});
    pages({"SJA", "SKA"}, {56, 19, 3});
    pages({"SJB", "SKB"}, {52, 20, 3});
    pages({"SRA"}, {3, 23, 9});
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
    pages({"GHA"}, {"A002", "A035"});
    pages({"GHB"}, {"N000", "N051"});
    pages({"GHC"}, {"N000", "N058"});
    pages({"GHD"}, {"N000", "A021"});
    pages({"SRA"}, {"N000", "A003"});
    pages({"SRB"}, {"A000", "A000"});
    return pages.entries();
  }();
  return table;
}

}  // namespace

std::optional<std::array<std::int16_t, 3>> GlCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(counts(), pageCode);
}

std::int16_t GlCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (SetFirstLastFields(firstLast(), pageCode)) return -1;
  return CantonLayer::ErsteLetzteFelder(pageCode);
}

bool GlCantonLayer::NoOriginalForm(const QString& pageCode) {
  return WithoutOriginalEnclosuresNotesAndFederalSupplements(pageCode);
}

}  // namespace canton::gl
