// The Ticino calculation dispatcher: each form code to its form routine, compared exactly; a
// code the layer does not know goes to the federal calculation. A routine's error is shown in a
// plain message and the page is still refreshed; the main return's inputs come from the
// hand-over records, the master data, the letter address and the municipality.
#include "canton/ti/TiCantonLayer.h"

#include "canton/common/CalculationShowingErrors.h"
#include "canton/common/LetterAddressLine.h"
#include "canton/common/SheetInputs.h"
#include "canton/ti/TiAllegati.h"
#include "canton/ti/TiAllocation.h"
#include "canton/ti/TiMainReturn.h"
#include "canton/ti/TiModuloBC.h"
#include "canton/ti/TiPartnership.h"
#include "clients/StammLookups.h"
#include "core/FederalForms.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <QHash>

#include <functional>

namespace canton::ti {

void TiCantonLayer::KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) {
  calculateShowingErrors([this](const QString& code) { KalkForm(code); }, drawOnlyFields, refresh, noRedraw, formCode);
}

void TiCantonLayer::KalkForm(const QString& formCode) {
  using Routine = void (TiCantonLayer::*)();
  static const QHash<QString, Routine> routines = {
      {QStringLiteral("GH"), &TiCantonLayer::KalkHauptformular}, {QStringLiteral("GM"), &TiCantonLayer::KalkFormGM},
      {QStringLiteral("WJ"), &TiCantonLayer::KalkFormWJ},        {QStringLiteral("B2"), &TiCantonLayer::KalkFormB2},
      {QStringLiteral("VJ"), &TiCantonLayer::KalkFormVJ},        {QStringLiteral("CO"), &TiCantonLayer::KalkFormCO},
      {QStringLiteral("AM"), &TiCantonLayer::KalkFormAM},        {QStringLiteral("BL"), &TiCantonLayer::KalkFormBL},
      {QStringLiteral("SA"), &TiCantonLayer::KalkFormSA},        {QStringLiteral("DS"), &TiCantonLayer::KalkFormDS},
  };
  if (const Routine routine = routines.value(formCode)) (this->*routine)();
  else core::federalForms().CalcFederalForm(formCode);
}

void TiCantonLayer::KalkHauptformular() {
  TiCalcInputs in;
  in.item = [](const QString& group, int page, int n) {
    return core::POD(group, static_cast<std::int16_t>(page), static_cast<std::int16_t>(n));
  };
  in.master = [](const QString& column) { return core::feldTextIn(core::gFelder(), column); };
  in.address = letterAddressLine;
  in.municipality = [] { return clients::GetGmdName(); };
  core::ValueStore& store = core::valueStore();
  const TiMainReturnResult result = KalkHauptformularOn(store.mainForm, in);
  store.gUebergabeGH = result.record;
  core::runState().gDefaultPlace = result.place;
}

namespace {

// A form routine on the open form's arrays; the sheet is the group last read, which a parent
// update makes the first sheet while a later one is open.
void runOnSheet(const char* formCode, const std::function<void(Sheet&)>& routine) {
  SheetInputs in = sheetInputs(formCode);
  if (const QString& read = core::gTaxForm().curDBField; !read.isEmpty()) in.group = read;
  runOnCopy(core::valueStore().pages, in, routine);
}

}  // namespace

// The other forms' routines; Modulo B, C and the questionnaire publish their default place.
void TiCantonLayer::KalkFormGM() {
  runOnSheet("GM", [](Sheet& s) { core::runState().gDefaultPlace = KalkFormGMOn(s); });
}
void TiCantonLayer::KalkFormVJ() {
  runOnSheet("VJ", [](Sheet& s) { core::runState().gDefaultPlace = KalkFormVJOn(s); });
}
void TiCantonLayer::KalkFormCO() {
  runOnSheet("CO", [](Sheet& s) { core::runState().gDefaultPlace = KalkFormCOOn(s); });
}
void TiCantonLayer::KalkFormWJ() {
  MakeGrids(QString());
  runOnSheet("WJ", KalkFormWJOn);
}
void TiCantonLayer::KalkFormAM() { runOnSheet("AM", KalkFormAMOn); }
void TiCantonLayer::KalkFormBL() {
  bool changed = false;
  runOnSheet("BL", [&changed](Sheet& s) { changed = KalkFormBLOn(s); });
  if (changed) core::valueStore().gPageChanged = true;
}
void TiCantonLayer::KalkFormB2() {
  runOnSheet("B2", KalkFormB2On);
  MakeGrids(QString());
}
void TiCantonLayer::KalkFormSA() { runOnSheet("SA", KalkFormSAOn); }
void TiCantonLayer::KalkFormDS() {
  MakeGrids(QString());
  runOnSheet("DS", KalkFormDSOn);
}

}  // namespace canton::ti
