// The Zurich page tables: the value counts of its own pages and of the federal pages whose counts
// it changes, the first and last field of the Zurich pages and the line grids of the three list
// pages.
#include "canton/zh/ZhCantonLayer.h"

#include "canton/common/FirstLastFields.h"
#include "canton/common/GridRegions.h"
#include "canton/common/PageTable.h"
#include "core/TaxForms.h"
#include "federal/FederalPageCounts.h"

#include <QHash>

namespace canton::zh {
namespace {

using Counts = std::array<std::int16_t, 3>;

// The counts fix the layout of the stored values.
const QHash<QString, Counts>& counts() {
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages(federal::federalPageCounts());
    pages({"AEA"}, {9, 10, 10});
    pages({"AIA"}, {26, 31, 31});
    pages({"AIB"}, {36, 23, 3});
    pages({"BEA"}, {29, 64, 13});
    pages({"BJA"}, {19, -1, -1});
    pages({"BJB"}, {4, 9, 1});
    pages({"D2A"}, {29, 5, -1});
    pages({"D2B"}, {255, 178, 2});
    pages({"D2C"}, {232, 173, 2});
    pages({"D2D", "D3D"}, {28, -1, -1});
    pages({"D3A"}, {30, 3, -1});
    pages({"D3B"}, {165, 82, 2});
    pages({"D3C"}, {94, 104, 2});
    pages({"DAA"}, {207, 129, -1});
    pages({"DXA"}, {155, 77, -1});
    pages({"EAA"}, {39, -1, -1});
    pages({"EAB"}, {9, 99, 20});
    pages({"EJA"}, {11, 32, 16});
    pages({"FRA"}, {11, -1, -1});
    pages({"GHA"}, {46, -1, -1});
    pages({"GHB"}, {5, 53, 7});
    pages({"GHC"}, {13, 56, 6});
    pages({"GHD"}, {25, 5, -1});
    pages({"HJA"}, {158, 50, -1});
    pages({"NAA"}, {11, 85, 4});
    pages({"SAA"}, {41, 9, -1});
    pages({"SAB"}, {6, 67, 22});
    pages({"SAC"}, {5, 51, -1});
    pages({"SAD"}, {-1, 15, -1});
    pages({"SLA"}, {8, 67, 22});
    pages({"SLB"}, {4, 38, -1});
    pages({"VJA"}, {52, -1, -1});
    pages({"VJB"}, {2, 53, 6});
    pages({"VJC"}, {8, 47, 3});
    pages({"VJD"}, {25, 20, -1});
    pages({"VVA"}, {17, -1, -1});
    return pages.entries();
  }();
  return table;
}

// The first and last field of the input order; GHD's last field comes before its first.
const QHash<QString, FirstLastFields>& firstLast() {
  static const QHash<QString, FirstLastFields> table = [] {
    PageTable<FirstLastFields> pages;
    pages({"GHA"}, {"A002", "A039"});
    pages({"GHB"}, {"N021", "N042"});
    pages({"GHC"}, {"N000", "N045"});
    pages({"GHD"}, {"A021", "A020"});
    pages({"VJA"}, {"A000", "A041"});
    pages({"VJB"}, {"N000", "N051"});
    pages({"VJC"}, {"A000", "N047"});
    pages({"VJD"}, {"A000", "A025"});
    pages({"D2A"}, {"A012", "A029"});
    pages({"D2B"}, {"N000", "A155"});
    pages({"D2C"}, {"A204", "A230"});
    pages({"D2D", "D3C"}, {"A000", "A028"});
    pages({"DAA", "DXA", "D3D"}, {"A000", "A000"});
    pages({"AIA"}, {"A008", "N031"});
    pages({"AIB"}, {"A008", "A033"});
    pages({"HJA"}, {"A000", "A141"});
    pages({"EAA"}, {"A003", "A033"});
    pages({"VVA"}, {"A009", "A016"});
    pages({"EAB"}, {"N000", "A001"});
    pages({"SAA"}, {"A009", "N009"});
    pages({"SAB"}, {"A000", "N062"});
    pages({"SAC"}, {"N000", "N048"});
    pages({"SAD"}, {"N000", "N015"});
    pages({"SLA"}, {"A006", "N059"});
    pages({"SLB"}, {"N000", "N034"});
    pages({"AEA"}, {"N000", "A005"});
    pages({"BJA"}, {"A002", "A019"});
    pages({"BJB"}, {"A000", "A004"});
    pages({"NAA"}, {"A004", "A011"});
    pages({"BEA"}, {"A000", "A029"});
    pages({"EJA"}, {"N000", "A011"});
    pages({"FRA"}, {"A007", "A011"});
    pages({"D3A"}, {"A006", "A028"});
    pages({"D3B"}, {"A001", "A099"});
    return pages.entries();
  }();
  return table;
}

const QHash<QString, GridRegion>& grids() {
  static const QHash<QString, GridRegion> table = {
      {QStringLiteral("D2B"), {24, 0, 143, 0, 119}},
      {QStringLiteral("HJA"), {17, 4, 139, 0, 50}},
      {QStringLiteral("D3B"), {24, 0, 95, 0, 71}},
  };
  return table;
}

}  // namespace

std::optional<std::array<std::int16_t, 3>> ZhCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(counts(), pageCode);
}

std::int16_t ZhCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (SetFirstLastFields(firstLast(), pageCode)) return -1;
  return CantonLayer::ErsteLetzteFelder(pageCode);
}

// A page without a grid of its own gets the federal regions of the page shown, whatever code
// was asked for.
void ZhCantonLayer::MakeGrids(const QString& pageCode) {
  const core::TaxForm& open = core::gTaxForm();
  const QString code = pageCode.isEmpty() ? open.Name + open.page : pageCode;
  if (grids().contains(code)) SetGridRegions(grids(), code);
  else SetOpenPageFederalGridRegions();
}

// The notes and enclosures have no pre-printed form of their own.
bool ZhCantonLayer::NoOriginalForm(const QString& pageCode) {
  return pageCode == QLatin1String("NOA") || pageCode == QLatin1String("BBA");
}

}  // namespace canton::zh
