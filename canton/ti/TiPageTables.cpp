// The Ticino page tables: the value counts of the canton's pages and of the federal pages whose
// counts it changes, the first and last field of its pages, the table regions of its table pages
// (on WJA, WJB, B2B and DSA the region of the focused field) and the pages that have no pre-printed
// form.
#include "canton/ti/TiCantonLayer.h"

#include "canton/common/FirstLastFields.h"
#include "canton/common/GridRegions.h"
#include "canton/common/PageTable.h"
#include "canton/common/PagesWithoutOriginal.h"
#include "core/TaxForms.h"
#include "federal/FederalPageCounts.h"

#include <QHash>

namespace canton::ti {
namespace {

using Counts = std::array<std::int16_t, 3>;

// The counts fix the layout of the stored values.
const QHash<QString, Counts>& counts() {
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages(federal::federalPageCounts());
    pages({"GHA", "GMA", "VJA"}, {36, -1, -1});
    pages({"GHB"}, {3, 50, 10});
    pages({"GHC"}, {2, 43, 6});
    pages({"GHD"}, {23, 29, 3});
    pages({"GMB"}, {3, 25, 5});
    pages({"GMC"}, {2, 27, 4});
    pages({"GMD"}, {15, 20, 1});
    pages({"VJB"}, {3, 44, 11});
    pages({"VJC"}, {13, 42, 6});
    pages({"VJD"}, {18, 16, 3});
    pages({"COA"}, {45, -1, -1});
    pages({"COB"}, {14, 33, 11});
    pages({"COC"}, {5, 56, 10});
    pages({"COD"}, {22, 19, 5});
    pages({"WJA"}, {40, 74, 2});
    pages({"WJB"}, {44, 61, 1});
    pages({"AMA"}, {11, 64, 29});
    pages({"AMB"}, {8, 40, 8});
    pages({"B2A"}, {14, 68, 5});
    pages({"B2B"}, {72, 17, 1});
    pages({"SAA"}, {55, 64, 24});
    pages({"SAB"}, {11, 106, 36});
    pages({"DSA"}, {50, 22, 1});
    pages({"BLA"}, {51, 22, -1});
    pages({"BLB"}, {0, -1, -1});
    // The federal pages whose counts differ in this build.
    pages({"AWA"}, {11, 17, 6});
    pages({"BUA"}, {10, 17, 6});
    pages({"D2B"}, {15, 3, -1});
    pages({"MAA"}, {18, 11, 2});
    pages({"SKB"}, {51, 20, 3});
    pages({"WKB"}, {42, 85, 2});
    return pages.entries();
  }();
  return table;
}

const QHash<QString, FirstLastFields>& firstLast() {
  static const QHash<QString, FirstLastFields> table = [] {
    PageTable<FirstLastFields> pages;
    pages({"GHA", "GMA", "VJA"}, {"A005", "A035"});
    pages({"GHB"}, {"N000", "N050"});
    pages({"GHC"}, {"N000", "N043"});
    pages({"GHD"}, {"N000", "A023"});
    pages({"GMB"}, {"N000", "N025"});
    pages({"GMC"}, {"N000", "N027"});
    pages({"GMD"}, {"N000", "A015"});
    pages({"VJB"}, {"N000", "N042"});
    pages({"VJC"}, {"A006", "N042"});
    pages({"VJD"}, {"N000", "A016"});
    pages({"COA"}, {"A007", "A045"});
    pages({"COB"}, {"N010", "N033"});
    pages({"COC"}, {"N000", "N049"});
    pages({"COD"}, {"N000", "A021"});
    pages({"WJA"}, {"A001", "A039"});
    pages({"WJB"}, {"A002", "A044"});
    pages({"AMA"}, {"A002", "A006"});
    pages({"AMB"}, {"N000", "A008"});
    pages({"B2A"}, {"A000", "A014"});
    pages({"B2B"}, {"A002", "A072"});
    pages({"SAA"}, {"A006", "N051"});
    pages({"SAB"}, {"N001", "A011"});
    pages({"DSA"}, {"A003", "A050"});
    pages({"BLA"}, {"A000", "A051"});
    pages({"BLB"}, {"A000", "A000"});
    return pages.entries();
  }();
  return table;
}

// The depreciation list holds one region whatever field has the focus.
const QHash<QString, GridRegion>& fixedRegions() {
  static const QHash<QString, GridRegion> table = {{QStringLiteral("AMA"), {5, 7, 11, 0, 64}}};
  return table;
}

// The pages whose region follows the focused field, each row tested from the top.
const FocusedRegionTable& focusedRegions() {
  static const FocusedRegionTable table = {
      {QStringLiteral("WJA"),
       {whenFocused(indexesBelow(9), indexesBelow(16), GridRegion{4, 1, 8, 0, 15}),
        whenFocused(indexesBelow(18), indexesBelow(32), GridRegion{4, 9, 16, 16, 31}),
        otherwiseFocused(GridRegion{10, 17, 36, 32, 71})}},
      {QStringLiteral("WJB"),
       {whenFocused(indexesBelow(12), indexesBelow(15), GridRegion{5, 2, 11, 0, 14}),
        whenFocused(indexesBelow(22), indexesBelow(30), GridRegion{5, 12, 21, 15, 29}),
        whenFocused(indexesBelow(32), indexesBelow(45), GridRegion{5, 22, 31, 30, 44}),
        otherwiseFocused(GridRegion{5, 32, 41, 45, 59})}},
      {QStringLiteral("B2B"),
       {whenFocused({6, 21}, {2, 5}, GridRegion{4, 6, 21, 2, 5}),
        whenFocused({6, 69}, indexesFrom(2), GridRegion{12, 22, 69, 6, 17}), otherwiseFocused(std::nullopt)}},
      {QStringLiteral("DSA"),
       {whenFocused(indexesBelow(27), indexesBelow(13), GridRegion{13, 2, 27, 0, 12}),
        whenFocused(indexesBelow(47), kNoIndex, GridRegion{10, 28, 47, 13, 22}), otherwiseFocused(std::nullopt)}},
  };
  return table;
}

}  // namespace

std::optional<std::array<std::int16_t, 3>> TiCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(counts(), pageCode);
}

std::int16_t TiCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (SetFirstLastFields(firstLast(), pageCode)) return -1;
  return CantonLayer::ErsteLetzteFelder(pageCode);
}

void TiCantonLayer::MakeGrids(const QString& pageCode) {
  if (SetFocusedGridRegion(focusedRegions(), pageCode)) return;
  const core::TaxForm& open = core::gTaxForm();
  const QString code = pageCode.isEmpty() ? open.Name + open.page : pageCode;
  if (const auto found = fixedRegions().constFind(code); found != fixedRegions().constEnd()) {
    SetGridRegion(*found);
    return;
  }
  SetOpenPageFederalGridRegions();
}

bool TiCantonLayer::NoOriginalForm(const QString& pageCode) {
  return WithoutOriginalEnclosuresNotesAndFederalSupplements(pageCode);
}

}  // namespace canton::ti
