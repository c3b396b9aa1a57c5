// The Fribourg calculation dispatcher: each form code to its routine and every other code to the
// federal calculation. A routine's error is shown and the open page is still refreshed and
// redrawn, also when the caller asked for no redraw; each routine works on a copy of its arrays
// stored at its end, so a failure leaves the page as it was.
#include "canton/fr/FrCantonLayer.h"
#include "canton/fr/FrMainReturn.h"
#include "canton/fr/FrSheets.h"

#include "canton/common/CalculationShowingErrors.h"
#include "canton/common/SheetInputs.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <utility>

namespace canton::fr {
namespace {

using Routine = void (FrCantonLayer::*)();

constexpr std::pair<const char*, Routine> kRoutines[] = {
    {"GH", &FrCantonLayer::KalkHauptformular}, {"GX", &FrCantonLayer::KalkFormGX}, {"VX", &FrCantonLayer::KalkFormGX},
    {"G3", &FrCantonLayer::KalkFormLeer},      {"VE", &FrCantonLayer::KalkFormVE}, {"AB", &FrCantonLayer::KalkFormAB},
    {"AA", &FrCantonLayer::KalkFormAA},        {"HJ", &FrCantonLayer::KalkFormHJ}, {"ZE", &FrCantonLayer::KalkFormZE},
    {"IJ", &FrCantonLayer::KalkFormIJ},        {"WJ", &FrCantonLayer::KalkFormWJ},
};

// The inputs of a sheet routine, the open sheet's group without its trailing blank.
SheetInputs inputsOf(const char* formCode) {
  SheetInputs in = sheetInputs(formCode);
  in.group = in.group.trimmed();
  return in;
}

}  // namespace

void FrCantonLayer::KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) {
  calculateShowingErrors([this](const QString& code) { KalkForm(code); }, drawOnlyFields, refresh, noRedraw, formCode);
}

void FrCantonLayer::KalkForm(const QString& formCode) {
  for (const auto& [code, routine] : kRoutines) {
    if (formCode != QLatin1String(code)) continue;
    (this->*routine)();
    return;
  }
  core::federalForms().CalcFederalForm(formCode);
}

// The main return on its own arrays; its record and the default place are kept for the rest
// of the program.
void FrCantonLayer::KalkHauptformular() {
  core::ValueStore& store = core::valueStore();
  const FrMainReturnResult result = KalkHauptformularOn(store.mainForm, sheetInputs("GH"));
  store.gUebergabeGH = result.record;
  core::runState().gDefaultPlace = result.place;
}

void FrCantonLayer::KalkFormLeer() {}

// The associations' return sets the default place before anything else, so that sheets opened
// beside it take its place also after a failed run.
void FrCantonLayer::KalkFormVE() {
  core::ValueArrays& pages = core::valueStore().pages;
  core::runState().gDefaultPlace = pages.VA(kD, 7);
  core::runState().gDefaultPlace = KalkFormVEOn(pages, inputsOf("VE"));
}

void FrCantonLayer::KalkFormWJ() {
  KalkFormWJOn(core::valueStore().pages, inputsOf("WJ"));
  MakeGrids(QString());
}
void FrCantonLayer::KalkFormHJ() { KalkFormHJOn(core::valueStore().pages, inputsOf("HJ")); }
void FrCantonLayer::KalkFormZE() { KalkFormZEOn(core::valueStore().pages, inputsOf("ZE")); }
void FrCantonLayer::KalkFormGX() { KalkFormGXOn(core::valueStore().pages, inputsOf("GX")); }
void FrCantonLayer::KalkFormAA() { KalkFormAAOn(core::valueStore().pages, inputsOf("AA")); }
void FrCantonLayer::KalkFormAB() {
  KalkFormABOn(core::valueStore().pages, inputsOf("AB"), core::valueStore().mainForm.VN(kC, 37));
}
void FrCantonLayer::KalkFormIJ() { KalkFormIJOn(core::valueStore().pages, inputsOf("IJ")); }

}  // namespace canton::fr
