// The Ticino calculation dispatcher: each form code to its form routine; a code the layer
// does not know goes to the federal calculation.
#include "canton/ti/TiCantonLayer.h"

#include "core/FederalForms.h"

#include <QHash>

namespace canton::ti {

void TiCantonLayer::KalkForm(const QString& formCode) {
  using Routine = void (TiCantonLayer::*)();
  static const QHash<QString, Routine> routines = {
      {QStringLiteral("GH"), &TiCantonLayer::KalkHauptformular}, {QStringLiteral("GM"), &TiCantonLayer::KalkFormGM},
      {QStringLiteral("VJ"), &TiCantonLayer::KalkFormVJ},        {QStringLiteral("CO"), &TiCantonLayer::KalkFormCO},
      {QStringLiteral("WJ"), &TiCantonLayer::KalkFormWJ},        {QStringLiteral("AM"), &TiCantonLayer::KalkFormAM},
      {QStringLiteral("BL"), &TiCantonLayer::KalkFormBL},        {QStringLiteral("B2"), &TiCantonLayer::KalkFormB2},
      {QStringLiteral("SA"), &TiCantonLayer::KalkFormSA},        {QStringLiteral("DS"), &TiCantonLayer::KalkFormDS},
  };
  if (const Routine routine = routines.value(formCode)) (this->*routine)();
  else core::federalForms().CalcFederalForm(formCode);
}

// Stand-ins: the form routines compute nothing yet; the main return's and the Allegati's
// calculations fill them.
void TiCantonLayer::KalkHauptformular() {}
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
