// The Schwyz hand-over writers: the depreciation form's losses and offsets on page B, the
// association return's figures on page A, the sector accounts' result on page B and the
// securities list's totals of both pages through the shared two-page writer. Every other code
// goes to the federal writer. Each item keeps its place, an empty one too.
#include "canton/sz/SzCantonLayer.h"

#include "canton/common/HandOverRecord.h"
#include "canton/common/TwoPageHandOver.h"
#include "core/FederalForms.h"

namespace canton::sz {

using namespace handover;

void SzCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  if (formCode == QLatin1String("AA")) UebergabeFormAA();
  else if (formCode == QLatin1String("WJ")) handOverComputedValues0To2OfPagesAB();
  else if (formCode == QLatin1String("VJ")) UebergabeFormVJ();
  else if (formCode == QLatin1String("SR")) UebergabeFormSR();
  else core::federalForms().WriteFederalForm(formCode);
}

void SzCantonLayer::UebergabeFormAA() {
  Record b;
  b << vr(kB, 2) << vr(kB, 3) << vr(kB, 6) << vr(kB, 7);
  storeRecords({{kB, &b}});
}

// Item 4 is the tick of VJD.A006 as it stands (character 252 or empty).
void SzCantonLayer::UebergabeFormVJ() {
  Record a;
  a << vn(kB, 45) << vn(kB, 44) << vr(kC, 7) << va(kD, 6) << vr(kB, 11) << vr(kC, 5);
  storeRecords({{kA, &a}});
}

void SzCantonLayer::UebergabeFormSR() {
  Record b;
  b << vr(kB, 14);
  storeRecords({{kB, &b}});
}

}  // namespace canton::sz
