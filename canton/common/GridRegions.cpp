#include "canton/common/GridRegions.h"

#include "canton/common/CantonServicesImpl.h"
#include "core/FederalForms.h"
#include "core/TaxForms.h"
#include "forms/Grids.h"

namespace canton {
namespace {

// A new table layout with no hidden or kind values.
forms::Grids& freshGrids() {
  NewGrids();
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
  return &*found;
}

void SetGridRegion(const std::optional<GridRegion>& region) {
  forms::Grids& grids = freshGrids();
  if (region) apply(grids, *region);
}

void SetOpenPageFederalGridRegions() {
  freshGrids();
  core::federalForms().SetFederalGridRegions(openPageCode());
}

}  // namespace canton
