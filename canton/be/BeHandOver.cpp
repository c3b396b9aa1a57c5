// The Bern hand-over writer: the records each supplement sheet and the associations' return
// hand to the main return and to the other sheets when they are saved. The E4 sheets hand over
// an empty record; the main return, the power of representation and the federal forms go to
// the federal writer.
#include "canton/be/BeCantonLayer.h"

#include "canton/common/HandOverRecord.h"
#include "canton/zh/ZhCantonLayer.h"
#include "core/FederalForms.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"
#include "core/ValueStore.h"

namespace canton::be {
namespace {

using namespace handover;

double number(const QString& text) { return core::numericValue(text); }

}  // namespace

// Starts from the profit less the reduction, sets aside the percentage already allocated, applies
// the rate to the rest, and only for "BE" adds the set-aside part back. With profit 100,000,
// reduction 10,000, 20 % allocated, rate 50 and addition 1,000: 18,000 is set aside, 72,000
// becomes 36,000, and Bern gets 55,000, or 55 % of the profit.
QString shareOfProfit(const QString& profit, const QString& reduction, const QString& alreadyAllocated,
                      const QString& rate, const QString& fallbackRate, const QString& canton, const QString& addition) {
  const double p = number(profit);
  double x = p - number(reduction);
  const double c = x * number(alreadyAllocated) / 100;
  x -= c;
  // The fallback rate applies when the first is empty, zero or negative.
  const double r = number(rate) > 0 ? number(rate) : number(fallbackRate);
  x = x * r / 100;
  if (canton.trimmed() == QLatin1String("BE")) x += c;
  x += number(addition);
  // A zero profit gives an empty share, since no percentage of it exists.
  if (p == 0) return {};
  return core::FN_Prozent(QString::number(x, 'f', 10), profit, 9, 3);
}

void BeCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  if (formCode == QLatin1String("E0")) UebergabeFormE0();
  else if (formCode == QLatin1String("E1")) UebergabeFormE1();
  else if (formCode == QLatin1String("E2")) UebergabeFormE2();
  else if (formCode == QLatin1String("E3")) UebergabeFormE3();
  else if (formCode == QLatin1String("E4")) zh::UebergabeFormHJ();
  else if (formCode == QLatin1String("E5")) UebergabeFormE5();
  else if (formCode == QLatin1String("VJ")) UebergabeFormVJ();
  else core::federalForms().WriteFederalForm(formCode);
}

// Readers find items by position counted from 1, so the order is fixed: the main return takes 1, 4
// and 6 for the profit, 2, 3 and 5 for the capital.
void BeCantonLayer::UebergabeFormE0() {
  Record a;
  for (int i = 15; i <= 20; ++i) a << vr(kA, i).trimmed();
  storeRecords({{kA, &a}});
}

void BeCantonLayer::UebergabeFormE1() {
  Record a;
  for (const int i : {11, 12, 13, 16}) a << vr(kA, i).trimmed();
  storeRecords({{kA, &a}});
}

void BeCantonLayer::UebergabeFormE2() {
  Record a;
  a << vr(kA, 55) << vr(kA, 70) << vnSum(kA, 111, 114);
  // The fifth field of each block is a computed one and stays out of the sum.
  for (int k = 0; k <= 21; ++k) a << vnSum(kA, 5 * k, 5 * k + 3);
  a << vn(kA, 110);
  // Becomes item 27, which the main return applies to its profit; item 28 after it serves the
  // capital.
  a << shareOfProfit(core::GHVR()(kB, 1), vr(kA, 70), va(kA, 4), vr(kA, 49), vr(kA, 39), va(kA, 3), vr(kA, 55));
  a << vr(kA, 27) << vd(kA, 3);
  storeRecords({{kA, &a}});
}

void BeCantonLayer::UebergabeFormE3() {
  Record a;
  // Later sheets read items 4 and 5 of E30, and E30 totals item 8 of the later ones.
  a << vr(kA, 7) << vr(kA, 8) << vr(kA, 6) << vn(kA, 0) << vn(kA, 1) << vr(kA, 10) << vr(kA, 12) << vn(kA, 54)
    << vr(kA, 10) << vr(kA, 11);
  storeRecords({{kA, &a}});
}

void BeCantonLayer::UebergabeFormE5() {
  Record a;
  a << vnSum(kA, 0, 4) << vnSum(kA, 111, 115) << vnSum(kA, 116, 120);
  // Starts at 1 because block 0 is already item 1.
  for (int k = 1; k <= 21; ++k) a << vnSum(kA, 5 * k, 5 * k + 4);
  a << vn(kA, 110) << vrSum(kA, 1, 4) << vrSum(kA, 17, 21) << vnSum(kA, 75, 79) << vnSum(kA, 80, 84) << vrSum(kA, 60, 64)
    << vd(kA, 3);
  storeRecords({{kA, &a}});
}

void BeCantonLayer::UebergabeFormVJ() {
  Record a;
  a << vn(kB, 15) << vn(kB, 23) << vn(kC, 11) << vr(kC, 1) << vn(kB, 15);
  storeRecords({{kA, &a}});
}

}  // namespace canton::be
