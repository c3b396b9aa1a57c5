// Partnership forms: the return of a general or limited partnership (KK) with its partner
// splits, its insert sheet (BU), supplementary sheets (BK) and partner sheets (MA), and the
// extract of the goods or factory account (AW).
#include "federal/FormCalculations.h"

#include "core/Blanks.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "federal/FormAmounts.h"
#include "federal/SharedSteps.h"

namespace federal {
namespace {

using core::Currency;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;
constexpr int kPartners = 5;
const Currency kHundred = Currency::fromInt(100);

QString registerNumber(const CalcContext& context) { return context.master(QStringLiteral("RegisterNr")); }

// The right side's sum less the left side's goes to the left balancing value when it is
// positive, else the left less the right to the right one; then both side totals.
void balanceBlock(FormAmounts& v, int page, int left, int leftEnd, int right, int rightEnd, int totals) {
  // The ranges stop before the balancing cells at leftEnd + 1 and rightEnd + 1, so a value from an
  // earlier run does not enter the comparison. With 700 on the left and 1000 on the right, the
  // left balancing cell gets 300 and both totals become 1000.
  const Currency leftSum = v.sumN(page, left, leftEnd);
  const Currency rightSum = v.sumN(page, right, rightEnd);
  const Currency d = rightSum - leftSum;
  if (d > Currency()) {
    v.setWholeN(page, leftEnd + 1, d);
    // The opposite cell is emptied, as the side totals below include both balancing cells and an
    // old amount would be counted.
    v.setN(page, rightEnd + 1, {});
  } else {
    v.setWholeN(page, rightEnd + 1, leftSum - rightSum);
    v.setN(page, leftEnd + 1, {});
  }
  v.setWholeR(page, totals, v.sumN(page, left, leftEnd + 1));
  v.setWholeR(page, totals + 1, v.sumN(page, right, rightEnd + 1));
}

// The three two-sided blocks and the three alternating sums of a page.
void accountBlocks(FormAmounts& v, int page) {
  balanceBlock(v, page, 0, 10, 12, 19, 0);
  balanceBlock(v, page, 21, 31, 33, 40, 2);
  balanceBlock(v, page, 42, 52, 54, 61, 4);
  // Each block has 13 cells, starting at N63, N76 and N89. The seven at even offsets are set
  // against the six at odd offsets; the second result adds the difference back to the six, so it
  // meets the third one, the sum of the seven.
  for (int k = 0; k < 3; ++k) {
    const int b = 63 + 13 * k;
    const Currency seven = v.sumN(page, b, b + 12, 2);
    const Currency six = v.sumN(page, b + 1, b + 11, 2);
    v.setWholeR(page, 6 + 3 * k, seven - six);
    v.setWholeR(page, 7 + 3 * k, six + core::AufRunden(v.R(page, 6 + 3 * k)));
    v.setWholeR(page, 8 + 3 * k, seven);
  }
}

// The partners' parts of a total by their shares, each in whole units; what the parts leave
// of the total goes to the first partner. `part` and `share` are the first partner's indexes.
void splitAmongPartners(FormAmounts& v, int partPage, int part, int partStep, const QString& total, int sharePage,
                        int share, int shareStep) {
  for (int i = 0; i < kPartners; ++i)
    v.setN(partPage, part + partStep * i, core::FN_Prozent_Von(total, v.textN(sharePage, share + shareStep * i), 9, 0));
  // The sum includes the first partner's own part, so adding total less parts corrects it in
  // either direction. A total of 100 with parts of 33, 33 and 33 leaves 1, and the first partner
  // gets 34. Shares that do not add up to 100 percent also end up here.
  const Currency parts = v.sumN(partPage, part, part + partStep * (kPartners - 1), partStep);
  v.setWholeN(partPage, part, core::AufRunden(v.N(partPage, part)) + core::AufRunden(amountOrZero(total)) - parts);
}

// A partner's row on page C spans seven cells from N120: the share, three parts at offsets 1 to 3
// and their sum at offset 4. This fills the sum, so it must run again whenever a part changes.
void partnerResults(FormAmounts& v) {
  for (int i = 0; i < kPartners; ++i) {
    const int at = 121 + 7 * i;
    v.setWholeN(kC, at + 3, FormAmounts::whole({v.N(kC, at), v.N(kC, at + 1), v.N(kC, at + 2)}));
  }
}

}  // namespace

// Page C comes first, then page B, which takes R15 of page C, and last page D, which takes the
// shares, N118, N119 and R11 of page C. Moving a block ahead of its source would make it compute
// with values of the previous run.
void CalcFormKK(CalcRun& run) {
  const CalcContext& context = run.context;
  FormAmounts v(run.form);
  FillTaxpayerHeader(run.form, context, 2, -1, -1, kA);
  // This goes into run state outside the form, so other code can see the place of the form
  // calculated last.
  core::runState().gDefaultPlace = v.A(kD, 8);
  v.A(kA, 0) = context.municipality();
  v.A(kA, 1) = registerNumber(context);
  const bool basel = context.canton == QLatin1String("BL");
  if (basel) v.A(kA, 35) = context.master(QStringLiteral("PID"));

  v.setWholeR(kC, 15, v.sumN(kC, 126, 154, 7));
  // The range covers partners two to five; the first one gets what they leave of 100, so shares of
  // 25.5 and 30 give 44.5. Without other shares, or with A14 blank, the first share stays as
  // entered.
  const Currency otherShares = v.exactSumN(kC, 127, 148, 7);
  if (otherShares != Currency() && !core::isBlank(v.A(kA, 14))) v.setDecimalN(kC, 120, kHundred - otherShares);

  // The splits take page B's results as they stand before page B is recomputed below.
  const QString results[] = {v.textR(kB, 10), v.textR(kB, 11), v.textR(kB, 12)};
  // Ties an entry of results to the page C switch that lets the program fill its column of parts.
  struct Split {
    int result;
    int switchIndex;
  };
  const Split splits[] = {{0, 5}, {1, 3}, {2, 4}};
  for (int i = 0; i < kPartners; ++i)
    for (const Split& s : splits)
      if (v.on(kC, s.switchIndex))
        v.setN(kC, 121 + s.result + 7 * i, core::FN_Prozent_Von(results[s.result], v.textN(kC, 120 + 7 * i), 9, 0));
  partnerResults(v);
  // Same correction as in splitAmongPartners, once per column: a result of 1000 with parts adding
  // up to 999 raises the first part by 1. A column whose switch is off keeps its entries.
  for (const Split& s : splits) {
    if (!v.on(kC, s.switchIndex)) continue;
    const int first = 121 + s.result;
    const Currency parts = v.sumN(kC, first, first + 7 * (kPartners - 1), 7);
    v.setWholeN(kC, first, core::AufRunden(v.N(kC, first)) + core::AufRunden(amountOrZero(results[s.result])) - parts);
  }
  // Repeated because the first partner's parts have just changed; R14 then adds up the corrected
  // sums.
  partnerResults(v);
  v.setWholeR(kC, 14, v.sumN(kC, 124, 152, 7));

  if (v.on(kC, 1)) {
    v.setN(kC, 86, context.handOver(QStringLiteral("WK0"), kA, 1));
    v.setN(kC, 99, context.handOver(QStringLiteral("WK0"), kA, 2));
  }
  if (v.on(kC, 2)) {
    v.setN(kC, 87, context.handOver(QStringLiteral("WK0"), kB, 1));
    v.setN(kC, 100, context.handOver(QStringLiteral("WK0"), kB, 2));
  }
  if (basel) {
    v.setWholeR(kC, 16, v.sumN(kC, 160, 172));
    v.setWholeR(kC, 17, v.sumN(kC, 173, 178));
    v.setWholeR(kC, 18, v.R(kC, 16) - v.R(kC, 17));
  }
  // Both cells lie inside the ranges summed next, so anything left in them would enter R6 and R9.
  v.setN(kC, 89, {});
  v.setN(kC, 102, {});
  // Two parallel columns, 13 cells apart for the additions and 6 apart for the deductions: R8 and
  // R11 are additions less deductions. N118 must be set before R12, and R13 joins R11 and R12.
  v.setWholeR(kC, 6, v.sumN(kC, 78, 90));
  v.setWholeR(kC, 9, v.sumN(kC, 91, 103));
  v.setWholeR(kC, 7, v.sumN(kC, 104, 109));
  v.setWholeR(kC, 10, v.sumN(kC, 110, 115));
  v.setWholeR(kC, 8, v.R(kC, 6) - v.R(kC, 7));
  v.setWholeR(kC, 11, v.R(kC, 9) - v.R(kC, 10));
  v.setWholeN(kC, 118, v.sumN(kC, 116, 117));
  v.setWholeR(kC, 12, FormAmounts::difference(v.N(kC, 118), v.N(kC, 119)));
  v.setWholeR(kC, 13, FormAmounts::whole({v.R(kC, 11), v.R(kC, 12)}));

  // Has to precede R9, whose range N30 to N35 contains this cell.
  v.setN(kB, 33, v.textR(kC, 15));
  v.setWholeR(kB, 8, v.sumN(kB, 12, 23));
  v.setR(kB, 34, {});
  v.setWholeR(kB, 9, v.sumN(kB, 30, 35));
  v.setWholeR(kB, 10, v.R(kB, 8) - v.R(kB, 9));
  v.setWholeR(kB, 11, v.sumN(kB, 43, 46));
  v.setWholeR(kB, 1, v.sumN(kB, 47, 48));
  v.setWholeR(kB, 12, v.R(kB, 1) - v.N(kB, 49));
  v.setWholeR(kB, 13, FormAmounts::whole({v.R(kB, 10), v.R(kB, 11), v.R(kB, 12)}));

  // Page D has its own copy of the shares, which the splits below read; with the switch off they
  // use the shares already on page D.
  if (v.on(kD, 1))
    for (int i = 0; i < kPartners; ++i) v.setN(kD, 5 + 6 * i, v.textN(kC, 120 + 7 * i));
  if (v.on(kD, 2)) {
    const Currency firstAmounts = v.sumN(kD, 4, 28, 6);
    if (firstAmounts > Currency()) {
      // The amounts entered per partner are taken off R11 first and the remainder is split by
      // share: 100000 less 40000 leaves 60000, of which 25 percent is 15000. Without entered
      // amounts above zero, the cells of the split stay untouched.
      const Currency rest = FormAmounts::difference(v.R(kC, 11), firstAmounts);
      for (int i = 0; i < kPartners; ++i)
        v.setWholeN(kD, 6 + 6 * i, core::AufRunden(rest * v.N(kD, 5 + 6 * i) / kHundred));
      const Currency parts = v.sumN(kD, 6, 30, 6);
      // The first partner absorbs the rounding, so the parts add up to the remainder exactly.
      v.setWholeN(kD, 6, core::AufRunden(v.N(kD, 6)) + rest - parts);
    }
  }
  if (v.on(kD, 3)) splitAmongPartners(v, kD, 7, 6, v.textN(kC, 118), kD, 5, 6);
  if (v.on(kD, 4)) splitAmongPartners(v, kD, 8, 6, v.textN(kC, 119), kD, 5, 6);
  // A partner's row on page D has six cells from N4: three of them are added, the one at offset 4
  // is deducted and the result goes to offset 5. All splits must be done by now.
  for (int i = 0; i < kPartners; ++i) {
    const int at = 4 + 6 * i;
    v.setWholeN(kD, at + 5,
                FormAmounts::whole({v.N(kD, at), v.N(kD, at + 2), v.N(kD, at + 3)}) - core::AufRunden(v.N(kD, at + 4)));
  }
  v.setWholeR(kD, 3, v.sumN(kD, 9, 33, 6));
}

void CalcFormBU(CalcRun& run) {
  const CalcContext& context = run.context;
  FormAmounts v(run.form);
  FillTaxpayerHeader(run.form, context, 0, -1, -1, kA);
  FillPlaceDate(run.form, context, 10, kA, 0);
  v.A(kA, 5) = context.municipality();
  v.A(kA, 6) = registerNumber(context);
  v.setWholeR(kA, 1, v.sumN(kA, 8, 9));
  // N7 balances the sheet and is left out of its own calculation. With R1 at 800, N10 to N13 at
  // 200 and N0 to N6 at 900 it becomes 100, so that R0 and R2 both come to 1000.
  if (v.on(kA, 1))
    v.setWholeN(kA, 7, core::AufRunden(v.R(kA, 1)) + v.sumN(kA, 10, 13) - v.sumN(kA, 0, 6));
  v.setWholeR(kA, 2, core::AufRunden(v.R(kA, 1)) + v.sumN(kA, 10, 13));
  v.setWholeR(kA, 0, v.sumN(kA, 0, 7));
  v.setWholeR(kA, 3, FormAmounts::difference(v.N(kA, 14), v.N(kA, 16)));
  v.setWholeR(kA, 4, FormAmounts::difference(v.N(kA, 15), v.N(kA, 17)));
  v.setR(kA, 5, quotientText(v.R(kA, 3), kHundred, v.N(kA, 14)));
  v.setR(kA, 6, quotientText(v.R(kA, 4), kHundred, v.N(kA, 15)));
  accountBlocks(v, kB);
}

// Page A here has the same cell layout as page B of CalcFormBU, so an index changed in
// accountBlocks affects both forms.
void CalcFormBK(CalcRun& run) {
  FormAmounts v(run.form);
  accountBlocks(v, kA);
}

void CalcFormMA(CalcRun& run) {
  const CalcContext& context = run.context;
  std::int16_t highestSheet = run.highestMASheet;
  core::federalForms().UpdateFormMACaptions(0, highestSheet);
  FormAmounts v(run.form);
  FillTaxpayerHeader(run.form, context, 2, 12, 13, kA);
  FillPlaceDate(run.form, context, 18, kA, 0);
  v.A(kA, 0) = context.municipality();
  v.A(kA, 1) = registerNumber(context);
  // R0 must come first, since the next result adds it to N0 and N1.
  v.setWholeR(kA, 0, FormAmounts::whole({v.N(kA, 2), v.N(kA, 3)}) - core::AufRunden(v.N(kA, 4)));
  v.setWholeR(kA, 1, FormAmounts::whole({v.N(kA, 0), v.N(kA, 1), v.R(kA, 0)}));
  v.setWholeR(kA, 2, FormAmounts::whole({v.N(kA, 8), v.N(kA, 9), v.N(kA, 10)}) - core::AufRunden(v.N(kA, 11)));
}

void CalcFormAW(CalcRun& run) {
  const CalcContext& context = run.context;
  FormAmounts v(run.form);
  FillPlaceDate(run.form, context, 11, kA, 0);
  FillTaxpayerHeader(run.form, context, 0, -1, -1, kA);
  v.A(kA, 5) = context.municipality();
  v.A(kA, 6) = registerNumber(context);
  v.setWholeR(kA, 1, v.sumN(kA, 8, 13));
  // R2 is what N0 to N7 leave of R1: 1000 against 800 gives 200. Both sides then close with the
  // same total, which is why R0 simply repeats R1.
  v.setWholeR(kA, 2, core::AufRunden(v.R(kA, 1)) - v.sumN(kA, 0, 7));
  v.setWholeR(kA, 0, v.R(kA, 1));
  v.setWholeR(kA, 3, FormAmounts::difference(v.N(kA, 14), v.N(kA, 15)));
  v.setWholeR(kA, 5, FormAmounts::difference(v.N(kA, 16), v.N(kA, 17)));
  v.setR(kA, 4, quotientText(v.R(kA, 3), kHundred, v.N(kA, 14)));
  v.setR(kA, 6, quotientText(v.R(kA, 5), kHundred, v.N(kA, 16)));
}

}  // namespace federal
