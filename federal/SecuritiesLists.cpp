// Securities lists (WJ, for partnerships WK) with the totals carried from their further
// sheets and from form DA-2, the lists of debts (SJ, SK) and the association return (VJ).
#include "federal/FormCalculations.h"

#include "core/Blanks.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "federal/FormAmounts.h"
#include "federal/SharedSteps.h"

#include <algorithm>
#include <array>

namespace federal {
namespace {

using core::Currency;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

QString registerNumber(const CalcContext& context) { return context.master(QStringLiteral("RegisterNr")); }

void securitiesAddress(FormAmounts& v, const CalcContext& context) {
  if (context.canton == QLatin1String("VD") && context.partnership) {
    v.A(kA, 43) = context.master(QStringLiteral("NameSt")) + QLatin1Char(' ') + context.master(QStringLiteral("VornameSt"));
    v.A(kA, 44) = context.master(QStringLiteral("Ort"));
    return;
  }
  if (core::isBlank(context.addressLine(4))) {
    for (int line = 0; line < 4; ++line) v.A(kA, 42 + line) = context.addressLine(line);
    return;
  }
  v.A(kA, 42) = context.addressLine(0) + QLatin1Char(' ') + context.addressLine(1);
  for (int line = 2; line <= 4; ++line) v.A(kA, 41 + line) = context.addressLine(line);
}

// A switch that is read as a number: any value but 0 is on.
bool numericSwitch(const FormAmounts& v, int page, int index) { return amountOrZero(v.D(page, index)) != Currency(); }

// Adds up the first three hand-over values of the further sheets, page by page: for form WJ the
// groups WJ1, WJ2 and WJ3. QStringList::value gives an empty text past the end, so a short list
// needs no check here.
void carriedTotals(FormAmounts& v, const CalcContext& context) {
  std::array<std::array<Currency, 3>, 2> totals{};
  for (int n = 1; n <= 3; ++n) {
    const QString group = context.formCode + QString::number(n);
    for (int page : {kA, kB}) {
      const QStringList items = context.handOverItems(group, page);
      for (int k = 0; k < 3; ++k)
        totals[static_cast<std::size_t>(page)][static_cast<std::size_t>(k)] += amountOrZero(items.value(k));
    }
  }
  // D(page,80) switches the carry for its page. With it off, N 80 … 82 keep what they hold and
  // still count in the column totals.
  for (int page : {kA, kB})
    if (numericSwitch(v, page, 80))
      for (int k = 0; k < 3; ++k)
        v.setWholeN(page, 80 + k, totals[static_cast<std::size_t>(page)][static_cast<std::size_t>(k)]);
  if (numericSwitch(v, kB, 83)) {
    const QStringList items = context.handOverItems(QStringLiteral("DA2"), kA);
    for (int k = 0; k < 3; ++k) v.setN(kB, 83 + k, items.value(k));
  }
}

void debtList(CalcRun& run) {
  const CalcContext& context = run.context;
  FormAmounts v(run.form);
  FillTaxpayerHeader(run.form, context, 0, -1, -1, kA);
  FillPlaceDate(run.form, context, 51, kB, 0);
  v.A(kA, 5) = context.municipality();
  v.A(kA, 6) = registerNumber(context);
  // Each page has two blocks of five rows with two amounts a row, even indexes in one column and
  // odd ones in the other. R 0 sums N 0, 2, 4, 6 and 8; R 3 sums N 11 … 19.
  for (int page : {kA, kB}) {
    v.setWholeR(page, 0, v.sumN(page, 0, 8, 2));
    v.setWholeR(page, 1, v.sumN(page, 1, 9, 2));
    v.setWholeR(page, 2, v.sumN(page, 10, 18, 2));
    v.setWholeR(page, 3, v.sumN(page, 11, 19, 2));
  }
}

// Losses of eight years offset against the later profits, for one column of page D.
void offsetLosses(FormAmounts& v, int column) {
  // open is the loss not yet offset, zero or negative, so a profit before any loss uses nothing.
  // Years of -100, 60 and 80 give losses -100, used 60 + 40 = 100, and open -100, then -40, then
  // 0.
  Currency losses, used, open;
  for (int year = 0; year < 8; ++year) {
    const Currency x = v.N(kD, 2 * year + column);
    const Currency rounded = core::AufRunden(x);
    if (x < Currency()) {
      losses += rounded;
      open += rounded;
    } else {
      used += std::min(x, -open).floor();
      open = std::min(Currency(), open + rounded);
    }
  }
  v.setWholeR(kD, column, losses);
  // With the switch off, N(3,16 + column) keeps its amount. The remaining loss below reads that
  // field either way, so it has to follow this write; min stops it from rising above zero.
  if (v.on(kD, 8 + column)) v.setWholeN(kD, 16 + column, used);
  v.setWholeR(kD, 2 + column,
              std::min(Currency(), core::AufRunden(v.R(kD, column)) + core::AufRunden(v.N(kD, 16 + column))));
}

// What the two heads share: the place and date of page B, the carried totals of the first sheet
// (emptied on a continuation sheet), the third value of a row defaulting to its first and the
// column totals.
void securitiesBody(CalcRun& run) {
  const CalcContext& context = run.context;
  FormAmounts v(run.form);
  FillPlaceDate(run.form, context, 41, kB, 0);
  // The first sheet of form WJ is group WJ0. The others are emptied because the totals below add
  // these fields on every sheet.
  if (context.group != context.formCode + QLatin1Char('0')) {
    for (int k = 80; k <= 82; ++k) v.setN(kA, k, {});
    for (int k = 80; k <= 85; ++k) v.setN(kB, k, {});
  } else {
    carriedTotals(v, context);
  }

  for (int page : {kA, kB}) {
    // Twenty rows of four values: row 1 is N 4 … 7, and a blank N 6 takes the text of N 4. This
    // comes before the totals because column 1 sums these values.
    for (int k = 2; k <= 78; k += 4)
      if (core::isBlank(v.textN(page, k))) v.setN(page, k, v.textN(page, k - 2));
    for (int column = 0; column < 3; ++column) {
      const int first = column == 0 ? 0 : column + 1;  // the first, third and fourth value of a row
      // Column 0 sums N 0, 4 … 76, column 1 sums N 2 … 78 and column 2 sums N 3 … 79, each plus
      // its carried amount.
      Currency total = v.sumN(page, first, first + 76, 4) + v.N(page, 80 + column);
      if (page == kB) total += v.N(kB, 83 + column);
      v.setWholeR(page, column, total);
    }
  }
}

}  // namespace

void CalcFormWJWK(CalcRun& run) {
  const CalcContext& context = run.context;
  FormAmounts v(run.form);
  v.A(kA, 40) = context.municipality();
  v.A(kA, 41) = registerNumber(context);
  securitiesAddress(v, context);
  securitiesBody(run);
}

void CalcFormWJWKNE(CalcRun& run) {
  const CalcContext& context = run.context;
  run.form.VA(kA, 40) =
      context.master(QStringLiteral("NameSt")) + QLatin1Char(' ') + context.master(QStringLiteral("VornameSt"));
  securitiesBody(run);
}

void CalcFormSJ(CalcRun& run) { debtList(run); }
void CalcFormSK(CalcRun& run) { debtList(run); }

void CalcFormVJ(CalcRun& run) {
  const CalcContext& context = run.context;
  FormAmounts v(run.form);
  FillTaxpayerHeader(run.form, context, 2, -1, -1, kA);
  // Changes the run-wide default place, which FillPlaceDate puts into blank place fields from here
  // on.
  core::runState().gDefaultPlace = v.A(kD, 17);
  v.A(kA, 0) = context.municipality();
  v.A(kA, 1) = registerNumber(context);
  v.A(kA, 16) = context.master(QStringLiteral("BeginnGJahr"));
  v.A(kA, 17) = context.master(QStringLiteral("EndeGJahr"));

  // A switch that is on replaces the even-numbered amount with its odd neighbour, before the
  // offsets read them.
  for (int i = 0; i <= 8; ++i)
    if (v.on(kD, i)) v.setN(kD, 2 * i, v.textN(kD, 2 * i + 1));
  offsetLosses(v, 0);
  offsetLosses(v, 1);

  // Switch 100 + i copies N(1,i + 1) into N(1,i) ahead of the sums. Indexes 40 … 43 are left out;
  // switches 1 and 2 fill those below.
  for (int i = 0; i <= 44; ++i)
    if ((i <= 39 || i == 44) && v.on(kB, 100 + i)) v.setN(kB, i, v.textN(kB, i + 1));
  v.setWholeR(kB, 0, v.sumN(kB, 0, 12, 2));
  v.setWholeR(kB, 1, v.sumN(kB, 1, 13, 2));
  v.setWholeR(kB, 2, v.sumN(kB, 14, 32, 2));
  v.setWholeR(kB, 3, v.sumN(kB, 15, 33, 2));
  v.setWholeR(kB, 4, v.sumN(kB, 34, 38, 2));
  v.setWholeR(kB, 5, v.sumN(kB, 35, 39, 2));
  // A negative difference counts as 0, so it cannot raise the results in R 8 and R 9.
  v.setWholeR(kB, 6, std::max(Currency(), FormAmounts::difference(v.R(kB, 4), v.N(kB, 44))));
  v.setWholeR(kB, 7, std::max(Currency(), FormAmounts::difference(v.R(kB, 5), v.N(kB, 45))));
  v.setWholeR(kB, 8, core::AufRunden(v.R(kB, 0)) - FormAmounts::whole({v.R(kB, 2), v.R(kB, 6)}));
  v.setWholeR(kB, 9, core::AufRunden(v.R(kB, 1)) - FormAmounts::whole({v.R(kB, 3), v.R(kB, 7)}));
  // The order of the three switches matters, as each reads what the one before may have written:
  // page D's remaining losses go to 40 and 41, the results combined with them to 42 and 43, and
  // those on to 46 and 47.
  if (v.on(kB, 1)) {
    v.setN(kB, 40, v.textR(kD, 2));
    v.setN(kB, 41, v.textR(kD, 3));
  }
  if (v.on(kB, 2)) {
    v.setWholeN(kB, 42, FormAmounts::whole({v.R(kB, 8), v.N(kB, 40)}));
    v.setWholeN(kB, 43, FormAmounts::whole({v.R(kB, 9), v.N(kB, 41)}));
  }
  if (v.on(kB, 3)) {
    v.setN(kB, 46, v.textN(kB, 42));
    v.setN(kB, 47, v.textN(kB, 43));
  }

  v.setWholeR(kC, 0, v.sumN(kC, 0, 24, 2));
  v.setWholeR(kC, 1, v.sumN(kC, 1, 25, 2));
  v.setWholeR(kC, 2, v.sumN(kC, 26, 42, 2));
  v.setWholeR(kC, 3, v.sumN(kC, 27, 43, 2));
  v.setWholeR(kC, 4, FormAmounts::difference(v.R(kC, 0), v.R(kC, 2)));
  v.setWholeR(kC, 5, FormAmounts::difference(v.R(kC, 1), v.R(kC, 3)));
  v.setWholeR(kC, 6, FormAmounts::difference(v.R(kC, 5), v.N(kC, 44)));
}

}  // namespace federal
