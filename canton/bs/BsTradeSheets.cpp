// The trade sheets AW and VF and the income statements AE and AV.
#include "canton/bs/BsCantonLayer.h"
#include "canton/bs/BsFormRoutines.h"
#include "canton/common/SheetInputs.h"
#include "core/Error.h"
#include "core/Numbers.h"
#include "core/TaxForms.h"

namespace canton::bs {
namespace {

// The rate of each of the four rate rows of the trade sheets.
constexpr int kRowRates[] = {5, 5, 10, 10};

// A third of the stock, to whole units by the sheet's rule, through int.
QString third(core::Currency stock, ThirdReserve reserve) {
  // The two trade sheets part here: AW passes Rounded and goes through AufRunden first, VF passes
  // Cut and goes to Trm directly.
  const core::Currency exact = stock / core::Currency::fromInt(3);
  return core::Trm(reserve == ThirdReserve::Rounded ? core::AufRunden(exact) : exact);
}

// The difference emptied when it is negative.
QString notBelowZero(const QString& amount) { return amountIn(amount) < core::Currency() ? QString() : amount; }

// Block 0 uses values 8 to 11 and results 3 to 5, block 1 values 12 to 15 and results 6 to 8. With
// 900, 100 and 50 as first, second and fourth value and flag 2 on, the results are 800, 500 and
// 450. The reserve of 300 is a third of the first value, not of the difference, and must be set
// before it is deducted.
void stockBlock(BsSheet& s, int k, ThirdReserve reserve) {
  const int c = 4 * k;
  const int d = 3 * k;
  s.r(kA, 3 + d) = diff(s.n(kA, 8 + c), s.n(kA, 9 + c));
  if (s.on(kA, 2)) s.n(kA, 10 + c) = third(s.num(kA, 8 + c), reserve);
  s.r(kA, 4 + d) = notBelowZero(diff(s.r(kA, 3 + d), s.n(kA, 10 + c)));
  s.r(kA, 5 + d) = diff(s.r(kA, 4 + d), s.n(kA, 11 + c));
}

// Each step has its own flag, so a value whose flag is off keeps what it held. Row 0 with 1000,
// 200 and 100 in value 40 gives 700 left over, 5 % of 800 = 40, then 60 in value 44, which is
// copied to value 24. The order matters, as each of the last steps reads the one before.
void rateRow(BsSheet& s, int d) {
  const int first = 20 + 5 * d;
  if (s.on(kA, 5)) s.n(kA, first + 2) = rdiff(s.n(kA, first), sum({s.n(kA, first + 1), s.n(kA, 40 + d)}));
  if (s.on(kA, 6))
    s.n(kA, first + 3) = percentOf(rdiff(s.n(kA, first), s.n(kA, first + 1)), QString::number(kRowRates[d]));
  if (s.on(kA, 7)) s.n(kA, 44 + d) = max0(diff(s.n(kA, 40 + d), s.n(kA, first + 3)));
  if (s.on(kA, 8)) s.n(kA, first + 4) = s.n(kA, 44 + d);
  QString& computed = s.r(kA, 13 + 4 * d);
  computed = notBelowZero(computed);
}

void tradePageB(BsSheet& s) {
  // Value 18 lies after the other groups but belongs to the first total.
  s.r(kB, 0) = sum({s.sumN(kB, 0, 5), s.n(kB, 18)});
  s.r(kB, 1) = s.sumN(kB, 6, 7);
  s.r(kB, 2) = diff(s.r(kB, 0), s.r(kB, 1));
  s.r(kB, 3) = s.sumN(kB, 8, 12);
  s.r(kB, 4) = s.sumN(kB, 13, 17);
  s.r(kB, 5) = diff(s.r(kB, 2), sum({s.r(kB, 3), s.r(kB, 4)}));
}

}  // namespace

QString percentOf(const QString& amount, const QString& rate) {
  // An amount or rate that raises core::Error leaves the cell empty instead of ending the sheet's
  // calculation.
  try {
    return core::FN_Prozent_Von(amount, rate, 9, 0);
  } catch (const core::Error&) {
    return QString();
  }
}

void tradeSheet(BsSheet& s, ThirdReserve reserve) {
  KopfNameGJahr(s, 0, -1, -1, kA);
  KopfRegisterPID(s, 5, 6, 1, kA);
  const QString a = s.sumN(kA, 0, 3);
  const QString b = rdiff(sum({s.n(kA, 4), s.n(kA, 7)}), sum({s.n(kA, 5), s.n(kA, 6)}));
  s.r(kA, 0) = whole(amountIn(b) - amountIn(a));
  s.r(kA, 1) = whole(amountIn(b));
  s.r(kA, 2) = s.r(kA, 1);
  for (int k = 0; k <= 1; ++k) stockBlock(s, k, reserve);
  // Compares the two stock blocks, so both must be computed first.
  s.r(kA, 9) = diff(s.r(kA, 6), s.r(kA, 3));
  s.r(kA, 10) = diff(s.r(kA, 7), s.r(kA, 4));
  if (s.on(kA, 2))
    for (int i = 0; i <= 3; ++i) s.n(kA, 16 + i) = diff(s.n(kA, 12 + i), s.n(kA, 8 + i));
  for (int d = 0; d <= 3; ++d) rateRow(s, d);
  // Only AW has a page B to total.
  if (reserve == ThirdReserve::Rounded) tradePageB(s);
}

void incomeStatement(BsSheet& s) {
  KopfNameGJahr(s, 2, -1, -1, kA);
  KopfRegisterPID(s, 0, 1, 3, kA);
  // With flag 7 on, the seven rows stay as they are and only the totals below are renewed.
  if (!s.on(kA, 7)) {
    for (int i = 0; i <= 6; ++i) {
      if (s.onTrimmed(kA, 1)) {
        s.n(kA, 44 + i).clear();
        // 1000 and 200 at a rate of 25 give 1200, a share of 300 and a remainder of 900; each line
        // needs the one before.
        s.n(kA, 22 + i) = sum({s.n(kA, i), s.n(kA, 11 + i)});
        s.n(kA, 33 + i) = percentOf(s.n(kA, 22 + i), s.a(kA, 8 + 2 * i));
        s.n(kA, 44 + i) = diff(s.n(kA, 22 + i), s.n(kA, 33 + i));
      } else {
        // Kept with the page; the reader puts them back when it opens.
        s.d(kA, 8 + i) = s.n(kA, 22 + i);
        s.d(kA, 15 + i) = s.n(kA, 33 + i);
        s.d(kA, 22 + i) = s.n(kA, 44 + i);
      }
    }
  }
  s.r(kA, 0) = s.sumN(kA, 0, 6);
  s.r(kA, 1) = s.sumN(kA, 22, 28);
  s.r(kA, 2) = s.sumN(kA, 33, 39);
  s.n(kA, 51) = s.sumN(kA, 44, 50);
  s.r(kA, 4) = s.sumN(kA, 68, 70);
  s.r(kA, 3) = s.sumN(kA, 52, 60);
  s.r(kA, 5) = s.sumN(kA, 61, 64);
}

void BsCantonLayer::KalkFormAW() {
  runSheet("AW", [](BsSheet& s) { tradeSheet(s, ThirdReserve::Rounded); });
}
void BsCantonLayer::KalkFormVF() {
  runSheet("VF", [](BsSheet& s) { tradeSheet(s, ThirdReserve::Cut); });
}
void BsCantonLayer::KalkFormAE() {
  // AE and AV share this routine, so the open form's name picks the code.
  runSheet(core::gTaxForm().Name == QLatin1String("AV") ? "AV" : "AE", incomeStatement);
}

}  // namespace canton::bs
