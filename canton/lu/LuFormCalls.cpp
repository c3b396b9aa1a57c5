// The dispatcher's routines of the Lucerne forms other than the main return: each runs on the
// open form's arrays with the inputs of the open return and sheet.
#include "canton/lu/LuCantonLayer.h"
#include "canton/lu/LuSheetRoutines.h"
#include "core/Globals.h"
#include "core/ValueStore.h"

namespace canton::lu {
namespace {

void runOnOpenForm(LuSheetResult (*routine)(core::ValueArrays&, const LuSheetInputs&)) {
  core::ValueStore& store = core::valueStore();
  const LuSheetResult result = routine(store.pages, currentSheetInputs());
  if (result.setsPlace) core::runState().gDefaultPlace = result.defaultPlace;
  if (result.changed) store.gPageChanged = true;
}

}  // namespace

void LuCantonLayer::KalkVJ() { runOnOpenForm(KalkVJOn); }
void LuCantonLayer::KalkKG() { runOnOpenForm(KalkKGOn); }
void LuCantonLayer::KalkKL() { runOnOpenForm(KalkKLOn); }
void LuCantonLayer::KalkAA() { runOnOpenForm(KalkAAOn); }
void LuCantonLayer::KalkAS() { runOnOpenForm(KalkASOn); }
void LuCantonLayer::KalkBL() { runOnOpenForm(KalkBLOn); }
void LuCantonLayer::KalkD2() { runOnOpenForm(KalkD2On); }
void LuCantonLayer::KalkDV() { runOnOpenForm(KalkDVOn); }
void LuCantonLayer::KalkAB() { runOnOpenForm(KalkABOn); }
void LuCantonLayer::KalkB6() { runOnOpenForm(KalkB6On); }
void LuCantonLayer::KalkBC() { runOnOpenForm(KalkBCOn); }
void LuCantonLayer::KalkBV() { runOnOpenForm(KalkBVOn); }
void LuCantonLayer::KalkD3() { runOnOpenForm(KalkD3On); }
void LuCantonLayer::KalkB1() { runOnOpenForm(KalkB1On); }

}  // namespace canton::lu
