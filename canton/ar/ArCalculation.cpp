// The Appenzell Ausserrhoden calculation dispatcher: the main return for "GH", the benefits
// sheets for "AA", the depreciation statement for "AR" and the federal calculation for every
// other code. A routine's error is shown and the open page is refreshed and redrawn also when
// the caller asked for no redraw.
#include "canton/ar/ArCantonLayer.h"
#include "canton/ar/ArMainReturn.h"

#include "canton/common/CalculationShowingErrors.h"
#include "canton/common/SheetInputs.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/ValueStore.h"

namespace canton::ar {

void ArCantonLayer::KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) {
  calculateShowingErrors([this](const QString& code) { KalkForm(code); }, drawOnlyFields, refresh, noRedraw, formCode);
}

void ArCantonLayer::KalkForm(const QString& formCode) {
  if (formCode == QLatin1String("GH")) KalkHauptformular();
  else if (formCode == QLatin1String("AA")) KalkFormAA();
  else if (formCode == QLatin1String("AR")) KalkFormAR();
  else core::federalForms().CalcFederalForm(formCode);
}

// The main return on its own arrays; its record, the default place and the federal taxable
// profit, the base of the participation form's quota, are kept for the rest of the program.
void ArCantonLayer::KalkHauptformular() {
  core::ValueStore& store = core::valueStore();
  const ArMainReturnResult result = KalkHauptformularOn(store.mainForm, sheetInputs("GH"));
  store.gUebergabeGH = result.record;
  core::runState().gDefaultPlace = result.place;
  core::runState().gNetProfit = result.federalProfit;
}

void ArCantonLayer::KalkFormAA() {
  SerienMenusEnable(false);
  KalkFormAAOn(core::valueStore().pages, sheetInputs("AA"));
}

void ArCantonLayer::KalkFormAR() { KalkFormAROn(core::valueStore().pages, sheetInputs("AR")); }

}  // namespace canton::ar
