// The Valais calculation dispatcher: the main return for "GH", the association return for "VJ",
// form A1 for "AA", the allocation sheets for "IS" and "SA" and the federal calculation for
// every other code.
#include "canton/vs/VsCantonLayer.h"
#include "canton/vs/VsForms.h"
#include "canton/vs/VsMainReturn.h"

#include "canton/common/SheetInputs.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/ValueStore.h"

namespace canton::vs {

void VsCantonLayer::KalkForm(const QString& formCode) {
  core::ValueArrays& pages = core::valueStore().pages;
  if (formCode == QLatin1String("GH")) {
    KalkHauptformular();
  } else if (formCode == QLatin1String("VJ")) {
    // The place of the association return is the default place also when its amounts fail.
    core::runState().gDefaultPlace = pages.VA(kD, 13);
    KalkFormVJOn(pages, sheetInputs("VJ"));
  } else if (formCode == QLatin1String("AA")) {
    KalkFormAAOn(pages, sheetInputs("AA"));
  } else if (formCode == QLatin1String("IS") || formCode == QLatin1String("SA")) {
    KalkAllocationOn(pages, sheetInputs(formCode == QLatin1String("IS") ? "IS" : "SA"));
  } else {
    core::federalForms().CalcFederalForm(formCode);
  }
}

// The main return on its own arrays; its record, the default place and the federal profit are
// kept for the rest of the program.
void VsCantonLayer::KalkHauptformular() {
  core::ValueStore& store = core::valueStore();
  const VsMainReturnResult result = KalkHauptformularOn(store.mainForm, sheetInputs("GH"));
  store.gUebergabeGH = result.record;
  core::runState().gDefaultPlace = result.place;
  core::runState().gNetProfit = result.federalProfit;
}

}  // namespace canton::vs
