// The supplement for domicile and mixed companies: the result in a total column and three part
// columns, the percentage applied to the first part's result, the losses of seven years, and
// the profit that the main return takes as its state net profit.
#include "canton/common/Percentage.h"
#include "canton/common/SheetCalcContext.h"
#include "canton/common/SheetInputs.h"
#include "canton/zh/ZhCantonLayer.h"
#include "canton/zh/ZhTaxSheets.h"
#include "core/Blanks.h"
#include "federal/SharedSteps.h"

namespace canton::zh {
namespace {

using core::Currency;

// The column's share of the total result in percent, as plain number text.
QString share(Currency part, Currency total) { return plain(amountIn(PlainPercentage(part, total))); }

// amount / 100 × percentage, to its whole part.
QString percentOf(Sheet& s, int amount, int percentage) {
  return whole(s.num(kB, amount) / Currency::fromInt(100) * s.num(kB, percentage));
}

}  // namespace

void domicileSupplement(Sheet& s) {
  federal::FillPlaceDate(s.arrays(), SheetCalcContext(s.in(), QStringLiteral("ZH")), 1, kB, 0);
  s.a(kA, 0) = s.master("NameSt");
  s.a(kA, 1) = s.master("Strasse");
  s.a(kA, 2) = s.master("PLZ") + QLatin1Char(' ') + s.master("Ort");
  if (s.a(kA, 39).isEmpty()) s.a(kA, 39) = QString::number(s.in().year - 1);

  const auto n = [&s](int i) { return s.n(kB, i); };
  s.n(kB, 0) = sum({n(17), n(58)});
  s.n(kB, 1) = sum({n(18), n(59)});
  s.r(kB, 0) = rdiff(n(0), n(1));
  s.r(kB, 1) = rdiff(n(17), n(18));
  s.r(kB, 19) = rdiff(n(58), n(59));
  s.n(kB, 2) = sum({n(19), n(33), n(42)});
  for (int i = 3; i <= 5; ++i) s.n(kB, i) = sum({n(i + 17), n(i + 40)});
  s.n(kB, 6) = sum({n(23), n(34), n(46)});
  s.n(kB, 7) = sum({n(24), n(47)});
  s.r(kB, 2) = sum({s.r(kB, 0), s.sumN(kB, 2, 7)});
  s.r(kB, 3) = sum({s.r(kB, 1), s.sumN(kB, 19, 24)});
  s.r(kB, 4) = sum({n(33), n(34)});
  s.r(kB, 5) = sum({s.sumN(kB, 42, 47), s.r(kB, 19)});
  for (int k = 0; k <= 6; ++k) s.n(kB, 8 + k) = sum({n(25 + k), n(35 + k), n(48 + k)});
  s.r(kB, 6) = rdiff(s.r(kB, 2), s.sumN(kB, 8, 14));
  s.r(kB, 7) = rdiff(s.r(kB, 3), s.sumN(kB, 25, 31));
  s.r(kB, 8) = rdiff(s.r(kB, 4), s.sumN(kB, 35, 41));
  s.r(kB, 9) = rdiff(s.r(kB, 5), s.sumN(kB, 48, 54));

  if (s.on(kB, 1)) {
    const Currency total = s.rnum(kB, 6);
    s.n(kB, 61) = share(s.rnum(kB, 7), total);
    s.n(kB, 62) = share(s.rnum(kB, 9), total);
  }
  s.n(kB, 32) = percentOf(s, 15, 61);
  s.n(kB, 55) = percentOf(s, 15, 62);
  s.n(kB, 16) = n(56);
  if (s.on(kB, 2)) {
    s.n(kB, 63) = rdiff(s.r(kB, 6), sum({n(15), n(16)}));
    s.n(kB, 64) = rdiff(s.r(kB, 7), n(32));
    s.n(kB, 65) = s.r(kB, 8);
    s.n(kB, 66) = rdiff(s.r(kB, 9), sum({n(55), n(56)}));
  }
  s.r(kB, 17) = percentOf(s, 64, 60);
  s.r(kB, 18) = n(60);
  s.n(kB, 57) = sum({n(66), s.r(kB, 17)});

  // The losses of the seven years before the business year, the latest first.
  for (int k = 0; k <= 6; ++k) {
    if (core::isBlank(s.a(kB, 3 + k))) s.a(kB, 3 + k) = QString::number(s.in().year - (k + 2));
    s.n(kB, 68 + 4 * k) = s.sumN(kB, 69 + 4 * k, 71 + 4 * k);
  }
  // B.R016 takes B.N096 as it stands before it is summed again below, so a change of its
  // parts shows there from the next calculation on.
  for (int k = 0; k <= 4; ++k) s.r(kB, 12 + k) = s.sumN(kB, 68 + k, 92 + k, 4);
  s.n(kB, 96) = sum({n(97), n(98)});
  if (s.on(kB, 3)) s.n(kB, 67) = n(96);
  s.r(kB, 20) = rdiff(n(57), n(67));
}

void ZhCantonLayer::KalkFormEA() { runSheet("EA", domicileSupplement); }

}  // namespace canton::zh
