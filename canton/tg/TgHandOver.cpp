// The Thurgau hand-over writer: the records of the participation form, the out-of-canton return
// and the hidden equity. An A2 sheet goes to the federal writer of the participation form, every
// other code to the federal writer. Each item keeps its place, an empty one too.
#include "canton/tg/TgCantonLayer.h"

#include "canton/common/HandOverRecord.h"
#include "core/FederalForms.h"
#include "core/Globals.h"

namespace canton::tg {

using namespace handover;

void TgCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  if (formCode == QLatin1String("AB")) UebergabeFormAB();
  else if (formCode == QLatin1String("A2")) core::federalForms().WriteFederalForm(QStringLiteral("AB"));
  else if (formCode == QLatin1String("GA")) UebergabeFormGA();
  else if (formCode == QLatin1String("BV")) UebergabeFormBV();
  else core::federalForms().WriteFederalForm(formCode);
}

void TgCantonLayer::UebergabeFormAB() {
  Record c;
  c << vr(kC, 20).trimmed() << vr(kC, 19).trimmed();
  storeRecords({{kC, &c}});
}

void TgCantonLayer::UebergabeFormGA() {
  Record a;
  a << vn(kB, 23) << vn(kB, 19) << QString() << vr(kB, 4) << QString() << vr(kB, 3) << vn(kC, 23);
  Record b;
  b << core::runState().gNetProfit;
  storeRecords({{kA, &a}, {kB, &b}});
}

void TgCantonLayer::UebergabeFormBV() {
  Record a;
  a << vn(kA, 48) << vn(kA, 47);
  storeRecords({{kA, &a}});
}

}  // namespace canton::tg
