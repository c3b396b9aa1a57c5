// The Lucerne calculation dispatcher: the form routine of each two-letter form code, tested
// in the table's order and compared exactly; every other code goes to the federal calculation.
#include "canton/lu/LuCantonLayer.h"

#include "canton/lu/LuMainReturn.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/ValueStore.h"

#include <utility>

namespace canton::lu {
namespace {

using Routine = void (LuCantonLayer::*)();

const std::pair<const char*, Routine> kRoutines[] = {
    {"GH", &LuCantonLayer::KalkHauptformular},
    {"VJ", &LuCantonLayer::KalkVJ},
    {"KG", &LuCantonLayer::KalkKG},
    {"KL", &LuCantonLayer::KalkKL},
    {"AA", &LuCantonLayer::KalkAA},
    {"AS", &LuCantonLayer::KalkAS},
    {"BL", &LuCantonLayer::KalkBL},
    {"D2", &LuCantonLayer::KalkD2},
    {"DV", &LuCantonLayer::KalkDV},
    {"AB", &LuCantonLayer::KalkAB},
    {"B6", &LuCantonLayer::KalkB6},
    {"BC", &LuCantonLayer::KalkBC},
    {"BV", &LuCantonLayer::KalkBV},
    {"D3", &LuCantonLayer::KalkD3},
    {"B1", &LuCantonLayer::KalkB1},
};

}  // namespace

void LuCantonLayer::KalkForm(const QString& formCode) {
  for (const auto& [code, routine] : kRoutines) {
    if (formCode != QLatin1String(code)) continue;
    (this->*routine)();
    return;
  }
  core::federalForms().CalcFederalForm(formCode);
}

void LuCantonLayer::KalkHauptformular() {
  core::ValueStore& store = core::valueStore();
  const LuMainReturnResult result = KalkHauptformularOn(store.mainForm, currentCalcInputs());
  store.gUebergabeGH = result.record;
  core::runState().gNetProfit = result.profit;
  core::runState().gDefaultPlace = result.place;
}

}  // namespace canton::lu
