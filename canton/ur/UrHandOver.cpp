// The Uri hand-over writer: a participation sheet hands its two values from the main return,
// its totals and the sum of its book values to the main return and to the other sheets of its
// series. Every other form goes to the federal writer.
#include "canton/ur/UrCantonLayer.h"

#include "canton/common/HandOverRecord.h"
#include "core/FederalForms.h"

namespace canton::ur {

using namespace handover;

void UrCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  if (formCode == QLatin1String("AB")) UebergabeFormAB();
  else core::federalForms().WriteFederalForm(formCode);
}

void UrCantonLayer::UebergabeFormAB() {
  Record a;
  a << vn(kA, 35) << vn(kA, 36) << vr(kA, 0) << vr(kA, 3) << vr(kA, 4) << vr(kA, 2) << vnSum(kA, 4, 24, 5);
  storeRecords({{kA, &a}});
}

}  // namespace canton::ur
