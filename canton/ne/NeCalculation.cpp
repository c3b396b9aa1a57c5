// The Neuchâtel calculation dispatcher: the main return for "GH", the supplementary information,
// the hidden equity and the association return for "AR", "CP" and "VJ", the federal calculation
// for every other code. A routine's error is shown and the open page refreshed and redrawn.
#include "canton/ne/NeCantonLayer.h"
#include "canton/ne/NeForms.h"

#include "canton/common/CalculationShowingErrors.h"
#include "canton/common/SheetInputs.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"

namespace canton::ne {

void NeCantonLayer::KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) {
  calculateShowingErrors([this](const QString& code) { KalkForm(code); }, drawOnlyFields, refresh, noRedraw, formCode);
}

void NeCantonLayer::KalkForm(const QString& formCode) {
  gZwischenJahr = core::gProjekt().Zwischen_Jahr;
  if (formCode == QLatin1String("GH")) KalkHauptformular();
  else if (formCode == QLatin1String("AR")) KalkFormAROn(core::valueStore().pages, sheetInputs("AR"));
  else if (formCode == QLatin1String("CP")) KalkFormCPOn(core::valueStore().pages, sheetInputs("CP"));
  else if (formCode == QLatin1String("VJ"))
    core::runState().gDefaultPlace = KalkFormVJOn(core::valueStore().pages, sheetInputs("VJ"));
  else core::federalForms().CalcFederalForm(formCode);
}

// The record, the default place and the federal column's profit, the base of the participation
// form's quota, are kept only when the return computed.
void NeCantonLayer::KalkHauptformular() {
  core::ValueStore& store = core::valueStore();
  const NeMainReturnResult result = KalkHauptformularOn(store.mainForm, sheetInputs("GH"));
  store.gUebergabeGH = result.record;
  core::runState().gDefaultPlace = result.place;
  core::runState().gNetProfit = result.secondProfit;
}

double NeCantonLayer::SteuersatzVereinNE(core::Currency satzbestimmenderGewinn) {
  return SteuersatzVerein(satzbestimmenderGewinn, core::gProjekt().Year());
}

}  // namespace canton::ne
