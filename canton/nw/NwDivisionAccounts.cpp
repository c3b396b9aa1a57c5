// The division accounts of administrative (SR) and licence-box companies (LX): one page each,
// whose division shares are applied to the lines their links name.
#include "canton/nw/NwSheets.h"

#include "canton/common/ReaderSteps.h"
#include "core/Numbers.h"

#include <QVariant>

namespace canton::nw {
namespace {

using core::Currency;

// The share of `part` in `whole` in percent with two decimals, "" for a whole of 0.
QString share(const QString& part, const QString& whole) { return core::FN_Prozent(part, whole, 9, 2); }
// 100 less a share in percent, "" for 0.
QString complement(const QString& percent) {
  return core::RmNull(QVariant::fromValue(Currency::fromInt(100) - amountIn(percent)));
}
// The percent of the amount, whole.
QString percentOf(const QString& amount, const QString& percent) { return core::FN_Prozent_Von(amount, percent, 9, 0); }

// PID, the year before the tax year and, while linked, the client's name.
void header(Sheet& s) {
  s.a(kA, 1) = s.master("PID");
  s.a(kA, 2) = QString::number(s.in().year - 1);
  if (s.on(kA, 0)) s.a(kA, 0) = s.in().address(0);
}

// Line r's total: the sum of the division amounts that follow it on a line of `width` values.
void lineTotal(Sheet& s, int width, int r) { s.n(kA, width * r) = s.sumN(kA, width * r + 1, width * r + width - 1); }

void administrative(Sheet& s) {
  constexpr int kWidth = 4;
  header(s);
  for (int r = 0; r <= 7; ++r) lineTotal(s, kWidth, r);
  for (int c = 0; c <= 3; ++c) s.r(kA, c) = s.sumN(kA, c, c + 4, 4);
  s.r(kA, 17) = share(s.r(kA, 3), s.r(kA, 0));
  s.r(kA, 16) = complement(s.r(kA, 17));
  // The flat 5 % of line 10 from the total of lines 2 to 7 the previous calculation left; the
  // total is recomputed further down.
  if (s.on(kA, 1)) s.n(kA, 41) = percentOf(s.r(kA, 5), QStringLiteral("5"));
  for (int r = 8; r <= 12; ++r) {
    const int k = r - 8;
    const QString base = r == 10 ? core::FNDiff(s.n(kA, 40), s.n(kA, 41)) : s.n(kA, 4 * r);
    if (s.on(kA, k + 2)) s.n(kA, 4 * r + 2) = percentOf(base, s.r(kA, 16));
    if (s.on(kA, k + 7)) s.n(kA, 4 * r + 3) = percentOf(base, s.r(kA, 17));
  }
  for (int r = 13; r <= 20; ++r) lineTotal(s, kWidth, r);
  for (int c = 0; c <= 3; ++c) {
    s.r(kA, c + 4) = s.sumN(kA, c + 8, c + 28, 4);
    s.r(kA, c + 8) = s.sumN(kA, c + 32, c + 80, 4);
    s.r(kA, c + 12) = core::FNDiff(core::FnAdd({s.r(kA, c + 4), s.r(kA, c)}), s.r(kA, c + 8));
  }
}

void licenceBox(Sheet& s) {
  constexpr int kWidth = 3;
  header(s);
  s.n(kA, 1) = core::FNDiff(s.n(kA, 0), s.n(kA, 2));
  s.r(kA, 10) = share(s.n(kA, 2), s.n(kA, 0));
  s.r(kA, 9) = complement(s.r(kA, 10));
  for (int r = 1; r <= 4; ++r) lineTotal(s, kWidth, r);
  for (int c = 0; c <= 2; ++c) s.r(kA, c) = s.sumN(kA, c + 3, c + 12, 3);
  s.r(kA, 12) = share(s.r(kA, 2), s.r(kA, 0));
  s.r(kA, 11) = complement(s.r(kA, 12));
  for (int k = 0; k <= 3; ++k) {
    const QString& base = s.n(kA, 3 * k + 15);
    if (s.on(kA, k + 1)) s.n(kA, 3 * k + 16) = percentOf(base, s.r(kA, 11));
    if (s.on(kA, k + 5)) s.n(kA, 3 * k + 17) = percentOf(base, s.r(kA, 12));
  }
  // Line 10's total is typed; its division amounts follow it while linked.
  if (s.on(kA, 9)) s.n(kA, 31) = percentOf(s.n(kA, 30), s.r(kA, 9));
  if (s.on(kA, 10)) s.n(kA, 32) = percentOf(s.n(kA, 30), s.r(kA, 10));
  for (const int r : {9, 11, 12, 13}) lineTotal(s, kWidth, r);
  for (int c = 0; c <= 2; ++c) {
    s.r(kA, c + 3) = s.sumN(kA, c + 15, c + 39, 3);
    s.r(kA, c + 6) = core::FNDiff(s.r(kA, c), s.r(kA, c + 3));
  }
}

}  // namespace

void LesenFormSROn(core::ValueArrays& pages) {
  PrintPlaceAndDate(pages.VA(kA, 5));
  SwitchOnEmpty(pages.VD, kA, 0, 11);
  SwitchOnEmpty(pages.VD, kA, 100, 100);
}

void KalkFormSROn(core::ValueArrays& pages, const SheetInputs& in) { runOnCopy(pages, in, administrative); }

void LesenFormLXOn(core::ValueArrays& pages) {
  PrintPlaceAndDate(pages.VA(kA, 8));
  SwitchOnEmpty(pages.VD, kA, 0, 10);
  SwitchOnEmpty(pages.VD, kA, 100, 100);
}

void KalkFormLXOn(core::ValueArrays& pages, const SheetInputs& in) { runOnCopy(pages, in, licenceBox); }

}  // namespace canton::nw
