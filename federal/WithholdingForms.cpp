// The withholding-tax forms beside the returns: 106 and 108 (whose tax goes over to form
// 103/110), 7, 25 and 826.
#include "federal/FormCalculations.h"

#include "clients/StammChecks.h"
#include "core/Blanks.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "federal/SharedSteps.h"
#include "federal/WithholdingSteps.h"

namespace federal {
namespace {

constexpr int kA = 0;
constexpr int kC = 2;

// A switch counts as on only when its D value is exactly "1"; with any other text, the fields it
// controls keep what was typed.
bool on(const core::ValueArrays& form, int index) { return form.VD(kA, index) == QLatin1String("1"); }

QString master(const CalcContext& context, const char* column) { return context.master(QLatin1String(column)); }

// A ticked check box holds the character of code 252, which is this letter in ordinary text.
const QString kMarked = QStringLiteral("ü");

}  // namespace

// Works on page A alone. The tax in N 5 is replaced only while switch 1 is on, so a typed tax
// stays otherwise. A gross amount of 1000 in N 4 then gives 350.00.
void CalcFormVT(CalcRun& run) {
  core::ValueArrays& form = run.form;
  formatSevenDigitNumber(form.VA(kA, 23));
  formatSevenDigitNumber(form.VA(kA, 24));
  ShowPageCode128(run.context, run.pictures);
  FillPlaceDate(form, run.context, 22, kA, 0);
  normaliseDate(form.VA(kA, 20), false);
  form.VN(kA, 2) = core::Trm(core::amountOf(form.VN(kA, 2)));
  // The copies are taken after the numbers were padded above, so a typed "123" arrives here as
  // "0000123" too.
  form.VA(kA, 25) = form.VA(kA, 23);
  form.VA(kA, 26) = form.VA(kA, 24);
  if (on(form, 1)) form.VN(kA, 5) = taxAt(form.VN(kA, 4), 0.35f);
}

// Same course as CalcFormVT, but the tax rate comes from the form itself instead of being fixed at
// 35 percent.
void CalcFormM8(CalcRun& run) {
  core::ValueArrays& form = run.form;
  formatSevenDigitNumber(form.VA(kA, 0));
  formatSevenDigitNumber(form.VA(kA, 12));
  ShowPageCode128(run.context, run.pictures);
  FillPlaceDate(form, run.context, 21, kA, 0);
  normaliseDate(form.VA(kA, 19), false);
  form.VN(kA, 1) = core::Trm(core::amountOf(form.VN(kA, 1)));
  if (on(form, 1)) {
    // The rate is typed in percent and taken as a fraction with four decimals.
    const core::Currency rate = core::amountOf(form.VN(kA, 3)) / core::Currency::fromInt(100);
    // A typed rate of 15 becomes 0.15 here. Four decimals of the fraction mean that a percent rate
    // counts with two decimals at most.
    form.VN(kA, 4) = taxAt(form.VN(kA, 2), static_cast<float>(static_cast<double>(rate.raw()) / core::Currency::kScale));
  }
}

// The results build on each other: N 8 less N 9 goes through R 0 into N 1, and only then can R 1
// add N 0 and N 1. The three taxes are computed without a switch, so typed values in N 5 to 7 are
// overwritten in each run.
void CalcFormEP(CalcRun& run) {
  core::ValueArrays& form = run.form;
  const CalcContext& context = run.context;
  formatSevenDigitNumber(form.VA(kA, 24));
  ShowPageCode128(context, run.pictures);
  FillTaxpayerHeader(form, context, 0, 8, 9, kA);
  FillPlaceDate(form, context, 23, kA, 0);
  FillContactPerson(form, context, 7, 6, 26);
  form.VR(kA, 0) = core::FNDiff(form.VN(kA, 8), form.VN(kA, 9));
  form.VN(kA, 1) = form.VR(kA, 0);
  form.VR(kA, 1) = core::FnAdd({form.VN(kA, 0), form.VN(kA, 1)});
  // Raw currency values count in ten-thousandths, so 3500 is the rate 0.35.
  const core::Currency rate = core::Currency::fromRaw(3500);
  form.VN(kA, 5) = core::FNRUND(core::amountOf(form.VN(kA, 11)) * rate);
  form.VN(kA, 6) = core::FNRUND(core::amountOf(form.VN(kA, 13)) * rate);
  form.VN(kA, 7) = core::FNRUND(core::amountOf(form.VN(kA, 14)) * rate);
  // The total adds the already rounded taxes, so it agrees with the three amounts shown above it.
  form.VR(kA, 2) = plainSum(form.VN.row(kA), 5, 7, 1);
  normaliseDate(form.VA(kA, 10), false);
  normaliseDate(form.VA(kA, 11), false);
  form.VA(kC, 0) = form.VA(kA, 24);
  // A total of zero or less is not carried over; N 18 then keeps its content.
  if (core::amountOf(form.VR(kA, 2)) > core::Currency()) form.VN(kA, 18) = form.VR(kA, 2);
}

// The sum of the amounts feeds the tax, and the tax feeds the rounded difference. With a switch
// off, the next step works with the typed amount instead.
void CalcFormRV(CalcRun& run) {
  core::ValueArrays& form = run.form;
  const CalcContext& context = run.context;
  FillPlaceDate(form, context, 68, kA, 0);
  FillTaxpayerHeader(form, context, 0, -1, 8, kA);
  for (const int index : {0, 1, 2}) form.VN(kA, index) = form.VN(kA, index).left(4);
  form.VA(kA, 59) = form.VA(kA, 59).left(7);
  FillContactPerson(form, context, 7, 6);
  // Bank details are overwritten from the master data only on request; otherwise the typed ones
  // stand.
  if (on(form, 80)) {
    form.VA(kA, 60) = master(context, "Bank");
    form.VA(kA, 79) = master(context, "IBANNr");
    form.VA(kA, 62) = master(context, "KontoInhaber");
    form.VA(kA, 63) = master(context, "Filiale");
  }
  // Done after the master data were taken over, so that a typed IBAN and a stored one are both
  // formatted.
  clients::FormatIBAN(form.VA(kA, 79));
  // Ten lines of five fields each hold a date at 13, 18 and so on up to 58; they are checked
  // without a message.
  for (int index = 13; index <= 58; index += 5) normaliseDate(form.VA(kA, index), true);
  // N 23 lies outside the step of two that runs from 4 to 22, so it is added separately.
  form.VR(kA, 0) = plainAmount(core::Fn_GH_Add(form.VN.row(kA), 4, 22, 2) + core::amountOf(form.VN(kA, 23)));
  if (on(form, 2)) form.VN(kA, 25) = taxAt(form.VR(kA, 0), 0.35f);
  if (on(form, 3)) {
    // RundEs rounds the magnitude and puts the sign back.
    const core::Currency difference = core::amountOf(form.VN(kA, 25)) - core::amountOf(form.VN(kA, 24));
    form.VN(kA, 26) = core::RundEs(difference.toString(), 1, 1, core::Currency::fromRaw(5000), false);
  }
}

void CalcFormZI(CalcRun& run) {
  core::ValueArrays& form = run.form;
  const CalcContext& context = run.context;
  FillPlaceDate(form, context, 48, kA, 0);
  FillTaxpayerHeader(form, context, 0, -1, -1, kA);
  formatSevenDigitNumber(form.VA(kA, 7));
  if (on(form, 1)) {
    // VerTel alone decides the source of both fields, so a name and a number from different
    // sources are never mixed. With VerTel blank, the other pair is used even if VerName is
    // filled.
    if (!core::isBlank(master(context, "VerTel"))) {
      form.VA(kA, 9) = master(context, "VerName") + QLatin1Char(' ') + master(context, "VerVorname");
      form.VA(kA, 8) = master(context, "VerTel");
    } else {
      form.VA(kA, 9) = master(context, "Zustandig");
      form.VA(kA, 8) = master(context, "TelGSt");
    }
  }
  if (on(form, 2)) {
    for (int index = 10; index <= 13; ++index) form.VA(kA, index).clear();
    const bool account = form.VA(kA, 51) == kMarked;
    const bool iban = form.VA(kA, 52) == kMarked;
    if (account || iban) {
      form.VA(kA, 10) = master(context, "Bank");
      form.VA(kA, 11) = master(context, "ClearNr");
      form.VA(kA, 13) = master(context, "KontoInhaber");
      form.VA(kA, 14) = master(context, "Filiale");
      // The IBAN wins when both boxes are ticked.
      form.VA(kA, 12) = master(context, iban ? "IBANNr" : "BankkontoNr");
    }
  }
  for (int index = 19; index <= 46; index += 3) normaliseDate(form.VA(kA, index), true);
  // The amounts stand four fields apart from 6 to 42; N 43 breaks that step and is added on its
  // own.
  form.VR(kA, 0) = plainAmount(core::Fn_GH_Add(form.VN.row(kA), 6, 42, 4) + core::amountOf(form.VN(kA, 43)));
  // Needs R 0 from the line above; the result is empty when both amounts are equal.
  form.VR(kA, 1) = plainDifference(form.VR(kA, 0), form.VN(kA, 45));
}

}  // namespace federal
