// The Schaffhausen hand-over writer: the records each sheet hands to the main return and the
// tax computation when it is saved. The capital-gain sheets, the debts list and the
// securities list hand over as the builds that define those writers do; every other code, the
// main return's included, goes to the federal writer.
#include "canton/sh/ShCantonLayer.h"

#include "canton/common/HandOverRecord.h"
#include "canton/common/PageAHandOver.h"
#include "canton/common/SheetHandOver.h"
#include "core/FederalForms.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"

#include <array>

namespace canton::sh {
namespace {

using namespace handover;

const QString kTick = QStringLiteral("ü");

// FN_Obj_Add of computed values in its exact mode.
QString vrExact(int from, int to) { return core::FN_Obj_Add(core::VR().row(kA), from, to, 1, true); }

}  // namespace

void ShCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  if (formCode == QLatin1String("AB")) UebergabeFormAB();
  else if (formCode == QLatin1String("KB")) UebergabeFormKB();
  else if (formCode == QLatin1String("VJ")) UebergabeFormVJ();
  else if (formCode == QLatin1String("MV")) UebergabeFormMV();
  else if (formCode == QLatin1String("SJ")) UebergabeFormSJ();
  else if (formCode == QLatin1String("WJ")) UebergabeHauptformular();
  else if (formCode == QLatin1String("SS")) UebergabeFormSS();
  else core::federalForms().WriteFederalForm(formCode);
}

void ShCantonLayer::UebergabeFormMV() {
  clearRecords({kA});
  Record a;
  a << vn(kA, 41);
  storeRecords({{kA, &a}});
}

void ShCantonLayer::UebergabeFormVJ() {
  clearRecords({kA});
  Record a;
  a << vr(kB, 3) << vr(kB, 4) << vr(kC, 7) << vr(kC, 4) << vn(kB, 12);
  storeRecords({{kA, &a}});
}

// Page A: six values per ticked line (its number, name, and the four amounts), six empty ones
// for any other line. Page B: the sheet's totals and the sum of the lines' quotas, ticked or not.
void ShCantonLayer::UebergabeFormAB() {
  clearRecords({kA, kB});
  Record a;
  core::Currency quotas;
  for (int i = 0; i <= 9; ++i) {
    quotas += amount(va(kA, 9 * i + 5));
    if (va(kA, 9 * i + 10) == kTick) {
      a << QLatin1Char(' ') + QString::number(i + 1) << va(kA, 9 * i + 5);
      for (int n = 6; n <= 9; ++n) a << vn(kA, 10 * i + n);
    } else {
      for (int n = 0; n < 6; ++n) a << QString();
    }
  }
  Record b;
  b << vr(kB, 20).trimmed() << vr(kB, 22).trimmed() << vr(kB, 24).trimmed() << vn(kA, 100).trimmed()
    << vn(kA, 101).trimmed() << vnSum(kA, 4, 94, 10) << quotas.toString() << vr(kB, 23).trimmed();
  storeRecords({{kA, &a}, {kB, &b}});
}

// One sheet of the tax allocation: the profit and capital of the columns outside the canton
// and of those abroad, then the sheet's sums.
void ShCantonLayer::UebergabeFormSS() {
  clearRecords({kA});
  std::array<QString, 4> sums;
  const int codes[] = {13, 2, 3};
  for (int column = 0; column < 3; ++column) {
    const QString code = va(kA, codes[column]).trimmed();
    const QString& profit = vr(kA, 80 + column);
    const QString& capital = vr(kA, 16 + column);
    if (code != QLatin1String("SH")) {
      addTo(sums[0], profit);
      addTo(sums[2], capital);
    }
    if (code == QLatin1String("AU")) {
      addTo(sums[1], profit);
      addTo(sums[3], capital);
    }
  }
  Record a;
  for (const QString& sum : sums) a << sum;
  for (int from = 0; from <= 20; from += 4) a << vnSum(kA, from, from + 2);
  for (int from = 36; from <= 64; from += 4) a << vnSum(kA, from, from + 2);
  for (int from = 76; from <= 84; from += 4) a << vnSum(kA, from, from + 2);
  a << vnSum(kA, 106, 108) << vnSum(kA, 88, 92) << vnSum(kA, 92, 96);
  a << vrExact(11, 13) << vrExact(59, 61) << vrExact(63, 64);
  a << vrSum(kA, 80, 82);
  a << vn(kA, 100) << va(kA, 9) << va(kA, 10) << vn(kA, 99) << vrExact(16, 18) << vn(kA, 101) << vn(kA, 96);
  storeRecords({{kA, &a}});
}

}  // namespace canton::sh
