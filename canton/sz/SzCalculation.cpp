// The Schwyz calculation dispatcher: the main return "GH", the association return VJ and the
// sheets AA, AK, SJ, WJ and SR; every other code goes to the federal calculation. A routine's
// error is shown and the open page is refreshed all the same.
#include "canton/sz/SzCantonLayer.h"

#include "canton/common/CalculationShowingErrors.h"
#include "canton/common/HandOverRecord.h"
#include "canton/common/SheetInputs.h"
#include "canton/sz/SzMainReturn.h"
#include "canton/sz/SzSheets.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

namespace canton::sz {
namespace {

using Routine = void (SzCantonLayer::*)();

struct Route {
  const char* formCode;
  Routine routine;
};

constexpr Route kRoutes[] = {
    {"AA", &SzCantonLayer::KalkFormAA}, {"AK", &SzCantonLayer::KalkFormAK}, {"VJ", &SzCantonLayer::KalkFormVJ},
    {"SJ", &SzCantonLayer::KalkFormSJ}, {"WJ", &SzCantonLayer::KalkFormWJ}, {"GH", &SzCantonLayer::KalkHauptformular},
    {"SR", &SzCantonLayer::KalkFormSR},
};

void onOpenSheet(void (*routine)(core::ValueArrays&, const SheetInputs&), const char* formCode) {
  routine(core::valueStore().pages, sheetInputs(formCode));
}

}  // namespace

void SzCantonLayer::KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) {
  // An error of a routine leaves the skip flag as the caller set it.
  calculateShowingErrors([this](const QString& code) { KalkForm(code); }, drawOnlyFields, refresh, noRedraw, formCode,
                         AfterError::KeepNoRedraw);
}

void SzCantonLayer::KalkForm(const QString& formCode) {
  for (const auto& [code, routine] : kRoutes) {
    if (formCode != QLatin1String(code)) continue;
    (this->*routine)();
    return;
  }
  core::federalForms().CalcFederalForm(formCode);
}

void SzCantonLayer::KalkHauptformular() {
  core::ValueStore& store = core::valueStore();
  const SzMainReturnResult result = KalkHauptformularOn(store.mainForm, sheetInputs("GH"));
  store.gUebergabeGH = result.record;
  core::runState().gDefaultPlace = result.place;
  core::runState().gNetProfit = result.profit;
  // The company kind reaches the stored master data only through their own save.
  handover::setMasterValue(QStringLiteral("Mitarbeit"), result.holding);
  handover::setMasterValue(QStringLiteral("MitarbeitVoll"), result.mixed);
}

void SzCantonLayer::KalkFormAA() {
  if (KalkFormAAOn(core::valueStore().pages, sheetInputs("AA"))) core::valueStore().gPageChanged = true;
}

void SzCantonLayer::KalkFormAK() { onOpenSheet(KalkFormAKOn, "AK"); }

void SzCantonLayer::KalkFormVJ() {
  core::runState().gDefaultPlace = KalkFormVJOn(core::valueStore().pages, sheetInputs("VJ"));
}

void SzCantonLayer::KalkFormSJ() { onOpenSheet(KalkFormSJOn, "SJ"); }
// The sheet being calculated is the loaded one (curDBField), also when the save of a follow-up
// sheet brings the first one up to date.
void SzCantonLayer::KalkFormWJ() {
  SheetInputs in = sheetInputs("WJ");
  const QString current = core::gTaxForm().curDBField;
  if (!current.isEmpty()) in.group = current;
  KalkFormWJOn(core::valueStore().pages, in);
}
void SzCantonLayer::KalkFormSR() { onOpenSheet(KalkFormSROn, "SR"); }

}  // namespace canton::sz
