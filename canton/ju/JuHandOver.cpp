// The Jura hand-over writers: the records forms 119, 116, 117, the depreciation table and the
// two declarations of associations and corporations hand to the main return and to the
// associations' tax window when they are saved. The main return and the federal forms go to
// the federal writer.
#include "canton/ju/JuCantonLayer.h"
#include "canton/ju/JuHandOver.h"

#include "canton/common/HandOverRecord.h"
#include "canton/common/PageAHandOver.h"
#include "core/FederalForms.h"

namespace canton::ju {

using namespace handover;

void UebergabeFormF6() {
  Record a;
  a << vr(kA, 4) << vr(kA, 5);
  storeRecords({{kA, &a}});
}

void JuCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  if (formCode == QLatin1String("AB")) UebergabeFormAB();
  else if (formCode == QLatin1String("F6")) UebergabeFormF6();
  else if (formCode == QLatin1String("AA")) handOverComputedValue0();
  else if (formCode == QLatin1String("CA")) UebergabeFormCA();
  else if (formCode == QLatin1String("GA")) UebergabeFormGA();
  else if (formCode == QLatin1String("GC")) UebergabeFormGC();
  else core::federalForms().WriteFederalForm(formCode);
}

void JuCantonLayer::UebergabeFormAB() {
  Record b;
  b << vr(kB, 21) << vr(kB, 23);
  storeRecords({{kB, &b}});
}

void JuCantonLayer::UebergabeFormCA() {
  Record a;
  a << vr(kA, 7);
  storeRecords({{kA, &a}});
}

void JuCantonLayer::UebergabeFormGA() {
  Record a;
  a << vn(kB, 48) << vn(kB, 49) << vr(kC, 3);
  storeRecords({{kA, &a}});
}

// The profit twice, where the associations' record holds its two profits.
void JuCantonLayer::UebergabeFormGC() {
  Record a;
  a << vr(kB, 7) << vr(kB, 7) << vr(kC, 2);
  storeRecords({{kA, &a}});
}

}  // namespace canton::ju
