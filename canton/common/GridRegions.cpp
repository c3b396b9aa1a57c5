#include "canton/common/GridRegions.h"

#include "canton/common/CantonServicesImpl.h"
#include "core/FederalForms.h"
#include "core/TaxForms.h"
#include "forms/Grids.h"

namespace canton {

const GridRegion* SetGridRegions(const QHash<QString, GridRegion>& table, const QString& pageCode) {
  const core::TaxForm& open = core::gTaxForm();
  const QString code = pageCode.isEmpty() ? open.Name + open.page : pageCode;
  NewGrids();
  forms::Grids& grids = forms::pageGrids();
  grids.VDsFirst = grids.VDsLast = -1;
  grids.ArtsFirst = grids.ArtsLast = -1;
  const auto found = table.constFind(code);
  if (found == table.constEnd()) {
    core::federalForms().SetFederalGridRegions(code);
    return nullptr;
  }
  grids.NoOfLines = found->lines;
  grids.VAsFirst = found->vaFirst;
  grids.VAsLast = found->vaLast;
  grids.VNsFirst = found->vnFirst;
  grids.VNsLast = found->vnLast;
  return &*found;
}

}  // namespace canton
