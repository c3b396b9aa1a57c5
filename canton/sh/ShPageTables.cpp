// The Schaffhausen page tables: the value counts of its own pages and of the federal pages whose
// counts it changes, the first and last field of the pages, the line grids of the list pages and
// the pages that have no pre-printed form.
#include "canton/sh/ShCantonLayer.h"

#include "canton/common/FirstLastFields.h"
#include "canton/common/GridRegions.h"
#include "canton/common/PageTable.h"
#include "canton/common/PagesWithoutOriginal.h"
#include "core/TaxForms.h"
#include "federal/FederalPageCounts.h"
#include "forms/Grids.h"

#include <QHash>

namespace canton::sh {
namespace {

using Counts = std::array<std::int16_t, 3>;

// The counts fix the layout of the stored values.
const QHash<QString, Counts>& counts() {
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages(federal::federalPageCounts());
    pages({"GHA"}, {51, -1, -1});
    pages({"GHB"}, {20, 65, 11});
    pages({"GHC"}, {13, 58, 8});
    pages({"GHD"}, {40, 24, 3});
    pages({"VJA"}, {43, -1, -1});
    pages({"VJB"}, {5, 21, 4});
    pages({"VJC"}, {1, 22, 7});
    pages({"VJD"}, {28, 21, 3});
    pages({"AAA"}, {32, 31, 31});
    pages({"ARA"}, {46, 31, 15});
    pages({"MVA"}, {13, 44, -1});
    pages({"SSA"}, {14, 110, 87});
    pages({"WJA"}, {51, 91, 2});
    pages({"SJA"}, {63, 19, 1});
    pages({"SJB"}, {63, 20, 1});
    pages({"ABA"}, {93, 101, -1});
    pages({"ABB"}, {3, 60, 24});
    pages({"BLB", "KBB"}, {0, -1, -1});
    pages({"KBA"}, {14, 39, 8});
    pages({"BCA"}, {17, 5, -1});
    pages({"BLA"}, {40, 14, -1});
    return pages.entries();
  }();
  return table;
}

// The first and last field of the input order; ARA's last field comes before its first.
const QHash<QString, FirstLastFields>& firstLast() {
  static const QHash<QString, FirstLastFields> table = [] {
    PageTable<FirstLastFields> pages;
    pages({"GHA"}, {"A005", "A033"});
    pages({"GHB"}, {"N000", "N051"});
    pages({"GHC"}, {"N000", "N054"});
    pages({"GHD"}, {"N000", "A014"});
    pages({"SSA"}, {"N000", "A014"});
    pages({"AAA"}, {"A008", "A030"});
    pages({"ARA"}, {"A008", "A006"});
    pages({"MVA"}, {"A004", "N041"});
    pages({"ABA"}, {"A003", "A092"});
    pages({"ABB"}, {"N000", "N060"});
    pages({"VJB"}, {"N000", "N017"});
    pages({"VJD"}, {"N000", "A018"});
    pages({"BLA"}, {"A000", "A036"});
    pages({"BLB", "KBB"}, {"A000", "A000"});
    pages({"KBA"}, {"A005", "N039"});
    pages({"SJA"}, {"A000", "N019"});
    pages({"SJB"}, {"A000", "N020"});
    pages({"WJA"}, {"A000", "N091"});
    pages({"BCA"}, {"A015", "A017"});
    pages({"VJA"}, {"A006", "A023"});
    pages({"VJC"}, {"N004", "N022"});
    return pages.entries();
  }();
  return table;
}

// The list pages' lines and runs; only AAA names its hidden and kind runs (as none), the
// others keep them at the values of a new layout.
const QHash<QString, GridRegion>& grids() {
  static const QHash<QString, GridRegion> table = {
      {QStringLiteral("WJA"), {22, 0, 43, 0, 91}}, {QStringLiteral("SJA"), {10, 0, 59, 0, 19}},
      {QStringLiteral("SJB"), {10, 0, 59, 0, 19}}, {QStringLiteral("AAA"), {8, 8, 23, 0, 31}},
      {QStringLiteral("ABA"), {10, 3, 92, 0, 99}}, {QStringLiteral("ABB"), {10, -1, -1, 0, 59}},
  };
  return table;
}

}  // namespace

std::optional<std::array<std::int16_t, 3>> ShCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(counts(), pageCode);
}

std::int16_t ShCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (SetFirstLastFields(firstLast(), pageCode)) return -1;
  return CantonLayer::ErsteLetzteFelder(pageCode);
}

void ShCantonLayer::MakeGrids(const QString& pageCode) {
  const GridRegion* region = SetGridRegions(grids(), pageCode);
  if (!region || region == &*grids().constFind(QStringLiteral("AAA"))) return;
  forms::Grids& layout = forms::pageGrids();
  layout.VDsFirst = layout.VDsLast = 0;
  layout.ArtsFirst = layout.ArtsLast = 0;
}

bool ShCantonLayer::NoOriginalForm(const QString& pageCode) { return WithoutOriginalEnclosuresAndFederalSupplements(pageCode); }

}  // namespace canton::sh
