/*
 * Computes page B from top to bottom, where later lines read earlier results, so the statements
 * must keep their order.
 */
#include "canton/common/TwoColumnProfitPage.h"

#include "core/Currency.h"
#include "core/Numbers.h"

namespace canton {

void KalkGewinnZweiSpalten(Sheet& s) {
  using core::Currency;
  for (int i = 0; i <= 42; i += 2)
    if (i != 40 && s.on(kB, i)) s.n(kB, i) = s.n(kB, i + 1);
  s.r(kB, 0) = s.sumN(kB, 0, 26, 2);
  s.r(kB, 1) = s.sumN(kB, 1, 27, 2);
  // Cleared before the sum over 28 to 42, which runs across it.
  s.n(kB, 40).clear();
  s.r(kB, 2) = s.sumN(kB, 28, 42, 2);
  s.r(kB, 3) = s.sumN(kB, 29, 43, 2);
  s.r(kB, 4) = core::FNDiff(s.r(kB, 0), s.r(kB, 2));
  s.r(kB, 5) = core::FNDiff(s.r(kB, 1), s.r(kB, 3));
  s.n(kB, 44) = s.r(kD, 1);
  s.n(kB, 45) = s.r(kD, 3);
  s.r(kB, 6) = core::FnAdd({s.r(kB, 4), s.n(kB, 44)});
  s.r(kB, 7) = core::FnAdd({s.r(kB, 5), s.n(kB, 45)});
  // Runs after B 44 and B 45 have entered the sums; a hidden value of 1 takes the computed sum,
  // otherwise the stored one.
  if (notZero(s.d(kB, 46))) s.n(kB, 46) = isOne(s.d(kB, 150)) ? s.r(kB, 6) : s.d(kB, 153);
  if (notZero(s.d(kB, 47))) s.n(kB, 47) = isOne(s.d(kB, 151)) ? s.r(kB, 7) : s.d(kB, 154);
  // Needs the final B 47: 100000 over 300 days becomes 120000.
  if (notZero(s.d(kB, 49))) {
    if (!notZero(s.d(kB, 152))) s.d(kB, 152) = QStringLiteral("360");
    // Whole francs of the converted profit, its fraction dropped (not rounded).
    s.n(kB, 49) = core::Trm(s.num(kB, 47) * 360 / amountIn(s.d(kB, 152)));
  }
  if (notZero(s.d(kB, 52))) s.n(kB, 52) = s.item(QStringLiteral("ABA"), kB, 1);
  if (notZero(s.d(kB, 53))) s.n(kB, 53) = s.item(QStringLiteral("ABA"), kB, 1);
}

}  // namespace canton
