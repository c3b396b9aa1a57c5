// Refund claims DA-2 and DA-3, salary certificates (LA), form 12 (BL), the communal business
// tax form of the Geneva build (TT) and form VL.
#include "federal/FormCalculations.h"

#include "core/Blanks.h"
#include "core/Dates.h"
#include "core/FederalForms.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"
#include "core/ValueStore.h"
#include "federal/FormAmounts.h"
#include "federal/SharedSteps.h"

namespace federal {
namespace {

using core::Currency;

constexpr int kA = 0;
constexpr int kB = 1;
// The text a marked box holds; CalcFormD3 compares the whole cell with it.
const QString kMarked = QStringLiteral("\u00fc");
const QString kFullDate = QStringLiteral("DD.MM.YYYY");
const QString kDayMonth = QStringLiteral("DD.MM");

QString master(const CalcContext& context, const char* column) { return context.master(QLatin1String(column)); }

// A whole number with at least two digits.
QString twoDigits(Currency number) { return core::formatPattern(number, u"00"); }

// An amount summed without rounding, written with n whole places and m decimals.
QString formatted(Currency amount, std::int16_t places, std::int16_t decimals) {
  return core::Fn_Fmt(amount.toString(), places, decimals);
}

// A period date of a salary certificate: a blank one gets the day and month given, one of
// exactly ten characters keeps its day and month; both get the tax period's year.
void periodDate(QString& date, const char* dayMonth, const QString& year) {
  // With the year 2023, a blank start date becomes 01.01.2023 and 15.03.2019 becomes 15.03.2023.
  // Text of another length, such as 1.3.2019, stays as typed.
  if (core::isBlank(date)) date = QLatin1String(dayMonth) + year;
  else if (date.size() == 10) date = date.left(6) + year;
}

void quietDate(QString& date, const QString& pattern) { date = core::Is_Datum(date, true, QStringLiteral(" "), pattern); }

}  // namespace

void CalcFormD2(CalcRun& run) {
  const CalcContext& context = run.context;
  FormAmounts v(run.form);
  v.A(kA, 78) = master(context, "RegisterNr");
  v.A(kA, 81) = context.municipality();
  FillTaxpayerHeader(run.form, context, 82, -1, -1, kA);
  FillPlaceDate(run.form, context, 15, kB, 0);
  // Page A holds 14 rows of five amounts, N0 to N69, so a step of 5 adds up one column. N70 joins
  // the third column only, and the fifth is summed and written with its decimals.
  v.setWholeR(kA, 0, v.sumN(kA, 0, 65, 5));
  v.setWholeR(kA, 1, v.sumN(kA, 1, 66, 5));
  v.setWholeR(kA, 2, core::AufRunden(v.N(kA, 70)) + v.sumN(kA, 2, 67, 5));
  v.setWholeR(kA, 3, v.sumN(kA, 3, 68, 5));
  v.setDecimalR(kA, 4, v.exactSumN(kA, 4, 69, 5));
  if (v.on(kB, 0)) {
    v.A(kB, 9) = master(context, "PostkontoNr");
    v.A(kB, 11) = master(context, "BankKontoNr");
    v.A(kB, 12) = master(context, "Bank");
    v.A(kB, 13) = master(context, "PostNrBank");
  }
}

void CalcFormD3(CalcRun& run) {
  const CalcContext& context = run.context;
  FormAmounts v(run.form);
  FillPlaceDate(run.form, context, 13, kB, -1);
  FillClaimantBlock(run.form, context);
  v.A(kA, 72) = context.text(QStringLiteral("Zusatzbl\u00e4tter"));
  // These lines are emptied on every calculation, so nothing typed here lasts.
  for (int i = 73; i <= 75; ++i) v.A(kA, i).clear();
  // Three amounts per row, hence the step of 3. The first column runs one row further than the
  // others, to N57, and only the third is written with two decimals.
  v.setR(kA, 0, formatted(v.exactSumN(kA, 0, 57, 3), 12, 0));
  v.setR(kA, 1, formatted(v.exactSumN(kA, 1, 55, 3), 12, 0));
  v.setR(kA, 2, formatted(v.exactSumN(kA, 2, 56, 3), 12, 2));
  v.setWholeR(kB, 0, v.sumN(kB, 1, 3));
  if (v.on(kB, 1)) {
    // The payment details are emptied before the marks are read, so a switch from one kind of
    // account to the other leaves no old number behind. If both boxes are marked, A6 wins; if
    // neither is, the cells stay empty.
    for (int i : {7, 9, 10, 11}) v.A(kB, i).clear();
    if (v.A(kB, 6) == kMarked) {
      v.A(kB, 7) = master(context, "PostkontoNr");
    } else if (v.A(kB, 8) == kMarked) {
      v.A(kB, 9) = master(context, "BankKontoNr");
      v.A(kB, 10) = master(context, "Bank");
      v.A(kB, 11) = master(context, "PostNrBank");
    }
  }
}

// The year before the context's year fills a blank A3 and is forced onto the period dates, even
// when A3 holds a different year. R1 starts from R0, so R0 has to be computed first.
void CalcFormLA(CalcRun& run) {
  core::federalForms().UpdateSalaryCertificateCaptions(0);
  FormAmounts v(run.form);
  const QString year = QString::number(run.context.year - 1);
  if (core::isBlank(v.A(kA, 3))) v.A(kA, 3) = year;
  periodDate(v.A(kA, 4), "01.01.", year);
  periodDate(v.A(kA, 5), "31.12.", year);
  v.setWholeR(kA, 0, v.sumN(kA, 0, 8));
  v.setWholeR(kA, 1, core::AufRunden(v.R(kA, 0)) - v.sumN(kA, 10, 12));
}

void CalcFormBL(CalcRun& run) {
  const CalcContext& context = run.context;
  FormAmounts v(run.form);
  FillTaxpayerHeader(run.form, context, 0, -1, -1, kB);
  v.A(kA, 20) = master(context, "NameSt");
  v.A(kA, 21) = master(context, "Strasse");
  v.A(kA, 22) = master(context, "PLZ") + QLatin1Char(' ') + master(context, "Ort");
  FillPlaceDate(run.form, context, 19, kA, 0);
  const bool byPid = QStringList{QStringLiteral("BL"), QStringLiteral("SZ"), QStringLiteral("SO")}.contains(context.canton);
  v.A(kB, 7) = master(context, byPid ? "PID" : "RegisterNr");
  v.A(kB, 6) = context.municipality();

  // Line i belongs to salary certificate sheet L00 to L15 and is filled while switch 100 + i is
  // on; otherwise the typed line stays. Item 0 is the amount, items 1 to 5 make up the person's
  // text.
  for (int i = 0; i <= 15; ++i) {
    if (!v.on(kA, 100 + i)) continue;
    const QStringList items = context.handOverItems(QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')), kA);
    QString person = items.value(1).trimmed();
    // Empty parts are skipped so that no double comma appears: "A", "", "C" becomes "A, C".
    // QStringList::value gives an empty string for an item beyond the end, so a short list does no
    // harm.
    for (int item = 2; item <= 5; ++item) {
      const QString part = items.value(item).trimmed();
      if (core::isBlank(person)) person = part;
      else if (!part.isEmpty()) person += QStringLiteral(", ") + part;
    }
    v.A(kA, i) = person;
    v.setN(kA, i, items.value(0));
  }
  // The test covers typed amounts too. When all lines add up to zero, the first line's text is
  // replaced by a notice that no compensation was paid, unless its switch is off.
  if (v.sumN(kA, 0, 15) == Currency()) {
    if (v.on(kA, 100)) v.A(kA, 0) = context.text(QStringLiteral("keine Entsch\u00e4digungen ausbezahlt"));
  } else {
    // The lines come from the certificates: leaving the page saves them.
    core::valueStore().gPageChanged = true;
  }
}

// The years build on each other. With a short year of 24 and blank cells, A1 becomes 23, A4 21 and
// A5 22, and page B shows 2021 and 2022. Typed values win, so a later change of A1 does not alter
// an A4 or A5 already filled.
void CalcFormTT(CalcRun& run) {
  const CalcContext& context = run.context;
  FormAmounts v(run.form);
  v.A(kA, 0) = context.municipality();
  if (core::isBlank(v.A(kA, 2))) v.A(kA, 2) = master(context, "RegisterNr");
  if (core::isBlank(v.A(kA, 1))) v.A(kA, 1) = twoDigits(Currency::fromInt(context.yearShort - 1));
  for (int i : {8, 9, 11, 13, 15}) quietDate(v.A(kA, i), kFullDate);
  // Read after the default for A1 is set, so a blank cell does not count as year zero.
  const Currency year = amountOrZero(v.A(kA, 1).trimmed()).trunc();
  if (core::isBlank(v.A(kA, 4))) v.A(kA, 4) = twoDigits(year - Currency::fromInt(2));
  if (core::isBlank(v.A(kA, 5))) v.A(kA, 5) = twoDigits(year - Currency::fromInt(1));
  v.A(kA, 17) = v.A(kA, 4);
  v.A(kA, 18) = v.A(kA, 5);
  for (int i = 19; i <= 22; ++i) quietDate(v.A(kA, i), kDayMonth);
  for (int i : {23, 24}) quietDate(v.A(kA, i), kFullDate);
  v.A(kB, 0) = QStringLiteral("20") + v.A(kA, 4);
  v.A(kB, 1) = QStringLiteral("20") + v.A(kA, 5);
}

void CalcFormVL(CalcRun& run) {
  FormAmounts v(run.form);
  FillTaxpayerHeader(run.form, run.context, 0, -1, -1, kA);
  // Only the odd cells N1 to N59 count, added up with their decimals.
  v.setDecimalR(kA, 0, v.exactSumN(kA, 1, 59, 2));
}

}  // namespace federal
