// Form 6K: the securities list of page A with its three schedule totals and the federal
// securities form's amounts, the debts of page B, the real estate, liabilities and stock of
// page C with the two yield shares, and the participations of page D.
#include "canton/nw/NwSheets.h"

#include "canton/common/ReaderSteps.h"
#include "canton/common/SheetCalcContext.h"
#include "core/Blanks.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"
#include "federal/SharedSteps.h"

namespace canton::nw {
namespace {

using core::Currency;

constexpr int kSecuritiesLines = 22;

// The result as a percentage of the base, "0.00"; empty for a base of 0.
QString shareOfBase(const QString& result, const QString& base) {
  if (!notZero(base)) return {};
  return core::formatPattern(core::RatioRounded(amountIn(result), Currency::fromInt(100), amountIn(base), 2), u"0.00");
}

void form6K(Sheet& s) {
  const SheetCalcContext context(s.in(), QStringLiteral("NW"));
  federal::FillTaxpayerHeader(s.arrays(), context, 66, -1, -1, kA);
  federal::FillPlaceDate(s.arrays(), context, 45, kD, 0);
  s.a(kA, 71) = s.master("RegisterNr");
  s.a(kA, 72) = s.master("PID");
  // The federal securities form's amounts while their links are on.
  for (int k = 1; k <= 3; ++k)
    if (notZero(s.d(kA, 68 + k))) s.n(kA, 68 + k) = s.item(QStringLiteral("DA2"), kA, k);
  // A line's second amount follows its first until it is typed.
  for (int k = 0; k < kSecuritiesLines; ++k)
    if (core::isBlank(s.n(kA, 3 * k + 1))) s.n(kA, 3 * k + 1) = s.n(kA, 3 * k);
  // Each column over the lines, the schedule totals and the federal amounts.
  for (int c = 0; c <= 2; ++c) s.r(kA, c) = s.sumN(kA, c, 69 + c, 3);

  s.r(kB, 0) = core::FnAdd({s.sumN(kB, 0, 7), s.sumN(kB, 23, 31)});
  s.r(kB, 1) = core::FnAdd({s.sumN(kB, 15, 22), s.sumN(kB, 40, 48)});

  for (int block = 0; block <= 3; ++block) s.r(kC, block) = s.sumN(kC, 15 * block, 15 * block + 14);
  s.r(kC, 4) = s.sumN(kC, 60, 68);
  s.r(kC, 5) = core::FNDiff(s.n(kC, 69), s.n(kC, 70));
  s.r(kC, 7) = shareOfBase(s.r(kC, 5), s.n(kC, 69));
  s.r(kC, 6) = core::FNDiff(s.n(kC, 71), s.n(kC, 72));
  s.r(kC, 8) = shareOfBase(s.r(kC, 6), s.n(kC, 71));

  s.r(kD, 0) = core::FnAdd({s.sumN(kD, 0, 15), s.n(kD, 22)});
  s.r(kD, 1) = core::FnAdd({s.sumN(kD, 91, 106), s.n(kD, 113)});
}

}  // namespace

void LesenFormWJOn(core::ValueArrays& pages) {
  SwitchOnEmpty(pages.VD, kA, 100, 100);
  SwitchOnEmpty(pages.VD, kA, 69, 71);
  PrintPlaceAndDate(pages.VA(kD, 44));
}

void KalkFormWJOn(core::ValueArrays& pages, const SheetInputs& in) { runOnCopy(pages, in, form6K); }

}  // namespace canton::nw
