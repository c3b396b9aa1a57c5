// The withholding-tax returns on distributed earnings: forms 103 and 110 (with the 2-D
// barcode of their data on page A) and form 102.
#include "federal/FormCalculations.h"

#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "federal/ShareKinds.h"
#include "federal/SharedSteps.h"
#include "federal/WithholdingBarcode.h"
#include "federal/WithholdingSteps.h"
#include "forms/RecordNumber.h"
#include "forms/ValueFormat.h"

#include <array>
#include <utility>

namespace federal {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;

// Like its namesake in the other forms, but for any page, since these returns also have switches
// on pages B and C.
bool on(const core::ValueArrays& form, int page, int index) { return form.VD(page, index) == QLatin1String("1"); }

// Item 1 of page A of the sheet's hand-over record, which is the sheet's tax, with two decimals.
QString sheetTax(const CalcContext& context, const QString& group) {
  std::int16_t places = 10;
  return core::Fn_Fmt(context.handOver(group, kA, 1), places, 2);
}

// The tax of the sheets of forms 106 and 108, in whole units.
QString taxOfWithholdingSheets(const CalcContext& context) {
  std::int16_t places = 10;
  // The first sheets of both forms carry the letter A in their group names; the further sheets,
  // numbered 01 to 09, are added in the loop below.
  const core::Currency first = core::amountOf(context.handOver(QStringLiteral("VTA"), kA, 1)) +
                               core::amountOf(context.handOver(QStringLiteral("M8A"), kA, 1));
  QString total = core::Fn_Fmt(first.toString(), places, 2);
  // The canton decides the first letter of the numbered sheets: Y01 to Y09 in GE and SG, V01 to
  // V09 elsewhere. M01 to M09 are the same for all cantons.
  const bool lettersY = context.canton == QLatin1String("GE") || context.canton == QLatin1String("SG");
  for (const QChar letter : {lettersY ? QLatin1Char('Y') : QLatin1Char('V'), QLatin1Char('M')})
    for (int sheet = 1; sheet <= 9; ++sheet)
      total = core::FnAdd({total, sheetTax(context, letter + QStringLiteral("0%1").arg(sheet))});
  return core::Fn_Fmt(total, places, 2);
}

// Each of the four lines takes three fields, with the kind at 15 + 3i and the amount at 16 + 3i;
// the line's code is at 43 + i. The third line (i = 2) thus uses A 21, A 22 and A 45.
void formatShareLines(core::ValueArrays& form, const CalcContext& context) {
  for (int i = 0; i < 4; ++i) {
    QString& amount = form.VA(kA, 16 + 3 * i);
    if (core::isNumeric(amount) && core::amountOf(amount) > core::Currency())
      amount = forms::formatNumber(forms::RecordNumber::read(amount), u"#,###.00");
    if (on(form, kA, 14)) {
      QString& kind = form.VA(kA, 15 + 3 * i);
      // The kind is replaced in the form first, because the code below is derived from the
      // replaced text and not from the typed one.
      kind = ShareCapitalKindText(kind);
      form.VA(kA, 43 + i) = ShareTitleKindCode(kind, context.formCode);
    }
  }
  // With D 20 at "1" the barcode takes its share lines from the schedule, so the codes are not
  // copied to D 15 to 18.
  if (!on(form, kA, 20))
    for (int i = 0; i < 4; ++i) form.VD(kA, 15 + i) = form.VA(kA, 43 + i);
}

// The dates that the barcode data holds.
constexpr std::array<int, 4> kBarcodeDates = {12, 13, 14, 29};

std::array<QString, kBarcodeDates.size()> datesOf(const core::ValueArrays& form) {
  std::array<QString, kBarcodeDates.size()> dates;
  for (std::size_t i = 0; i < dates.size(); ++i) dates[i] = form.VA(kA, kBarcodeDates[i]);
  return dates;
}

// The symbol of the page's data with its dates as they were typed.
void showSymbol(CalcRun& run, std::array<QString, kBarcodeDates.size()> dates) {
  core::ValueArrays& form = run.form;
  // The first swap puts the typed dates into the form and keeps the normalised ones in the array;
  // the second, after the data string is built, puts them back. The form therefore leaves this
  // function unchanged.
  for (std::size_t i = 0; i < dates.size(); ++i) std::swap(form.VA(kA, kBarcodeDates[i]), dates[i]);
  // Form code and page letter make the page key: "VS" and "A" give "VSA", which selects form 103,
  // while other keys mean 110.
  const QString data = BuildWithholdingBarcode(run.context.formCode + run.context.pageLetter, form);
  for (std::size_t i = 0; i < dates.size(); ++i) std::swap(form.VA(kA, kBarcodeDates[i]), dates[i]);
  ShowWithholdingSymbol(data, run.pictures);
}

}  // namespace

// Runs for each page of the return, but draws page code and symbol only on page A. The page A
// amounts must be finished before page C copies them, and the typed dates must be saved before
// anything rewrites them.
void CalcFormVSPG(CalcRun& run) {
  core::ValueArrays& form = run.form;
  const CalcContext& context = run.context;
  formatSevenDigitNumber(form.VA(kA, 8));
  const bool pageA = context.pageLetter == QLatin1String("A");
  if (pageA) ShowPageCode128(context, run.pictures);
  // The barcode takes the dates as typed, before they are normalised below.
  const std::array<QString, kBarcodeDates.size()> typedDates = datesOf(form);
  FillTaxpayerHeader(form, context, 0, -1, -1, kA);
  FillPlaceDate(form, context, 39, kA, 0);
  for (const int index : {11, 12, 13, 14, 29, 38}) normaliseDate(form.VA(kA, index), false);
  FillContactPerson(form, context, 7, 6);
  if (on(form, kA, 9)) {
    // These two are filled after the normalising loop, so they appear just as the master data hold
    // them.
    form.VA(kA, 11) = context.master(QStringLiteral("BeginnGJahr"));
    form.VA(kA, 12) = context.master(QStringLiteral("EndeGJahr"));
  }
  // N 10 to 12 form a chain, each read by a later step, so the order matters. Base 1000 gives tax
  // 350.00; less 50 in N 9 and 100 in N 8, N 12 becomes 200. A switched-off step passes on the
  // typed amount.
  if (on(form, kA, 10)) form.VN(kA, 10) = core::FN_Obj_Add(form.VN.row(kA), 1, 7, 2, false);
  if (on(form, kA, 11)) form.VN(kA, 11) = taxAt(form.VN(kA, 10), 0.35f);
  // Unlike the other switches, any number other than zero turns this one on.
  if (core::numericValue(form.VD(kA, 8)) != 0) form.VN(kA, 8) = taxOfWithholdingSheets(context);
  if (on(form, kA, 12)) form.VN(kA, 12) = plainDifference(form.VN(kA, 11), form.VN(kA, 9), form.VN(kA, 8));
  formatShareLines(form, context);
  if (on(form, kB, 2)) form.VN(kB, 8) = core::FN_Obj_Add(form.VN.row(kB), 0, 7, 1, false);
  if (on(form, kC, 0)) form.VA(kC, 0) = form.VA(kA, 8);
  if (on(form, kC, 1))
    BuildReferenceLine(form, 12, context.formCode == QLatin1String("VS") ? QStringLiteral("103") : QStringLiteral("110"));
  // Copies the balance of this run, so it must follow the calculation of N 12 above.
  if (on(form, kC, 2)) form.VN(kC, 0) = form.VN(kA, 12);
  // The symbol is drawn last, so that it carries the amounts and codes of this run.
  if (pageA) showSymbol(run, typedDates);
}

// Sum, tax and balance of page A are recomputed in each run without a switch; switches exist only
// for the total of page B and the copies on page C. This form has a page code but no 2-D symbol.
void CalcFormG2(CalcRun& run) {
  core::ValueArrays& form = run.form;
  const CalcContext& context = run.context;
  formatSevenDigitNumber(form.VA(kA, 0));
  if (context.pageLetter == QLatin1String("A")) ShowPageCode128(context, run.pictures);
  FillTaxpayerHeader(form, context, 1, -1, 9, kA);
  FillPlaceDate(form, context, 27, kA, 0);
  normaliseDate(form.VA(kA, 10), true);
  FillContactPerson(form, context, 8, 7, 29);
  // N 1 is left out of the sum because it receives the balance below; including it would feed the
  // result of one run into the next.
  form.VR(kA, 0) = plainAmount(core::amountOf(form.VN(kA, 0)) + core::Fn_GH_Add(form.VN.row(kA), 2, 5, 1));
  form.VN(kA, 6) = taxAt(form.VR(kA, 0), 0.35f);
  // With N 0 at 1000 and N 2 at 500, the tax in N 6 is 525.00; a deduction of 25 in N 7 leaves
  // 500.
  form.VN(kA, 1) = plainDifference(form.VN(kA, 6), form.VN(kA, 7), form.VN(kA, 8));
  if (on(form, kB, 1)) form.VN(kB, 8) = plainSum(form.VN.row(kB), 0, 7, 1);
  if (on(form, kC, 0)) form.VA(kC, 0) = form.VA(kA, 0);
  if (on(form, kC, 1)) BuildReferenceLine(form, 10, QStringLiteral("102"));
  if (on(form, kC, 2)) form.VN(kC, 0) = form.VN(kA, 1);
}

}  // namespace federal
