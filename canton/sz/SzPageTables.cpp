// The Schwyz page tables: the value counts of its own pages and of the federal pages whose counts
// it changes, the first and last field of the Schwyz pages, the pages without an original form and
// the table regions of the securities list.
#include "canton/sz/SzCantonLayer.h"

#include "canton/common/FirstLastFields.h"
#include "canton/common/GridRegions.h"
#include "canton/common/PageTable.h"
#include "canton/common/ReaderSteps.h"
#include "federal/FederalPageCounts.h"
#include "forms/Grids.h"

#include <QHash>

namespace canton::sz {
namespace {

using Counts = std::array<std::int16_t, 3>;

// The counts fix the layout of the stored values.
const QHash<QString, Counts>& counts() {
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages(federal::federalPageCounts());
    pages({"AAA"}, {31, 65, 23});
    pages({"AAB"}, {-1, 21, 7});
    pages({"AKA"}, {31, 65, 23});
    pages({"CGA"}, {12, -1, -1});
    pages({"CSA"}, {4, -1, -1});
    pages({"CVA"}, {6, -1, -1});
    pages({"GHA"}, {31, -1, -1});
    pages({"GHB"}, {5, 53, 9});
    pages({"GHC"}, {5, 48, 7});
    pages({"GHD"}, {24, 1, -1});
    pages({"SJA"}, {51, 19, 3});
    pages({"SJB"}, {39, 34, 3});
    pages({"SRA"}, {37, 33, 26});
    pages({"SRB"}, {6, 109, 14});
    pages({"SSA"}, {21, 116, 93});
    pages({"VJA"}, {29, -1, -1});
    pages({"VJB"}, {2, 45, 11});
    pages({"VJC"}, {12, 51, 7});
    pages({"VJD"}, {18, 1, -1});
    pages({"WJA"}, {81, 62, 2});
    pages({"WJB"}, {89, 59, 2});
    return pages.entries();
  }();
  return table;
}

// GHD's paging starts after the field it ends on.
const QHash<QString, FirstLastFields>& firstLast() {
  static const QHash<QString, FirstLastFields> table = [] {
    PageTable<FirstLastFields> pages;
    pages({"GHA"}, {"A008", "A029"});
    pages({"GHB"}, {"N000", "N050"});
    pages({"GHC"}, {"N000", "N039"});
    pages({"GHD"}, {"A019", "A016"});
    pages({"VJA"}, {"A008", "A027"});
    pages({"VJB"}, {"N000", "N045"});
    pages({"VJC"}, {"A000", "N051"});
    pages({"VJD"}, {"A006", "A018"});
    pages({"WJA"}, {"A000", "N062"});
    pages({"WJB"}, {"A000", "N059"});
    pages({"SJA"}, {"A002", "N019"});
    pages({"SJB"}, {"A000", "N032"});
    pages({"AAA", "AKA"}, {"A002", "N065"});
    pages({"AAB"}, {"N000", "N021"});
    pages({"CGA"}, {"A000", "A010"});
    pages({"CVA"}, {"A000", "A006"});
    pages({"CSA"}, {"A000", "A004"});
    pages({"SRA"}, {"A003", "N033"});
    pages({"SRB"}, {"N000", "A002"});
    return pages.entries();
  }();
  return table;
}

// A securities line: three text and three amount cells on page A, four and three on page B,
// each line with its kind cell (page A 60..79, page B 72..89).
const QHash<QString, GridRegion>& regions() {
  static const QHash<QString, GridRegion> table = {{QStringLiteral("WJA"), {20, 0, 59, 0, 59}},
                                                   {QStringLiteral("WJB"), {18, 0, 72, 0, 54}}};
  return table;
}

}  // namespace

std::optional<std::array<std::int16_t, 3>> SzCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(counts(), pageCode);
}

std::int16_t SzCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (SetFirstLastFields(firstLast(), pageCode)) return -1;
  return CantonLayer::ErsteLetzteFelder(pageCode);
}

bool SzCantonLayer::NoOriginalForm(const QString& pageCode) { return IsOneOf(pageCode, {"BBA", "AKA", "VSC", "PGC"}); }

void SzCantonLayer::MakeGrids(const QString& pageCode) {
  const GridRegion* region = SetGridRegions(regions(), pageCode);
  if (!region) return;
  forms::Grids& layout = forms::pageGrids();
  const bool pageA = region == &*regions().constFind(QStringLiteral("WJA"));
  layout.ArtsFirst = pageA ? 60 : 72;
  layout.ArtsLast = pageA ? 79 : 89;
}

}  // namespace canton::sz
