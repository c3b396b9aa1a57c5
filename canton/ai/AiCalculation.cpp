// The Appenzell Innerrhoden calculation dispatcher: the main return for "GH", the federal
// calculation for every other code. A routine's error is shown and the open page is refreshed
// and redrawn all the same. Also the hooks after a save and of a schedule's header.
#include "canton/ai/AiCantonLayer.h"
#include "canton/ai/AiMainReturn.h"

#include "canton/common/CalculationShowingErrors.h"
#include "canton/common/CertificateListUpdate.h"
#include "canton/common/ScheduleHeader.h"
#include "canton/common/SheetInputs.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"

namespace canton::ai {

void AiCantonLayer::KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) {
  gZwischenJahr = core::gProjekt().Zwischen_Jahr;
  calculateShowingErrors([this](const QString& code) { KalkForm(code); }, drawOnlyFields, refresh, noRedraw, formCode);
}

void AiCantonLayer::KalkForm(const QString& formCode) {
  if (formCode == QLatin1String("GH")) KalkHauptformular();
  else core::federalForms().CalcFederalForm(formCode);
}

// The main return on its own arrays; its record, the default place and the two profits are kept
// for the rest of the program (the federal participation form reads the federal one).
void AiCantonLayer::KalkHauptformular() {
  core::ValueStore& store = core::valueStore();
  const AiMainReturnResult result = KalkHauptformularOn(store.mainForm, sheetInputs("GH"));
  store.gUebergabeGH = result.record;
  core::runState().gDefaultPlace = result.place;
  core::runState().gNetProfit = result.federalProfit;
  gGewinnSpalte1 = result.cantonalProfit;
  gGewinnSpalte2 = result.federalProfit;
}

void AiCantonLayer::ParentFormUpdate(const QString& formCode, const QString&) {
  UpdateCertificateList(*this, formCode, QStringLiteral("AB--"));
}

void AiCantonLayer::AufstellungKopfzeile(core::ReportTexts& report) { AufstellungKopfzeileEinzeilig(report); }

}  // namespace canton::ai
