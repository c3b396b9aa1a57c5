// The Fribourg page tables: the value counts of its own pages and of the federal pages whose counts
// it changes, the first and last field of the pages, the line tables of the table pages (on the
// securities list and the associations' page 2 the one that holds the active field) and the pages
// that have no pre-printed form.
#include "canton/fr/FrCantonLayer.h"

#include "canton/common/FirstLastFields.h"
#include "canton/common/GridRegions.h"
#include "canton/common/PageTable.h"
#include "canton/common/PagesWithoutOriginal.h"
#include "federal/FederalPageCounts.h"

#include <QHash>

namespace canton::fr {
namespace {

using Counts = std::array<std::int16_t, 3>;

// The counts fix the layout of the stored values.
const QHash<QString, Counts>& counts() {
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages(federal::federalPageCounts());
    pages({"AAA"}, {31, 95, 20});
    pages({"AAB"}, {19, 41, 20});
    pages({"ABA"}, {46, 99, -1});
    pages({"ABB"}, {1, 98, 3});
    pages({"G3A", "GHB"}, {79, 79, -1});
    pages({"GHA"}, {49, -1, -1});
    pages({"GHC"}, {7, 77, -1});
    pages({"GHD"}, {64, 97, -1});
    pages({"GXA", "VXA"}, {103, 143, -1});
    pages({"HJA"}, {53, 89, -1});
    pages({"IJA"}, {21, 120, 34});
    pages({"VEA"}, {47, -1, -1});
    pages({"VEB"}, {69, 82, -1});
    pages({"VEC"}, {8, 69, 5});
    pages({"VED"}, {10, 45, 7});
    pages({"WJA"}, {150, 116, -1});
    pages({"ZEA"}, {33, 42, -1});
    return pages.entries();
  }();
  return table;
}

const QHash<QString, FirstLastFields>& firstLast() {
  static const QHash<QString, FirstLastFields> table = [] {
    PageTable<FirstLastFields> pages;
    pages({"GHA", "VEA"}, {"A006", "A047"});
    pages({"GHB", "G3A"}, {"A000", "A079"});
    pages({"GHC"}, {"N000", "N075"});
    pages({"GHD"}, {"A000", "A064"});
    pages({"VEB"}, {"A000", "A069"});
    pages({"VEC"}, {"N000", "N060"});
    pages({"VED"}, {"N000", "A010"});
    pages({"ABA"}, {"N000", "N096"});
    pages({"ABB"}, {"N000", "A001"});
    pages({"AAA"}, {"A005", "A031"});
    pages({"AAB"}, {"A005", "A019"});
    pages({"HJA"}, {"A000", "A053"});
    pages({"ZEA"}, {"A005", "A033"});
    pages({"IJA"}, {"N000", "N119"});
    pages({"WJA"}, {"A005", "A150"});
    pages({"GXA", "VXA"}, {"A002", "A095"});
    return pages.entries();
  }();
  return table;
}

// The participations' two fixed tables.
const QHash<QString, GridRegion>& fixedTables() {
  static const QHash<QString, GridRegion> table = {
      {QStringLiteral("ABA"), {14, 5, 46, 0, 97}},
      {QStringLiteral("ABB"), {14, -1, -1, 0, 97}},
  };
  return table;
}

// The tables of the securities list and of the associations' page 2 by the active field, the
// first row that matches. The rows are taken as they stand: on the securities list a numeric
// field from 112 on and a text field from 149 on find no table, and N063 falls into the fourth.
const FocusedRegionTable& focusedTables() {
  static const FocusedRegionTable table = {
      {QStringLiteral("WJA"),
       {whenFocused(indexesBelow(33), indexesBelow(21), GridRegion{7, 5, 32, 0, 20}),
        whenFocused(indexesBelow(61), indexesBelow(42), GridRegion{7, 33, 60, 21, 41}),
        whenFocused(indexesBelow(75), indexesBelow(63), GridRegion{7, 61, 74, 42, 62}),
        whenFocused(indexesBelow(107), indexesBelow(88), GridRegion{8, 75, 106, 64, 87}),
        whenFocused(indexesBelow(139), indexesBelow(112), GridRegion{8, 107, 138, 88, 111}),
        whenFocused(indexesBelow(149), kNoIndex, GridRegion{5, 139, 148, 112, 116}), otherwiseFocused(std::nullopt)}},
      {QStringLiteral("VEB"),
       {whenFocused(indexesBelow(18), indexesBelow(27), GridRegion{9, 0, 17, 0, 26}),
        whenFocused(indexesBelow(36), indexesBelow(54), GridRegion{8, 18, 35, 27, 53}),
        whenFocused(indexesBelow(44), indexesBelow(62), GridRegion{4, 36, 43, 54, 61}),
        whenFocused(indexesBelow(52), indexesBelow(70), GridRegion{4, 44, 51, 62, 69}),
        whenFocused(indexesBelow(60), indexesBelow(78), GridRegion{4, 52, 59, 70, 77}),
        otherwiseFocused(GridRegion{5, 60, 69, 78, 82})}},
  };
  return table;
}

}  // namespace

std::optional<std::array<std::int16_t, 3>> FrCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(counts(), pageCode);
}

std::int16_t FrCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (SetFirstLastFields(firstLast(), pageCode)) return -1;
  return CantonLayer::ErsteLetzteFelder(pageCode);
}

void FrCantonLayer::MakeGrids(const QString& pageCode) {
  if (SetFocusedGridRegion(focusedTables(), pageCode)) return;
  SetGridRegions(fixedTables(), pageCode);
}

bool FrCantonLayer::NoOriginalForm(const QString& pageCode) { return WithoutOriginalEnclosuresAndFederalSupplements(pageCode); }

}  // namespace canton::fr
