/*
 * Sets the shared table layout of the page window, either from a canton's region or through the
 * federal forms. Each setter starts from a fresh layout, so nothing of the previous page's runs
 * carries over. The focused variant also depends on which field currently has the focus.
 */
#include "canton/common/GridRegions.h"

#include "canton/common/CantonServicesImpl.h"
#include "core/FederalForms.h"
#include "core/TaxForms.h"
#include "forms/Eingaben.h"
#include "forms/Grids.h"
#include "forms/PageCurrentField.h"

#include <algorithm>

namespace canton {
namespace {

// A new table layout with no hidden or kind values.
forms::Grids& freshGrids() {
  NewGrids();
  // Fetched only after NewGrids, so that the reference is to the new layout.
  forms::Grids& grids = forms::pageGrids();
  grids.VDsFirst = grids.VDsLast = -1;
  grids.ArtsFirst = grids.ArtsLast = -1;
  return grids;
}

void apply(forms::Grids& grids, const GridRegion& region) {
  grids.NoOfLines = region.lines;
  grids.VAsFirst = region.vaFirst;
  grids.VAsLast = region.vaLast;
  grids.VNsFirst = region.vnFirst;
  grids.VNsLast = region.vnLast;
}

QString openPageCode() {
  const core::TaxForm& open = core::gTaxForm();
  return open.Name + open.page;
}

}  // namespace

const GridRegion* SetGridRegions(const QHash<QString, GridRegion>& table, const QString& pageCode) {
  const QString code = pageCode.isEmpty() ? openPageCode() : pageCode;
  forms::Grids& grids = freshGrids();
  const auto found = table.constFind(code);
  if (found == table.constEnd()) {
    core::federalForms().SetFederalGridRegions(code);
    return nullptr;
  }
  apply(grids, *found);
  // Points into the caller's table, so it is valid only while that table lives unchanged.
  return &*found;
}

void SetGridRegion(const std::optional<GridRegion>& region) {
  forms::Grids& grids = freshGrids();
  if (region) apply(grids, *region);
}

bool SetFocusedGridRegion(const FocusedRegionTable& table, const QString& pageCode) {
  const QString code = pageCode.isEmpty() ? openPageCode() : pageCode;
  const auto page = std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == code; });
  // Tested before freshGrids, which would already have replaced the layout.
  if (page == table.end()) return false;
  forms::Grids& grids = freshGrids();
  const forms::Eingaben* field = forms::currentField();
  if (field == nullptr) return true;
  const bool text = field->Name == QLatin1String("VA");
  const bool numeric = field->Name == QLatin1String("VN");
  for (const FocusedRegion& row : page->second) {
    // A field that is neither VA nor VN can match only an "otherwise" row. Since the first match
    // ends the search, rows placed after such a row are never reached.
    const bool matches = row.otherwise || (text && row.va.holds(field->Index)) || (numeric && row.vn.holds(field->Index));
    if (!matches) continue;
    if (row.region) apply(grids, *row.region);
    return true;
  }
  return true;
}

void SetOpenPageFederalGridRegions() {
  freshGrids();
  core::federalForms().SetFederalGridRegions(openPageCode());
}

}  // namespace canton
