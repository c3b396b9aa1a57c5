// The Zug calculation dispatcher: the routine of each Zug form code, the main return's for
// "GH", the participations sheet's on its page A, and the federal calculation for every other
// code.
#include "canton/zg/ZgCantonLayer.h"

#include "core/FederalForms.h"

namespace canton::zg {

void ZgCantonLayer::KalkForm(const QString& formCode) {
  if (formCode == QLatin1String("GH")) KalkHauptformular();
  else if (formCode == QLatin1String("VJ")) KalkVJ();
  else if (formCode == QLatin1String("WJ")) KalkWJ();
  else if (formCode == QLatin1String("AB")) KalkAB(0);
  else if (formCode == QLatin1String("BL")) KalkBL();
  else if (formCode == QLatin1String("BC")) KalkBC();
  else core::federalForms().CalcFederalForm(formCode);
}

}  // namespace canton::zg
