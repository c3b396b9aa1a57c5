// The Basel-Stadt page tables: the value counts and the first and last field of every page and the
// table regions of the list pages, chosen by the field the user is in.
#include "canton/bs/BsCantonLayer.h"
#include "canton/bs/BsPages.h"

#include "canton/common/GridRegions.h"
#include "canton/common/PageTable.h"
#include "core/FederalForms.h"
#include "core/TaxForms.h"
#include "federal/FederalPageCounts.h"
#include "forms/Eingaben.h"
#include "forms/PageCurrentField.h"
#include "forms/PageWindowState.h"

#include <QHash>

#include <limits>
#include <vector>

namespace canton::bs {
namespace {

using Counts = std::array<std::int16_t, 3>;

// The counts fix the layout of the stored values. Four last fields lie beyond their page's
// highest index (WJA, WJB, SJA, SSA): the page window then ends at the page's last field. ANA,
// VFA and FRA keep the hidden values of their link switches, so that a field typed over the
// master data or a computed value stays so after a save.
const QHash<QString, BsPage>& pageTable() {
  static const QHash<QString, BsPage> table = [] {
    PageTable<BsPage> pages;
    pages({"GHA"}, {43, -1, -1, 2, "A007", "A029"});
    pages({"GHB"}, {14, 82, 9, 152, "N000", "N057"});
    pages({"GHC"}, {21, 171, 17, 130, "A000", "N171"});
    pages({"GHD"}, {41, 28, -1, 2, "A000", "A037"});
    pages({"VJA"}, {43, -1, -1, 1, "A006", "A029"});
    pages({"VJB"}, {8, 78, 5, 51, "N000", "N055"});
    pages({"VJC"}, {3, 97, 13, 32, "N000", "N060"});
    pages({"VJD"}, {35, 14, -1, -1, "A000", "A032"});
    pages({"GGA", "GPA"}, {43, -1, -1, 2, "A007", "A029"});
    pages({"GGB"}, {-1, 33, 1, 2, "N000", "N033"});
    pages({"GGC"}, {47, 37, -1, -1, "A000", "N037"});
    pages({"GGD", "GPD"}, {18, -1, -1, -1, "A000", "A018"});
    pages({"GPB"}, {-1, 61, 1, 2, "N000", "N061"});
    pages({"GPC"}, {45, 35, -1, -1, "A000", "N035"});
    pages({"WJA"}, {78, 53, 8, 6, "A007", "N067"});
    pages({"WJB"}, {57, 44, 2, 6, "A000", "A060"});
    pages({"SJA"}, {43, 15, 3, 5, "A007", "N017"});
    pages({"SJB", "SSB"}, {35, 35, 13, 5, "A000", "A029"});
    pages({"AWA"}, {8, 47, 26, 8, "N000", "N039"});
    pages({"AWB"}, {24, 18, 5, 2, "A000", "A022"});
    pages({"GLA"}, {17, 24, 3, 6, "A007", "A015"});
    pages({"GWA"}, {40, 47, 7, 4, "A007", "A039"});
    pages({"HJA"}, {20, 49, 16, 2, "A001", "N049"});
    pages({"HJB"}, {9, 4, 0, 2, "A000", "A008"});
    pages({"WGA"}, {8, 20, 5, 1, "A000", "N020"});
    pages({"ABA"}, {6, -1, -1, 2, "A005", "A005"});
    pages({"ABB"}, {27, 51, 25, 4, "A000", "N045"});
    pages({"ABC"}, {14, 25, 20, 7, "A000", "N025"});
    pages({"ABD"}, {35, 71, 7, 3, "A000", "N071"});
    pages({"AEA", "AVA"}, {71, 70, 5, 28, "A007", "A061"});
    pages({"ANA"}, {24, 15, -1, 3, "A005", "N014"});
    pages({"ANB"}, {25, 19, -1, 3, "A000", "N019"});
    pages({"LQA"}, {20, 40, 3, 5, "A003", "N040"});
    pages({"LQB"}, {60, 19, 3, 4, "A001", "A000"});
    pages({"VVA"}, {66, 52, 4, 5, "A005", "N051"});
    pages({"VVB"}, {87, 59, 3, 7, "A000", "A086"});
    pages({"SSA"}, {43, 15, 3, 5, "A005", "N017"});
    pages({"VFA"}, {8, 47, 26, 8, "A005", "N039"});
    pages({"VAA"}, {38, 29, 2, 2, "A005", "N017"});
    pages({"HVA"}, {14, 27, 3, 20, "A005", "N016"});
    pages({"HSA"}, {39, 47, 7, 20, "A000", "A039"});
    pages({"BLA"}, {27, 11, -1, 14, "A006", "A025"});
    pages({"FRA"}, {22, -1, -1, 1, "A000", "A021"});
    pages({"FRB"}, {0, -1, -1, -1, "A000", "A000"});
    return pages.entries();
  }();
  return table;
}

// The field the user is in: its kind and index.
struct Current {
  bool va = false;
  bool vn = false;
  int index = 0;
};

constexpr int kAny = std::numeric_limits<int>::max();

// One row of a list page's regions: it applies when the current field is a VA field below
// `vaBelow` or a VN field below `vnBelow`, or always; `region` empty: no region applies.
struct RegionRow {
  int vaBelow;
  int vnBelow;
  bool always;
  std::optional<GridRegion> region;

  bool applies(const Current& field) const {
    return always || (field.va && field.index < vaBelow) || (field.vn && field.index < vnBelow);
  }
};

constexpr RegionRow below(int va, int vn, std::optional<GridRegion> region) { return {va, vn, false, region}; }
constexpr RegionRow otherwise(std::optional<GridRegion> region) { return {0, 0, true, region}; }

// The rows of a page are tested top-down; a page whose rows all apply always needs no field.
struct RegionPage {
  bool byField;
  std::vector<RegionRow> rows;
};

const QHash<QString, RegionPage>& regionTable() {
  static const QHash<QString, RegionPage> table = [] {
    const RegionPage sja{true,
                         {below(9, 2, std::nullopt), below(29, 10, GridRegion{4, 9, 28, 2, 9}),
                          otherwise(GridRegion{3, 29, 43, 10, 15})}};
    const RegionPage sjb{true,
                         {below(20, 8, GridRegion{4, 0, 19, 0, 7}), below(27, 15, GridRegion{7, 20, 26, 8, 14}),
                          below(34, kAny, GridRegion{7, 27, 33, 15, 35}), otherwise(std::nullopt)}};
    return QHash<QString, RegionPage>{
        {QStringLiteral("WJA"),
         {true,
          {below(7, 0, std::nullopt), below(39, 24, GridRegion{8, 7, 38, 0, 23}), below(59, 39, GridRegion{5, 39, 58, 24, 38}),
           otherwise(GridRegion{5, 59, 78, 39, 53})}}},
        {QStringLiteral("WJB"), {false, {otherwise(GridRegion{14, 0, 55, 0, 41})}}},
        {QStringLiteral("SJA"), sja},
        {QStringLiteral("SSA"), sja},
        {QStringLiteral("SJB"), sjb},
        {QStringLiteral("SSB"), sjb},
        {QStringLiteral("VVA"), {false, {otherwise(GridRegion{15, 7, 66, 0, 44})}}},
        {QStringLiteral("VVB"), {true, {below(64, 48, GridRegion{16, 0, 63, 0, 47}), otherwise(GridRegion{9, 68, 85, 51, 59})}}},
        {QStringLiteral("WGA"), {false, {otherwise(GridRegion{3, 3, 8, 0, 8})}}},
    };
  }();
  return table;
}

}  // namespace

const BsPage* bsPage(const QString& pageCode) {
  const auto found = pageTable().constFind(pageCode);
  return found == pageTable().constEnd() ? nullptr : &*found;
}

std::optional<std::array<std::int16_t, 3>> BsCantonLayer::AnzahlFelder(const QString& pageCode) {
  if (const BsPage* page = bsPage(pageCode)) return Counts{page->va, page->vn, page->vr};
  return pageEntry(federal::federalPageCounts(), pageCode);
}

std::int16_t BsCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (const BsPage* page = bsPage(pageCode)) {
    forms::PageWindowState& state = forms::pageWindowState();
    state.gFirstField = QLatin1String(page->first);
    state.gLastField = QLatin1String(page->last);
  } else {
    std::int16_t status = 0;
    core::federalForms().ErsteLetzte(pageCode, status);
  }
  return -1;
}

void BsCantonLayer::MakeGrids(const QString& pageCode) {
  const core::TaxForm& open = core::gTaxForm();
  const auto found = regionTable().constFind(pageCode.isEmpty() ? open.Name + open.page : pageCode);
  if (found == regionTable().constEnd()) {
    SetOpenPageFederalGridRegions();
    return;
  }
  const forms::Eingaben* field = forms::currentField();
  if (found->byField && field == nullptr) {
    SetGridRegion(std::nullopt);
    return;
  }
  Current current;
  if (field != nullptr) current = {field->Name == QLatin1String("VA"), field->Name == QLatin1String("VN"), field->Index};
  for (const RegionRow& row : found->rows) {
    if (!row.applies(current)) continue;
    SetGridRegion(row.region);
    return;
  }
}

// The notes and enclosures have no pre-printed form of their own.
bool BsCantonLayer::NoOriginalForm(const QString& pageCode) {
  return pageCode == QLatin1String("NOA") || pageCode == QLatin1String("BBA");
}

}  // namespace canton::bs
