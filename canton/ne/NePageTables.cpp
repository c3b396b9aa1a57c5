// The Neuchâtel page tables: the value counts of its own pages and of the federal pages whose
// counts it changes, the first and last field of the Neuchâtel pages, the pages without an original
// form and the table regions.
#include "canton/ne/NeCantonLayer.h"

#include "canton/common/FirstLastFields.h"
#include "canton/common/PageTable.h"
#include "canton/common/PagesWithoutOriginal.h"
#include "canton/ju/JuGrids.h"
#include "federal/FederalPageCounts.h"

#include <QHash>

namespace canton::ne {
namespace {

using Counts = std::array<std::int16_t, 3>;

// The counts fix the layout of the stored values.
const QHash<QString, Counts>& counts() {
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages(federal::federalPageCounts());
    pages({"ABA"}, {0, -1, -1});
    pages({"ARA"}, {18, 37, 3});
    pages({"ARB"}, {33, 26, 4});
    pages({"ARC"}, {51, 34, 21});
    pages({"ARD"}, {44, 29, 15});
    pages({"CPA"}, {0, 40, 4});
    pages({"GHA"}, {48, 12, -1});
    pages({"GHB"}, {10, 44, 8});
    pages({"GHC"}, {10, 49, 6});
    pages({"GHD"}, {13, 21, 3});
    pages({"VJA"}, {46, 12, -1});
    pages({"VJB"}, {4, 49, 9});
    pages({"VJC"}, {9, 46, 5});
    pages({"VJD"}, {16, 23, 3});
    pages({"WJA"}, {40, 82, 2});
    pages({"WJB"}, {42, 85, 2});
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
