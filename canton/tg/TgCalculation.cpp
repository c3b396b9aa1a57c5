// The Thurgau calculation dispatcher: the main return "GH", the out-of-canton return "GA", the
// sheets HJ, SA, HV, AA, AB, BV and the cost proofs ND and NS (one routine), the federal
// participation form "A2" by the federal participation calculation and every other code by the
// federal calculation. A routine's error is shown and the open page is refreshed and redrawn
// also when the caller asked for no redraw.
#include "canton/tg/TgCantonLayer.h"

#include "canton/common/CalculationShowingErrors.h"
#include "canton/common/SheetInputs.h"
#include "canton/tg/TgMainReturn.h"
#include "canton/tg/TgSheets.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

namespace canton::tg {
namespace {

using Routine = void (TgCantonLayer::*)();

struct Route {
  const char* formCode;
  Routine routine;
};

constexpr Route kRoutes[] = {
    {"GH", &TgCantonLayer::KalkHauptformular}, {"GA", &TgCantonLayer::KalkFormGA}, {"HJ", &TgCantonLayer::KalkFormHJ},
    {"SA", &TgCantonLayer::KalkFormSA},        {"HV", &TgCantonLayer::KalkFormHV}, {"AA", &TgCantonLayer::KalkFormAA},
    {"AB", &TgCantonLayer::KalkFormAB},        {"BV", &TgCantonLayer::KalkFormBV}, {"ND", &TgCantonLayer::KalkFormND},
    {"NS", &TgCantonLayer::KalkFormND},
};

// The shared values a return's calculation sets: the federal profit base is the one the
// federal participation form reads.
void keep(const TgReturnResult& result, QString& profit) {
  core::runState().gDefaultPlace = result.place;
  core::runState().gNetProfit = result.federalProfit;
  profit = result.profit;
}

void onOpenSheet(void (*routine)(core::ValueArrays&, const SheetInputs&), const char* formCode) {
  routine(core::valueStore().pages, sheetInputs(formCode));
}

}  // namespace

void TgCantonLayer::KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) {
  calculateShowingErrors([this](const QString& code) { KalkForm(code); }, drawOnlyFields, refresh, noRedraw, formCode);
}

void TgCantonLayer::KalkForm(const QString& formCode) {
  for (const auto& [code, routine] : kRoutes) {
    if (formCode != QLatin1String(code)) continue;
    (this->*routine)();
    return;
  }
  // The federal participation form computes as the federal participation calculation.
  if (formCode == QLatin1String("A2")) core::federalForms().CalcFederalForm(QStringLiteral("AB"));
  else core::federalForms().CalcFederalForm(formCode);
}

void TgCantonLayer::KalkHauptformular() {
  core::ValueStore& store = core::valueStore();
  const TgReturnResult result = KalkHauptformularOn(store.mainForm, sheetInputs("GH"));
  store.gUebergabeGH = result.record;
  keep(result, gNettogewinn_);
}

void TgCantonLayer::KalkFormGA() { keep(KalkFormGAOn(core::valueStore().pages, sheetInputs("GA")), gNettogewinn_); }
void TgCantonLayer::KalkFormHJ() { onOpenSheet(KalkFormHJOn, "HJ"); }
void TgCantonLayer::KalkFormSA() { onOpenSheet(KalkFormSAOn, "SA"); }
void TgCantonLayer::KalkFormHV() { onOpenSheet(KalkFormHVOn, "HV"); }
void TgCantonLayer::KalkFormAA() { onOpenSheet(KalkFormAAOn, "AA"); }
void TgCantonLayer::KalkFormBV() { onOpenSheet(KalkFormBVOn, "BV"); }
// One routine for both cost proofs; the open form names its fields in messages.
void TgCantonLayer::KalkFormND() {
  onOpenSheet(KalkFormNDOn, core::gTaxForm().Name == QLatin1String("NS") ? "NS" : "ND");
}

void TgCantonLayer::KalkFormAB() {
  KalkFormABOn(core::valueStore().pages, sheetInputs("AB"), core::gProjekt().Ausser, gNettogewinn_);
}

}  // namespace canton::tg
