// The Neuchâtel page tables: the value counts of every page the menu registers (the federal
// ones included), the first and last field of the Neuchâtel pages, the pages without an
// original form and the table regions.
#include "canton/ne/NeCantonLayer.h"

#include "canton/common/FirstLastFields.h"
#include "canton/common/PageTable.h"
#include "canton/common/PagesWithoutOriginal.h"
#include "canton/ju/JuGrids.h"

#include <QHash>

namespace canton::ne {
namespace {

using Counts = std::array<std::int16_t, 3>;

// The counts fix the layout of the stored values.
const QHash<QString, Counts>& counts() {
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages;
    pages({"ABA", "EPB", "EPC", "RVB"}, {0, -1, -1});
    pages({"ABB"}, {22, 62, 3});
    pages({"ARA"}, {18, 37, 3});
    pages({"ARB"}, {33, 26, 4});
    pages({"ARC"}, {51, 34, 21});
    pages({"ARD"}, {44, 29, 15});
    pages({"BLA"}, {22, 15, -1});
    pages({"BLB"}, {10, -1, -1});
    pages({"CPA"}, {0, 40, 4});
    pages({"D2A"}, {86, 70, 4});
    pages({"D2B"}, {16, 3, -1});
    pages({"D3A"}, {84, 57, 2});
    pages({"D3B"}, {13, 4, -1});
    pages({"EPA"}, {26, 18, 2});
    pages({"G2A"}, {36, 14, 1});
    pages({"G2B", "PGB", "VSB"}, {15, 8, -1});
    pages({"G2C", "PGC", "VSC"}, {1, 0, -1});
    pages({"GHA"}, {48, 12, -1});
    pages({"GHB"}, {10, 44, 8});
    pages({"GHC"}, {10, 49, 6});
    pages({"GHD"}, {13, 21, 3});
    pages({"LAA"}, {37, 19, 1});
    pages({"M8A"}, {22, 4, -1});
    pages({"PGA", "VSA", "VJA"}, {46, 12, -1});
    pages({"RVA"}, {81, 26, 0});
    pages({"VJB"}, {4, 49, 9});
    pages({"VJC"}, {9, 46, 5});
    pages({"VJD"}, {16, 23, 3});
    pages({"VTA"}, {30, 5, -1});
    pages({"WJA"}, {40, 82, 2});
    pages({"WJB"}, {42, 85, 2});
    pages({"ZIA"}, {52, 45, 1});
    return pages.entries();
  }();
  return table;
}

const QHash<QString, FirstLastFields>& firstLast() {
  static const QHash<QString, FirstLastFields> table = [] {
    PageTable<FirstLastFields> pages;
    pages({"GHA"}, {"A006", "A035"});
    pages({"GHB"}, {"N000", "N021"});
    pages({"GHC"}, {"N000", "N029"});
    pages({"GHD"}, {"N000", "A010"});
    pages({"VJA"}, {"A006", "A033"});
    pages({"VJB"}, {"N000", "N049"});
    pages({"VJC"}, {"N000", "N045"});
    pages({"VJD"}, {"N000", "A016"});
    pages({"WJA"}, {"A000", "N082"});
    pages({"ABA"}, {"A000", "A000"});
    pages({"ARA"}, {"A001", "N037"});
    pages({"ARB"}, {"A000", "N026"});
    pages({"ARC"}, {"A000", "A051"});
    pages({"ARD"}, {"A000", "A044"});
    pages({"CPA"}, {"N000", "N039"});
    return pages.entries();
  }();
  return table;
}

}  // namespace

std::optional<std::array<std::int16_t, 3>> NeCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(counts(), pageCode);
}

std::int16_t NeCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (SetFirstLastFields(firstLast(), pageCode)) return -1;
  return CantonLayer::ErsteLetzteFelder(pageCode);
}

bool NeCantonLayer::NoOriginalForm(const QString& pageCode) {
  return WithoutOriginalEnclosuresNotesAndFederalSupplements(pageCode);
}

void NeCantonLayer::MakeGrids(const QString&) { ju::MakeGrids(); }

}  // namespace canton::ne
