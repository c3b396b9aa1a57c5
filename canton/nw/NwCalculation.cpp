// The Nidwalden calculation dispatcher: the main return "GH", form 6K, the association and
// corporation returns and both division accounts; every other code goes to the federal
// calculation. A routine's error is shown and the open page is refreshed all the same.
#include "canton/nw/NwCantonLayer.h"

#include "canton/common/CalculationShowingErrors.h"
#include "canton/common/SheetInputs.h"
#include "canton/nw/NwMainReturn.h"
#include "canton/nw/NwSheets.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/ValueStore.h"

namespace canton::nw {
namespace {

using Routine = void (NwCantonLayer::*)();

struct Route {
  const char* formCode;
  Routine routine;
};

// The codes are distinct, so their order does not affect the result. A form left out here is not
// reported: KalkForm passes its code to the federal calculation.
constexpr Route kRoutes[] = {
    {"GH", &NwCantonLayer::KalkHauptformular}, {"WJ", &NwCantonLayer::KalkFormWJ}, {"VJ", &NwCantonLayer::KalkFormVJ},
    {"KJ", &NwCantonLayer::KalkFormKJ},        {"SR", &NwCantonLayer::KalkFormSR}, {"LX", &NwCantonLayer::KalkFormLX},
};

// Returned by reference, so the form routines work on the store's own arrays and their results
// stay there.
core::ValueArrays& open() { return core::valueStore().pages; }

}  // namespace

SheetInputs NwCantonLayer::sheetInputs(const QString& formCode) { return canton::sheetInputs(formCode.toLatin1().constData()); }

void NwCantonLayer::KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) {
  calculateShowingErrors([this](const QString& code) { KalkForm(code); }, drawOnlyFields, refresh, noRedraw, formCode);
}

// Compares the whole code, case included: "VJ" passes two entries, runs KalkFormVJ and returns
// before the federal call, while "vj" or an empty code matches no entry and reaches it.
void NwCantonLayer::KalkForm(const QString& formCode) {
  for (const auto& [code, routine] : kRoutes) {
    if (formCode != QLatin1String(code)) continue;
    (this->*routine)();
    return;
  }
  core::federalForms().CalcFederalForm(formCode);
}

// Works on the main return's own arrays, not on the general ones. The results are published only
// after the routine has returned, so an exception from it leaves the record, profits and default
// place of the previous calculation standing. The federal profit goes to two places, the right
// column and gNetProfit.
void NwCantonLayer::KalkHauptformular() {
  core::ValueStore& store = core::valueStore();
  const NwMainReturnResult result = KalkHauptformularOn(store.mainForm, sheetInputs(QStringLiteral("GH")));
  store.gUebergabeGH = result.record;
  gGewinnSpalte1 = result.stateProfit;
  gGewinnSpalte2 = result.federalProfit;
  core::runState().gNetProfit = result.federalProfit;
  core::runState().gDefaultPlace = result.place;
}

void NwCantonLayer::KalkFormWJ() { KalkFormWJOn(open(), sheetInputs(QStringLiteral("WJ"))); }

// The default place is replaced on each successful run, even by an empty text; forms WJ, SR and LX
// leave it as it is.
void NwCantonLayer::KalkFormVJ() { core::runState().gDefaultPlace = KalkFormVJOn(open(), sheetInputs(QStringLiteral("VJ"))); }

void NwCantonLayer::KalkFormKJ() { core::runState().gDefaultPlace = KalkFormKJOn(open(), sheetInputs(QStringLiteral("KJ"))); }

void NwCantonLayer::KalkFormSR() { KalkFormSROn(open(), sheetInputs(QStringLiteral("SR"))); }

void NwCantonLayer::KalkFormLX() { KalkFormLXOn(open(), sheetInputs(QStringLiteral("LX"))); }

}  // namespace canton::nw
