// The Valais page tables: the value counts of its own pages and of the federal pages whose counts
// it changes, the first and last field of the Valais pages, the pages without an original form and
// the table regions (the federal ones only: the Valais forms have no table pages).
#include "canton/vs/VsCantonLayer.h"

#include "canton/common/FirstLastFields.h"
#include "canton/common/GridRegions.h"
#include "canton/common/PageTable.h"
#include "canton/common/PagesWithoutOriginal.h"
#include "federal/FederalPageCounts.h"

#include <QHash>

namespace canton::vs {
namespace {

using Counts = std::array<std::int16_t, 3>;

// The counts fix the layout of the stored values.
const QHash<QString, Counts>& counts() {
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages(federal::federalPageCounts());
    pages({"AAA"}, {27, 75, 11});
    pages({"AAB"}, {36, 37, 7});
    pages({"GHA"}, {34, -1, -1});
    pages({"GHB"}, {9, 28, 3});
    pages({"GHC"}, {4, 16, 1});
    pages({"GHD"}, {8, 27, 5});
    pages({"ISA"}, {5, 118, 44});
    pages({"SAA"}, {10, 118, 44});
    pages({"VJA"}, {35, -1, -1});
    pages({"VJB"}, {4, 27, 2});
    pages({"VJC"}, {3, 15, 1});
    pages({"VJD"}, {13, 21, 3});
    return pages.entries();
  }();
  return table;
}

const QHash<QString, FirstLastFields>& firstLast() {
  static const QHash<QString, FirstLastFields> table = [] {
    PageTable<FirstLastFields> pages;
    pages({"GHA"}, {"A007", "A031"});
    pages({"GHB"}, {"N000", "N026"});
    pages({"GHC"}, {"N000", "N012"});
    pages({"GHD"}, {"N000", "A008"});
    pages({"VJA"}, {"A007", "A032"});
    pages({"VJB"}, {"N000", "N026"});
    pages({"VJC"}, {"A000", "N014"});
    pages({"VJD"}, {"N000", "A013"});
    pages({"AAA"}, {"A001", "N075"});
    pages({"AAB"}, {"A000", "A035"});
    pages({"ISA", "SAA"}, {"N025", "N112"});
    return pages.entries();
  }();
  return table;
}

}  // namespace

std::optional<std::array<std::int16_t, 3>> VsCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(counts(), pageCode);
}

std::int16_t VsCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (SetFirstLastFields(firstLast(), pageCode)) return -1;
  return CantonLayer::ErsteLetzteFelder(pageCode);
}

bool VsCantonLayer::NoOriginalForm(const QString& pageCode) {
  return WithoutOriginalEnclosuresNotesAndFederalSupplements(pageCode);
}

void VsCantonLayer::MakeGrids(const QString&) { SetOpenPageFederalGridRegions(); }

}  // namespace canton::vs
