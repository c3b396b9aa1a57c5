// The Nidwalden page tables: the value counts of its own pages and of the federal pages whose
// counts it changes, the first and last field of the Nidwalden pages, the pages without an original
// form and the table of the securities list.
#include "canton/nw/NwCantonLayer.h"

#include "canton/common/FirstLastFields.h"
#include "canton/common/GridRegions.h"
#include "canton/common/PageTable.h"
#include "canton/common/PagesWithoutOriginal.h"
#include "federal/FederalPageCounts.h"

#include <QHash>

namespace canton::nw {
namespace {

using Counts = std::array<std::int16_t, 3>;

// The counts fix the layout of the stored values.
const QHash<QString, Counts>& counts() {
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages(federal::federalPageCounts());
    pages({"GHA"}, {28, -1, -1});
    pages({"GHB"}, {9, 41, 9});
    pages({"GHC"}, {8, 41, 3});
    pages({"GHD"}, {15, 15, 3});
    pages({"KJA"}, {24, -1, -1});
    pages({"KJB"}, {11, 33, 8});
    pages({"KJC"}, {20, 25, 2});
    pages({"KJD"}, {47, 43, 3});
    pages({"LXA"}, {9, 41, 12});
    pages({"SRA"}, {9, 83, 17});
    pages({"VJA"}, {26, -1, -1});
    pages({"VJB"}, {7, 39, 9});
    pages({"VJC"}, {9, 16, 2});
    pages({"VJD"}, {56, 56, 4});
    pages({"WJA"}, {72, 71, 2});
    pages({"WJB"}, {59, 49, 1});
    pages({"WJC"}, {36, 72, 8});
    pages({"WJD"}, {53, 132, 2});
    return pages.entries();
  }();
  return table;
}

// GHD's paging starts after the field it ends on.
const QHash<QString, FirstLastFields>& firstLast() {
  static const QHash<QString, FirstLastFields> table = [] {
    PageTable<FirstLastFields> pages;
    pages({"GHA"}, {"A007", "A028"});
    pages({"GHB"}, {"N016", "N035"});
    pages({"GHC"}, {"N000", "N024"});
    pages({"GHD"}, {"N008", "A009"});
    pages({"KJA"}, {"A007", "A024"});
    pages({"KJB"}, {"N000", "N033"});
    pages({"KJC"}, {"A000", "N023"});
    pages({"KJD"}, {"A000", "A047"});
    pages({"VJA"}, {"A007", "A026"});
    pages({"VJB"}, {"N000", "N039"});
    pages({"VJC"}, {"N000", "N016"});
    pages({"VJD"}, {"A000", "A056"});
    pages({"WJA"}, {"A000", "N071"});
    pages({"WJB"}, {"A000", "N049"});
    pages({"WJC"}, {"A000", "N072"});
    pages({"WJD"}, {"A000", "A045"});
    pages({"SRA"}, {"A000", "A006"});
    pages({"LXA"}, {"A000", "A009"});
    return pages.entries();
  }();
  return table;
}

// The securities list: 22 lines of three text and three amount cells; the other pages of
// form 6K have no table.
const QHash<QString, GridRegion>& regions() {
  static const QHash<QString, GridRegion> table = {{QStringLiteral("WJA"), {22, 0, 65, 0, 65}},
                                                   {QStringLiteral("WJB"), {0, -1, -1, -1, -1}},
                                                   {QStringLiteral("WJC"), {0, -1, -1, -1, -1}},
                                                   {QStringLiteral("WJD"), {0, -1, -1, -1, -1}}};
  return table;
}

}  // namespace

std::optional<std::array<std::int16_t, 3>> NwCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(counts(), pageCode);
}

std::int16_t NwCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (SetFirstLastFields(firstLast(), pageCode)) return -1;
  return CantonLayer::ErsteLetzteFelder(pageCode);
}

bool NwCantonLayer::NoOriginalForm(const QString& pageCode) {
  return WithoutOriginalEnclosuresAndFederalSupplements(pageCode);
}

void NwCantonLayer::MakeGrids(const QString& pageCode) { SetGridRegions(regions(), pageCode); }

}  // namespace canton::nw
