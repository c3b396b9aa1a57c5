// The Jura calculation dispatcher: the form routine of each Jura form code, the main return's
// for "GH", and the federal calculation for every other code. A routine's error is shown and
// the open page refreshed and redrawn, also when the caller asked for no redraw.
#include "canton/ju/JuCantonLayer.h"
#include "canton/ju/JuDeclarations.h"
#include "canton/ju/JuForms.h"
#include "canton/ju/JuMainReturn.h"

#include "canton/common/CalculationShowingErrors.h"
#include "canton/common/SheetInputs.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <utility>

namespace canton::ju {
namespace {

using Routine = void (JuCantonLayer::*)();

// In the order the codes are matched.
constexpr std::pair<const char*, Routine> kRoutines[] = {
    {"GH", &JuCantonLayer::KalkHauptformular}, {"GC", &JuCantonLayer::KalkGC}, {"GA", &JuCantonLayer::KalkGA},
    {"HJ", &JuCantonLayer::KalkHJ},            {"F6", &JuCantonLayer::KalkF6}, {"CA", &JuCantonLayer::KalkCA},
    {"IN", &JuCantonLayer::KalkIN},            {"AC", &JuCantonLayer::KalkAC}, {"DD", &JuCantonLayer::KalkDD},
    {"BR", &JuCantonLayer::KalkBR},            {"FN", &JuCantonLayer::KalkFN}, {"PA", &JuCantonLayer::KalkPA},
    {"P2", &JuCantonLayer::KalkP2},            {"RR", &JuCantonLayer::KalkRR}, {"RL", &JuCantonLayer::KalkRL},
    {"LR", &JuCantonLayer::KalkLR},            {"AA", &JuCantonLayer::KalkAA}, {"AB", &JuCantonLayer::KalkAB},
};

core::ValueArrays& pages() { return core::valueStore().pages; }

}  // namespace

void JuCantonLayer::KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) {
  calculateShowingErrors([this](const QString& code) { KalkForm(code); }, drawOnlyFields, refresh, noRedraw, formCode);
}

void JuCantonLayer::KalkForm(const QString& formCode) {
  for (const auto& [code, routine] : kRoutines) {
    if (formCode != QLatin1String(code)) continue;
    (this->*routine)();
    return;
  }
  core::federalForms().CalcFederalForm(formCode);
}

// The main return on its own arrays; its record, the default place and the two profits are kept
// for the rest of the program.
void JuCantonLayer::KalkHauptformular() {
  core::ValueStore& store = core::valueStore();
  const JuMainReturnResult result = KalkHauptformularOn(store.mainForm, sheetInputs("GH"));
  store.gUebergabeGH = result.record;
  core::runState().gDefaultPlace = result.place;
  core::runState().gNetProfit = result.profit;
  gSecondProfit = result.secondProfit;
}

void JuCantonLayer::KalkGC() { core::runState().gDefaultPlace = KalkGCOn(pages(), sheetInputs("GC")); }
void JuCantonLayer::KalkGA() { core::runState().gDefaultPlace = KalkGAOn(pages(), sheetInputs("GA")); }
void JuCantonLayer::KalkHJ() { KalkHJOn(pages(), sheetInputs("HJ")); }
void JuCantonLayer::KalkF6() { KalkF6On(pages(), sheetInputs("F6")); }
void JuCantonLayer::KalkCA() { KalkCAOn(pages(), sheetInputs("CA")); }
void JuCantonLayer::KalkIN() { KalkINOn(pages(), sheetInputs("IN")); }
void JuCantonLayer::KalkAC() { KalkACOn(pages(), sheetInputs("AC")); }
void JuCantonLayer::KalkDD() { KalkDDOn(pages(), sheetInputs("DD")); }
void JuCantonLayer::KalkBR() { KalkBROn(pages(), sheetInputs("BR")); }
void JuCantonLayer::KalkFN() { KalkFNOn(pages(), sheetInputs("FN")); }
void JuCantonLayer::KalkPA() { KalkPAOn(pages(), sheetInputs("PA")); }
void JuCantonLayer::KalkP2() { KalkP2On(pages(), sheetInputs("P2")); }
void JuCantonLayer::KalkRR() { KalkRROn(pages(), sheetInputs("RR")); }
void JuCantonLayer::KalkRL() { KalkRLOn(pages(), sheetInputs("RL")); }
void JuCantonLayer::KalkLR() { KalkLROn(pages(), sheetInputs("LR")); }
void JuCantonLayer::KalkAA() { KalkAAOn(pages(), sheetInputs("AA")); }
void JuCantonLayer::KalkAB() { KalkABOn(pages(), sheetInputs("AB")); }

}  // namespace canton::ju
