// The Ticino hand-over writer: the records each form leaves for the main return and the other
// sheets when it is saved, and on the three returns the register number written back into the
// client's master data. The main return's own record is built by its calculation; the forms
// without a writer of their own go to the federal writer.
#include "canton/ti/TiCantonLayer.h"

#include "canton/common/HandOverRecord.h"
#include "canton/common/ReaderSteps.h"
#include "core/Currency.h"
#include "core/FederalForms.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"
#include "core/ValueRangeSums.h"

#include <initializer_list>

namespace canton::ti {
namespace {

using namespace handover;

// FN_Obj_Add's exact sum of computed values of a page.
QString vrExact(int page, int from, int to) {
  return core::FN_Obj_Add(static_cast<std::int16_t>(from), static_cast<std::int16_t>(to), 1, true,
                          static_cast<std::int16_t>(page), true);
}

// FnAdd of the positive values, then of the amounts of the negative ones (FnMax(0, x) and
// FnMax(0, FNDiff(0, x))).
QString positives(std::initializer_list<QString> values) {
  QStringList terms;
  for (const QString& value : values) terms << notBelowZero(value);
  return core::FnAdd(terms);
}
QString negatives(std::initializer_list<QString> values) {
  QStringList terms;
  for (const QString& value : values) terms << notBelowZero(core::FNDiff(QStringLiteral("0"), value));
  return core::FnAdd(terms);
}

// The same with Fn_Max, which writes each term through Trm.
QString positivesTrm(std::initializer_list<QString> values) {
  QStringList terms;
  for (const QString& value : values) terms << core::Fn_Max(QStringLiteral("0"), value);
  return core::FnAdd(terms);
}
QString negativesTrm(std::initializer_list<QString> values) {
  QStringList terms;
  for (const QString& value : values) terms << core::Fn_Max(QStringLiteral("0"), core::FNDiff(QStringLiteral("0"), value));
  return core::FnAdd(terms);
}

// A whole number as a plain decimal: one leading blank when it is not negative (" 50", " 0"),
// its sign otherwise ("-25"). Stored records carry the blank; their readers take it as part of
// the number.
QString plainNumber(core::Currency value) {
  const QString digits = value.toString();
  return value < core::Currency() ? digits : QLatin1Char(' ') + digits;
}

}  // namespace

void TiCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  if (formCode == QLatin1String("GH")) UebergabeFormGH();
  else if (formCode == QLatin1String("GM")) UebergabeFormGM();
  else if (formCode == QLatin1String("VJ")) UebergabeFormVJ();
  else if (formCode == QLatin1String("WJ")) UebergabeFormWJ();
  else if (formCode == QLatin1String("AM")) UebergabeFormAM();
  else if (formCode == QLatin1String("B2")) UebergabeFormB2();
  else if (formCode == QLatin1String("SA")) UebergabeFormSA();
  else core::federalForms().WriteFederalForm(formCode);
}

// No record: the main return's comes from its calculation.
void TiCantonLayer::UebergabeFormGH() { setMasterValue(QStringLiteral("PID"), core::GHVA()(kA, 11)); }

void TiCantonLayer::UebergabeFormGM() {
  clearRecords({kA});
  Record a;
  a << QString() << vn(kB, 25).trimmed() << QString() << vn(kD, 20) << vr(kB, 5).trimmed() << QString()
    << vr(kC, 4).trimmed();
  storeRecords({{kA, &a}});
  setMasterValue(QStringLiteral("PID"), va(kA, 11));
}

void TiCantonLayer::UebergabeFormVJ() {
  clearRecords({kA});
  Record a;
  a << vn(kB, 43) << vn(kB, 44) << vr(kC, 6);
  storeRecords({{kA, &a}});
  setMasterValue(QStringLiteral("PID"), va(kA, 11));
}

// Page A the three totals of the securities; page B the debts' two columns of each of the four
// blocks, summed over their lines.
void TiCantonLayer::UebergabeFormWJ() {
  clearRecords({kA, kB});
  Record a;
  a << vr(kA, 0) << vr(kA, 1) << vr(kA, 2);
  Record b;
  for (const int first : {0, 15, 30, 45}) b << vnSum(kB, first, first + 12, 3) << vnSum(kB, first + 2, first + 14, 3);
  storeRecords({{kA, &a}, {kB, &b}});
}

void TiCantonLayer::UebergabeFormAM() {
  clearRecords({kA, kB});
  const auto lines = {vr(kA, 4), vr(kA, 9), vr(kA, 14), vr(kA, 19), vr(kA, 24)};
  Record a;
  a << positives(lines) << negatives(lines) << vrSum(kA, 25, 29);
  const auto provisions = {vr(kB, 0), vr(kB, 5), vr(kB, 8)};
  Record b;
  b << positivesTrm(provisions) << negativesTrm(provisions) << vn(kB, 4) << vr(kB, 4) << vr(kB, 7);
  storeRecords({{kA, &a}, {kB, &b}});
}

void TiCantonLayer::UebergabeFormB2() {
  clearRecords({kA, kB});
  Record a;
  a << vr(kA, 3) << vr(kA, 5) << vnSum(kA, 11, 63, 13) << vn(kA, 65) << vn(kA, 66);
  storeRecords({{kA, &a}});
  UebergabeFormB2B();
}

void TiCantonLayer::UebergabeFormB2B() {
  Record b;
  b << vr(kB, 0);
  storeRecords({{kB, &b}});
}

// Every sheet of Allegato 8: page A the sheet's shares, the canton columns, its line sums and
// the loss; page B its totals, columns, line sums and the loss offset of the four columns.
void TiCantonLayer::UebergabeFormSA() {
  clearRecords({kA, kB});
  Record a;
  a << vn(kA, 57) << vn(kA, 58) << vn(kA, 59) << vn(kA, 61);
  for (int i = 46; i <= 55; ++i) a << va(kA, i);
  for (int r = 0; r <= 4; ++r) a << vnSum(kA, 4 * r, 4 * r + 3);
  a << vnSum(kA, 32, 35) << vnSum(kA, 40, 43) << vnSum(kA, 44, 47) << vn(kA, 64) << vnSum(kA, 24, 27) << vrExact(kA, 6, 9)
    << vnSum(kA, 28, 31) << vnSum(kA, 36, 39) << vrExact(kA, 21, 24) << vnSum(kA, 48, 51) << vnSum(kA, 20, 23)
    << core::FNDiff(vn(kA, 64), vn(kA, 48));

  Record b;
  b << vn(kB, 106) << vn(kB, 74);
  for (int i = 4; i <= 11; ++i) b << va(kB, i);
  for (int l = 0; l <= 13; ++l) b << vnSum(kB, 5 * l + 1, 5 * l + 4);
  b << vn(kB, 70) << vn(kB, 72) << vn(kB, 73) << vn(kB, 75) << vrExact(kB, 11, 14) << vrExact(kB, 16, 19)
    << vrExact(kB, 26, 29);
  for (const int first : {77, 82, 87, 92, 97, 102}) b << vnSum(kB, first, first + 3);
  core::Currency gains;
  core::Currency losses;
  for (int j = 0; j <= 3; ++j) {
    const core::Currency column = amount(vnSum(kB, 77 + j, 97 + j, 5));
    (column < core::Currency() ? losses : gains) += column;
  }
  b << plainNumber(gains) << plainNumber(losses) << core::FNDiff(vr(kB, 32), vr(kB, 33));
  storeRecords({{kA, &a}, {kB, &b}});
}

}  // namespace canton::ti
