// The Ticino calculation dispatcher: each form code to its form routine, compared exactly; a
// code the layer does not know goes to the federal calculation. A routine's error is shown in a
// plain message and the page is still refreshed; the main return's inputs come from the
// hand-over records, the master data, the letter address and the municipality.
#include "canton/ti/TiCantonLayer.h"

#include "canton/common/LetterAddressLine.h"
#include "canton/ti/TiMainReturn.h"
#include "clients/StammLookups.h"
#include "core/CantonServices.h"
#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Dialogs.h"

#include <QHash>

namespace canton::ti {

void TiCantonLayer::KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) {
  const QString code = formCode.isEmpty() ? core::gTaxForm().Name : formCode;
  bool failed = false;
  try {
    KalkForm(code);
  } catch (const core::Error& error) {
    failed = true;
    platform::dialogs().systemBox(error.description(), QString());
  }
  if ((failed || !noRedraw) && core::gTaxForm().FormStyle < 2) core::cantonServices().RefreshOpenPage(refresh, drawOnlyFields);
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

// Stand-ins: the other form routines compute nothing yet; the calculations of Modulo B and C,
// the questionnaire and the Allegati fill them.
void TiCantonLayer::KalkFormGM() {}
void TiCantonLayer::KalkFormVJ() {}
void TiCantonLayer::KalkFormCO() {}
void TiCantonLayer::KalkFormWJ() {}
void TiCantonLayer::KalkFormAM() {}
void TiCantonLayer::KalkFormBL() {}
void TiCantonLayer::KalkFormB2() {}
void TiCantonLayer::KalkFormSA() {}
void TiCantonLayer::KalkFormDS() {}

}  // namespace canton::ti
