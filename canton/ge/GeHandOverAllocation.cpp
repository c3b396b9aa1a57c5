// The hand-over records of the allocation sheets: the intercantonal (EA, VA) and the
// intercommunal (EB, VB) allocation, each a list sheet and up to three further sheets of five
// rows. Besides the totals, the records carry the rows' texts and, for EB, flags of row
// conditions, so that the list sheet's check can judge the rows of all sheets together.
#include "canton/ge/GeCantonLayer.h"

#include "canton/ge/GeHandOverRecord.h"

#include "core/Blanks.h"
#include "core/HandOver.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"

namespace canton::ge {
namespace {

using namespace handover;

constexpr int kRows = 5;
const QString kTick(QChar(252));

// Row group g: the text values 5g + 2 to 5g + 6 of page A, each followed by "¦".
QString rowGroup(int g) {
  QString item;
  for (int r = 0; r < kRows; ++r) item += va(kA, 5 * g + 2 + r) + QChar(0xA6);
  return item;
}

void appendRowGroups(Record& record) {
  for (int g = 0; g <= 10; ++g) record << rowGroup(g);
}

// The sum of the computed value r + 19 over the rows ticked in text value r + 37 whose text
// in r + 42 is blank, with their signs.
QString tickedRowsSum() {
  QString sum;
  for (int r = 0; r < kRows; ++r)
    if (core::isBlank(va(kA, r + 42)) && va(kA, r + 37).trimmed() == kTick) addTo(sum, vr(kA, r + 19));
  return sum;
}

// The sum over the rows of the value of page B, each counted from 0 up.
template <typename Value>
QString positiveRowSum(Value value) {
  QString sum;
  for (int r = 0; r < kRows; ++r) addTo(sum, notBelowZero(value(r)));
  return sum;
}

QString flag(bool set) { return set ? QStringLiteral("1") : QStringLiteral("0"); }

// "1" when any row meets the condition.
template <typename Condition>
QString anyRow(Condition condition) {
  for (int r = 0; r < kRows; ++r)
    if (condition(r)) return flag(true);
  return flag(false);
}

}  // namespace

void GeCantonLayer::UebergabeFormEA(const QString& formCode) {
  clearRecords({kA, kB});
  const bool kapital = core::gProjekt().Kapital;
  QString s1, s2, g1, g2, g3, g4, g5;
  for (int r = 0; r < kRows; ++r) {
    if (va(kA, r + 2).left(2).toUpper() != QLatin1String("GE")) {
      addTo(s1, vn(kA, r + 60));
      addTo(s2, vr(kB, r + 39));
      continue;
    }
    addTo(g1, vr(kA, r + 19));
    addTo(g2, vr(kB, r + 1));
    addTo(g3, formCode == QLatin1String("EA") ? vr(kB, r + 7) : vn(kB, r + 31));
    addTo(g4, vn(kB, r + 49));
    addTo(g5, vr(kB, r + 25));
  }
  // The list sheet adds the first items of its further sheets as they were last saved.
  if (core::gTaxForm().curDBField.mid(2, 1) == QLatin1String("L")) {
    for (int k = 1; k <= 3; ++k) {
      const QString sheet = formCode + QString::number(k);
      addTo(s1, core::POD(sheet, kA, 1));
      addTo(s2, core::POD(sheet, kB, 1));
    }
  }
  const QString m1 = positiveRowSum([](int r) { return vr(kA, r + 19); });
  const QString t1 = positiveRowSum([kapital](int r) { return kapital ? vr(kB, r + 7) : vn(kB, r + 31); });
  const QString t2 = positiveRowSum([](int r) { return vn(kB, r + 49); });
  const QString t3 = positiveRowSum([](int r) { return vr(kB, r + 25); });

  Record a;
  a << s1 << vnSum(kA, 55, 59);
  appendRowGroups(a);
  a << m1 << tickedRowsSum() << g1;

  Record b;
  b << s2;
  for (int k = 0; k <= 11; ++k) b << vnSum(kB, 6 * k + 1, 6 * k + 5);
  for (int k = 0; k <= 5; ++k) b << vnSum(kB, 6 * k + 79, 6 * k + 83);
  for (int i = 2; i <= 11; ++i) b << va(kB, i);
  for (int i = 73; i <= 77; ++i) b << vn(kB, i);
  b << vn(kB, 42) << t1 << t2 << t3 << vn(kB, 24) << g2 << g3 << g4 << g5;

  storeRecords({{kA, &a}, {kB, &b}});
  if (currentFormIs({"EA", "VA"})) CheckFormEA();
}

void GeCantonLayer::UebergabeFormEB() {
  clearRecords({kA, kB});
  const bool kapital = core::gProjekt().Kapital;

  Record a;
  for (int i = 73; i <= 77; ++i) a << vn(kA, i);
  for (int i = 2; i <= 6; ++i) a << va(kA, i);
  for (int r = 0; r < kRows; ++r)
    a << core::FNDiff(core::isBlank(vn(kA, r + 40)) ? vn(kA, r + 35) : vn(kA, r + 45), vn(kA, r + 60));
  for (int r = 0; r < kRows; ++r) a << core::FNDiff(vn(kA, r + 40), vn(kA, r + 55));
  for (int i = 50; i <= 54; ++i) a << vn(kA, i);
  a << positiveRowSum([](int r) { return vr(kA, r + 19); }) << tickedRowsSum();
  for (int first : {30, 40, 45, 50, 55, 60}) a << vnSum(kA, first, first + 4);
  appendRowGroups(a);
  for (int offset : {40, 45, 50}) {
    a << anyRow([offset](int r) {
      return !core::isBlank(vn(kA, r + offset)) && amount(vn(kA, r + 35)) < amount(vn(kA, r + offset));
    });
  }
  for (int offset : {40, 45}) {
    a << anyRow([offset](int r) {
      const core::Currency value = amount(vn(kA, r + offset));
      return value < amount(vn(kA, r + offset + 15)) && value > core::Currency();
    });
  }

  Record b;
  b << vn(kB, 101) << vn(kB, 107);
  for (int r = 0; r < kRows; ++r) b << core::FNDiff(vr(kB, r + 39), vn(kB, r + 108));
  for (int i = 102; i <= 106; ++i) b << vn(kB, i);
  for (int k = 0; k <= 10; ++k) b << vnSum(kB, 6 * k + 1, 6 * k + 5);
  for (int k = 0; k <= 6; ++k) b << vnSum(kB, 6 * k + 72, 6 * k + 76);
  for (int i = 7; i <= 11; ++i) b << va(kB, i);
  for (int i = 67; i <= 70; ++i) b << vn(kB, i);
  b << vn(kB, 69) << vn(kB, 24);
  b << positiveRowSum([kapital](int r) { return kapital ? vr(kB, r + 7) : vn(kB, r + 31); })
    << positiveRowSum([](int r) { return vn(kB, r + 43); }) << positiveRowSum([](int r) { return vr(kB, r + 25); });
  b << vn(kB, 68);
  for (int offset : {102, 108}) {
    b << anyRow([offset](int r) {
      return !core::isBlank(vn(kB, r + offset)) && amount(vr(kB, r + 39)) < amount(vn(kB, r + offset));
    });
  }
  b << anyRow([](int r) {
    const QString& first = vn(kB, r + 102);
    const QString& second = vn(kB, r + 108);
    const core::Currency total = amount(vr(kB, r + 39));
    return (!core::isBlank(first) || !core::isBlank(second)) && total < amount(first) + amount(second) &&
           total >= amount(first) && total >= amount(second);
  });

  storeRecords({{kA, &a}, {kB, &b}});
  if (currentSheetIs({"EBL", "VBL"})) CheckFormEB();
}

}  // namespace canton::ge
