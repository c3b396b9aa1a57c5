// The securities lists of companies (WJ) and associations (VV) and the debts lists (SJ, SS):
// rows of three columns with their defaults, the totals taken over from the DA-2 form and
// from a schedule, and the column totals.
#include "canton/bs/BsCantonLayer.h"
#include "canton/bs/BsSheetForms.h"
#include "canton/common/SheetInputs.h"

#include "core/Numbers.h"
#include "core/TaxForms.h"

#include <algorithm>

namespace canton::bs {
namespace {

const QString kDA2 = QStringLiteral("DA2");

// A blank column 1 of each row takes column 0, and keeps it from then on.
void defaultColumnOne(BsSheet& s, int page, int rows) {
  for (int r = 0; r < rows; ++r)
    if (s.n(page, 3 * r + 1).trimmed().isEmpty()) s.n(page, 3 * r + 1) = s.n(page, 3 * r);
}

}  // namespace

void securities(BsSheet& s) {
  KopfNameGJahr(s, 0, -1, -1, kA);
  KopfRegisterPID(s, 5, 6, 2, kA);
  defaultColumnOne(s, kA, 18);
  defaultColumnOne(s, kB, 14);
  if (s.onTrimmed(kB, 2))
    for (int c = 0; c <= 2; ++c) s.n(kB, 42 + c) = s.item(kDA2, kA, 1 + c);
  for (int c = 0; c <= 2; ++c) {
    s.r(kA, c) = s.exactSumN(kA, c, c + 21, 3);
    s.r(kA, 3 + c) = s.exactSumN(kA, c + 24, c + 36, 3);
    s.r(kA, 6 + c) = s.exactSumN(kA, c + 39, c + 51, 3);
    s.r(kB, c) = s.exactSumN(kB, c, c + 42, 3);
  }
}

void associationSecurities(BsSheet& s) {
  KopfNameGJahr(s, 0, -1, -1, kA);
  KopfRegisterPID(s, 5, 6, 1, kA);
  // The schedule's totals and DA-2's into row 16, page B's totals of the previous run into row 15.
  if (s.on(kA, 3))
    for (int c = 0; c <= 2; ++c) s.n(kA, 48 + c) = sum({s.d(kB, 5 + c), s.item(kDA2, kA, 1 + c)});
  if (s.on(kA, 2))
    for (int c = 0; c <= 2; ++c) s.n(kA, 45 + c) = s.r(kB, c);
  s.r(kA, 0) = s.exactSumN(kA, 0, 48, 3);
  s.r(kA, 1) = s.exactSumN(kA, 2, 50, 3);
  if (s.on(kA, 4)) s.n(kA, 51) = s.exactSumN(kA, 1, 49, 3);
  if (s.on(kA, 5)) s.n(kA, 52) = plain(s.rnum(kA, 1) * 96);
  s.r(kA, 3) = plain(s.num(kA, 51) + s.num(kA, 52));
  const core::Currency half = s.rnum(kA, 3) / core::Currency::fromInt(2);
  s.r(kA, 4) = plain(std::min(half, s.num(kA, 51)));
  for (int c = 0; c <= 2; ++c) s.r(kB, c) = s.exactSumN(kB, c, c + 48, 3);
  s.r(kB, 3) = s.exactSumN(kB, 51, 59);
}

void debts(BsSheet& s) {
  KopfNameGJahr(s, 0, -1, -1, kA);
  KopfRegisterPID(s, 5, 6, 1, kA);
  s.r(kA, 0) = s.sumN(kA, 2, 8, 2);
  s.r(kA, 1) = s.sumN(kA, 3, 9, 2);
  s.r(kA, 2) = s.sumN(kA, 10, 14, 2);
  s.r(kA, 3) = s.sumN(kA, 11, 15, 2);
  s.r(kB, 0) = s.sumN(kB, 0, 6, 2);
  s.r(kB, 1) = s.sumN(kB, 1, 7, 2);
  s.r(kB, 2) = s.sumN(kB, 8, 14);
  for (int i = 0; i <= 6; ++i) {
    const int a = 15 + 3 * i;
    const QString difference = diff(s.n(kB, a + 1), s.n(kB, a));
    // Two amounts present show their difference also when it is 0.
    s.r(kB, 5 + i) = notZero(sum({s.n(kB, a), s.n(kB, a + 1)})) ? amountIn(difference).toString() : difference;
  }
  s.r(kB, 12) = s.sumN(kB, 15, 33, 3);
  s.r(kB, 13) = s.sumN(kB, 16, 34, 3);
  s.r(kB, 3) = s.sumR(kB, 5, 11);
  s.r(kB, 4) = s.sumN(kB, 17, 35, 3);
}

void BsCantonLayer::KalkFormWJ() {
  if (core::gTaxForm().page == QLatin1String("A")) MakeGrids();
  runSheet("WJ", securities);
}

void BsCantonLayer::KalkFormVV() {
  if (core::gTaxForm().page == QLatin1String("B")) MakeGrids();
  runSheet("VV", associationSecurities);
}

void BsCantonLayer::KalkFormSJ() {
  MakeGrids();
  runSheet(core::gTaxForm().Name == QLatin1String("SS") ? "SS" : "SJ", debts);
}

}  // namespace canton::bs
