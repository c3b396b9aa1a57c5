// The form routines of the Uri forms. Stand-in: the participation sheets' routine computes
// nothing yet; the parent update of the first sheet already calls it. Every other code goes to
// the federal calculation.
#include "canton/ur/UrCantonLayer.h"

#include "core/FederalForms.h"

namespace canton::ur {

void UrCantonLayer::KalkForm(const QString& formCode) {
  if (formCode == QLatin1String("AB")) KalkFormAB();
  else core::federalForms().CalcFederalForm(formCode);
}

void UrCantonLayer::KalkFormAB() {}

}  // namespace canton::ur
