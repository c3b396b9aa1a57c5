// Participation forms: the list of participations (AB) with its quotas, shares of the total
// assets and net income, and the change of their cost (NA).
#include "federal/FormCalculations.h"

#include "core/Blanks.h"
#include "core/CantonLayer.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"
#include "core/Strings.h"
#include "federal/FormAmounts.h"
#include "federal/SharedSteps.h"

#include <algorithm>

namespace federal {
namespace {

using core::Currency;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kRows = 5;
const Currency kHundred = Currency::fromInt(100);
// The raw value counts ten-thousandths, so 500 is 0.05.
const Currency kFivePercent = Currency::fromRaw(500);

QString master(const CalcContext& context, const char* column) { return context.master(QLatin1String(column)); }

// Canton NE gets a single name line and nothing more. OW shows the PID in A6 where the other
// cantons show the register number, and the step that enters the municipality in A5 is skipped for
// it.
void participationHeader(CalcRun& run) {
  core::ValueArrays& form = run.form;
  const CalcContext& context = run.context;
  if (context.canton == QLatin1String("NE")) {
    form.VA(kA, 0) = master(context, "NameSt") + QLatin1Char(' ') + master(context, "VornameSt");
    return;
  }
  FillTaxpayerHeader(form, context, 0, -1, -1, kA);
  const bool obwalden = context.canton == QLatin1String("OW");
  if (!obwalden) form.VA(kA, 5) = context.municipality();
  form.VA(kA, 6) = master(context, obwalden ? "PID" : "RegisterNr");
}

// N(1,5i+4) in percent of the total assets, three decimals, at least six characters.
QString shareOfAssets(Currency value, Currency total) {
  // A zero on either side leaves the cell empty, and a zero total could not be divided by. A value
  // of 50 in a total of 1000 gives 5000 / 1000, written 5.000 and padded to six characters.
  if (total == Currency() || value == Currency()) return {};
  return core::LPad(core::formatPattern(value * kHundred / total, u"#0.000"), 6);
}

}  // namespace

// The first sheet (group ABA or A2A) also carries the totals over all sheets; a continuation sheet
// takes N35 and N36 from the first one. Both must be in place before the rows are computed, since
// the rows divide by N35 and spread N36 among themselves.
void CalcFormAB(CalcRun& run) {
  const CalcContext& context = run.context;
  FormAmounts v(run.form);
  FillPlaceDate(run.form, context, 21, kB, 0);
  if (context.pageWindowOpen && context.pageLetter == QLatin1String("B")) core::cantonLayer().MakeGrids();
  participationHeader(run);

  const bool continuation = context.group != QLatin1String("ABA") && context.group != QLatin1String("A2A");
  if (continuation) {
    const QString first = context.formCode + QLatin1Char('A');
    v.setN(kB, 35, context.handOver(first, kA, 1));
    v.setN(kB, 36, context.handOver(first, kA, 2));
  } else if (context.canton == QLatin1String("OW") && v.on(kB, 36)) {
    // Each of the four sheets BT0 to BT3 is rounded before it is added, so the result is a sum of
    // whole amounts.
    Currency costs;
    for (int n = 0; n <= 3; ++n)
      costs += core::AufRunden(amountOrZero(context.handOver(QStringLiteral("BT%1").arg(n), kB, 1)));
    v.setWholeN(kB, 36, costs);
  }

  for (int i = 0; i < kRows; ++i) v.setN(kB, 5 * i + 2, quotientText(v.N(kB, 5 * i + 1), kHundred, v.N(kB, 5 * i)));

  const Currency assets = v.N(kB, 35);
  for (int i = 0; i < kRows; ++i) v.A(kB, 4 * i + 3) = shareOfAssets(v.N(kB, 5 * i + 4), assets);

  // Each row owns five cells from N38 on: net income, five percent of it, financing charge,
  // positive rest, negative rest. A switch that is off leaves its cell as it stands, and the later
  // steps use that value. Net 10000, N(5i+4) 20000, N36 3000 and assets 100000 give 500, 600 and a
  // rest of 8900.
  for (int i = 0; i < kRows; ++i) {
    const int net = 5 * i + 38;
    if (v.on(kB, 1)) v.setWholeN(kB, net, v.N(kB, 2 * i + 25) - v.N(kB, 2 * i + 26));
    if (v.on(kB, 2)) v.setDecimalN(kB, net + 1, core::AufRunden(v.N(kB, net) * kFivePercent));
    // The financing charge multiplies before it divides, so that no decimal of the ratio is
    // lost; without total assets it is empty.
    if (v.on(kB, 3))
      v.setDecimalN(kB, net + 2,
                    assets == Currency() ? Currency() : core::AufRunden(v.N(kB, 5 * i + 4) * v.N(kB, 36) / assets));
    if (v.on(kB, 4)) {
      const Currency rest = v.N(kB, net) - v.N(kB, net + 1) - v.N(kB, net + 2);
      // One cell of the pair is filled and the other emptied, so a changed sign leaves no old
      // amount behind. A rest of -220 is stored as 220 in the second cell; a rest of zero goes
      // there too.
      if (rest > Currency()) {
        v.setWholeN(kB, net + 3, rest);
        v.setN(kB, net + 4, {});
      } else {
        v.setN(kB, net + 3, {});
        v.setWholeN(kB, net + 4, -rest);
      }
    }
  }
  v.setWholeR(kB, 0, v.sumN(kB, 41, 61, 5));
  v.setWholeR(kB, 1, v.sumN(kB, 42, 62, 5));

  // The totals and N37 belong to the first sheet, so a continuation sheet empties them and stops
  // here.
  if (continuation) {
    v.setR(kB, 2, {});
    v.setR(kB, 3, {});
    v.setN(kB, 37, {});
    return;
  }
  Currency income = core::AufRunden(v.R(kB, 0));
  for (int n = 1; n <= context.participationSheets; ++n)
    income += core::AufRunden(amountOrZero(context.handOver(QStringLiteral("AB%1").arg(n), kA, 3)));
  v.setWholeR(kB, 2, income);
  if (v.on(kB, 0)) v.setN(kB, 37, context.netProfit);
  // Read only now, because the switch above may just have replaced N37.
  const Currency profit = v.N(kB, 37);
  // An income of 8900 on a profit of 35600 gives 25.000; 50000 on 40000 would be 125 and is capped
  // at 100.000. A zero or negative profit leaves the result empty.
  v.setR(kB, 3, profit > Currency()
                    ? core::formatPattern(std::min(kHundred, v.R(kB, 2) * kHundred / profit), u"0.000")
                    : QString());
}

void CalcFormNA(CalcRun& run) {
  const CalcContext& context = run.context;
  FormAmounts v(run.form);
  FillPlaceDate(run.form, context, 11, kA, 0);
  if (v.on(kA, 0)) {
    const QString place = master(context, "PLZ") + QLatin1Char(' ') + master(context, "Ort");
    // For OW the four lines run through A3, so the year default below finds that cell taken.
    if (context.canton == QLatin1String("OW")) {
      v.A(kA, 0) = master(context, "PID");
      v.A(kA, 1) = master(context, "NameSt");
      v.A(kA, 2) = master(context, "Strasse");
      v.A(kA, 3) = place;
    } else {
      v.A(kA, 0) = master(context, "NameSt");
      v.A(kA, 1) = master(context, "Strasse");
      v.A(kA, 2) = place;
    }
  }
  if (core::isBlank(v.A(kA, 3))) v.A(kA, 3) = QString::number(context.year - 1);
  // The cells lie in rows of five, one per column, hence the steps of 5. Column 0 takes N10, adds
  // N15 to N50 and subtracts N55 to N70: 1000 + 500 - 200 puts 1300 into N75. With the switch off,
  // the result uses the N75 already there.
  for (int c = 0; c < kRows; ++c) {
    if (v.on(kA, 1))
      v.setWholeN(kA, 75 + c,
                  core::AufRunden(v.N(kA, 10 + c)) + v.sumN(kA, 15 + c, 50 + c, 5) - v.sumN(kA, 55 + c, 70 + c, 5));
    v.setWholeR(kA, c, FormAmounts::difference(v.N(kA, 75 + c), v.N(kA, 80 + c)));
  }
}

}  // namespace federal
