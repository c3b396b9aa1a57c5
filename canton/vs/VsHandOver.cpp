// The Valais hand-over writer: the records of the association return, read by the allocation
// sheets and the association window, and of the intercantonal sheet, read by both returns. The
// main return's record comes from its calculation; every other code goes to the federal writer.
// Values go into a record as they stand; each item keeps its place, an empty one too.
#include "canton/vs/VsCantonLayer.h"

#include "canton/common/HandOverRecord.h"
#include "core/FederalForms.h"

namespace canton::vs {

using namespace handover;

namespace {

// The sheet's four columns: numeric fields 22 apart, computed fields 9 apart.
constexpr int kColumnNumerics = 22;
constexpr int kColumnComputed = 9;

const QString& otherWhenBlank(const QString& value, const QString& other) {
  return value.trimmed().isEmpty() ? other : value;
}

// Column 1 to 3 of the sheet carries the canton code "AU" (trimmed, any case).
bool outOfCanton(int column) { return va(kA, column).trimmed().toUpper() == QLatin1String("AU"); }

}  // namespace

void VsCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  if (formCode == QLatin1String("VJ")) UebergabeFormVJ();
  else if (formCode == QLatin1String("SA")) UebergabeFormSA();
  else core::federalForms().WriteFederalForm(formCode);
}

void UebergabeFormVJ() {
  Record a;
  a << otherWhenBlank(vn(kB, 26), vn(kB, 25)) << vn(kB, 25) << otherWhenBlank(vn(kC, 14), vn(kC, 13)) << vn(kC, 11)
    << vn(kB, 26) << vn(kB, 25);
  storeRecords({{kA, &a}});
}

void UebergabeFormSA() {
  QString capital;
  QString profit;
  for (int column = 1; column <= 3; ++column) {
    if (!outOfCanton(column)) continue;
    addTo(capital, vn(kA, 34 + kColumnNumerics * column));
    addTo(profit, vr(kA, 17 + kColumnComputed * column));
  }
  Record a;
  a << vn(kA, 34) << vr(kA, 17) << capital << profit;
  storeRecords({{kA, &a}});
}

}  // namespace canton::vs
