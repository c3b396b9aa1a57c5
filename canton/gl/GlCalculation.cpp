// The Glarus calculation dispatcher: the main return for "GH", the divisional accounts for "SR"
// and the federal calculation for every other code. A routine's error is shown and the open page
// is refreshed and redrawn also when the caller asked for no redraw.
#include "canton/gl/GlCantonLayer.h"
#include "canton/gl/GlMainReturn.h"

#include "canton/common/CalculationShowingErrors.h"
#include "canton/common/SheetInputs.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/ValueStore.h"

namespace canton::gl {

void GlCantonLayer::KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) {
  calculateShowingErrors([this](const QString& code) { KalkForm(code); }, drawOnlyFields, refresh, noRedraw, formCode);
}

void GlCantonLayer::KalkForm(const QString& formCode) {
  if (formCode == QLatin1String("GH")) KalkHauptformular();
  else if (formCode == QLatin1String("SR")) KalkFormSR();
  else core::federalForms().CalcFederalForm(formCode);
}

// The main return on its own arrays; its record and the default place are kept for the rest of
// the program, and its federal taxable profit for the participation form.
void GlCantonLayer::KalkHauptformular() {
  core::ValueStore& store = core::valueStore();
  const GlMainReturnResult result = KalkHauptformularOn(store.mainForm, sheetInputs("GH"));
  store.gUebergabeGH = result.record;
  core::runState().gDefaultPlace = result.place;
  core::runState().gNetProfit = result.federalProfit;
}

void GlCantonLayer::KalkFormSR() { KalkFormSROn(core::valueStore().pages, sheetInputs("SR")); }

}  // namespace canton::gl
