#include "canton/lu/LuSheetInputs.h"

#include "canton/lu/LuCantonLayer.h"
#include "core/Globals.h"
#include "core/HasSpouse.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

namespace canton::lu {

LuSheetInputs currentSheetInputs() {
  LuSheetInputs in;
  static_cast<LuCalcInputs&>(in) = currentCalcInputs();
  const core::RunState& state = core::runState();
  const core::Projekt& projekt = core::gProjekt();
  in.group = core::gTaxForm().curDBField;
  in.defaultPlace = state.gDefaultPlace;
  // The place fields that carry a date take it on the same rule as the federal forms' fields.
  in.defaultDate = core::HasSpouse() ? state.gDefaultDate : QString();
  in.mainProfit = state.gNetProfit;
  in.steuerfussTotal = gSteuerfussTotal();
  in.year = projekt.Year();
  in.verein = projekt.Verein;
  in.korporation = projekt.Korporation;
  in.kollektiv = projekt.Kollektiv;
  in.mainForm = &core::valueStore().mainForm;
  return in;
}

}  // namespace canton::lu
