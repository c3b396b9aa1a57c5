// The Bern associations' return: the header from the master data, the totals of Einlageblatt 10,
// the profit with the losses carried forward and the Bern share, the rate-determining profit,
// and the capital with its rate between 1 and 6 % and the share of the capital.
#include "canton/be/BeMainReturn.h"
#include "canton/be/BeSheetSteps.h"
#include "canton/be/BeSheets.h"

#include "core/Currency.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"

#include <algorithm>
#include <cmath>

namespace canton::be {
namespace {

using core::Currency;

// The seven fields from `first` on go to cappedRunningSum in index order: 28 reads B.VN28 to
// B.VN34, 35 reads B.VN35 to B.VN41.
QString losses(Sheet& s, int first) {
  QStringList years;
  for (int i = first; i < first + 7; ++i) years << s.n(kB, i);
  return cappedRunningSum(years);
}

// The share by the allocation's item, or the whole amount without an allocation.
QString allocated(const QString& rate, const QString& amount) {
  // Only a blank rate counts as no allocation; a rate of 0 is not blank and goes through shareOf.
  return rate.trimmed().isEmpty() ? amount : shareOf(rate, amount);
}

void header(Sheet& s) {
  s.a(kA, 71) = QString::number(s.in().year - 1);
  s.a(kA, 19) = s.master("BeginnGJahr");
  s.a(kA, 20) = s.master("EndeGJahr");
  // The year and the business-year dates above are written on each run, the address block only
  // while this option is on.
  if (!s.on(kA, 100)) return;
  s.a(kA, 5) = s.in().municipality;
  s.a(kA, 6) = s.master("RegisterNr");
  // Both cases write or clear the same ten fields, A.VA0 to 4 and A.VA59 to 63, so adding or
  // removing a representative leaves no lines of the other case behind.
  const bool representative = !s.master("VerName").trimmed().isEmpty();
  if (representative) {
    s.a(kA, 0) = s.master("VerName");
    s.a(kA, 1) = s.master("VerAdresse");
    s.a(kA, 2) = s.master("VerPLZ") + QLatin1Char(' ') + s.master("VerOrt");
    s.a(kA, 3).clear();
    s.a(kA, 4).clear();
  }
  for (int line = 0; line <= 4; ++line) {
    if (representative) s.a(kA, 59 + line) = s.in().address(line);
    else {
      s.a(kA, line) = s.in().address(line);
      s.a(kA, 59 + line).clear();
    }
  }
}

void profit(Sheet& s, const QStringList& e0, const QString& profitShare) {
  // Each pair is the B.VN field to fill and the E0 item it takes: option 8, for example, puts item
  // 4 into B.VN3. With the option off the field keeps its value.
  const std::pair<int, int> items[] = {{1, 1}, {3, 4}, {4, 6}};
  const int flags[] = {7, 8, 9};
  for (int k = 0; k < 3; ++k)
    if (nonZero(s.d(kB, flags[k]))) s.n(kB, items[k].first) = itemSum(s, e0, items[k].second);
  s.r(kB, 4) = rdiff(s.n(kB, 24), s.n(kB, 25));
  if (s.on(kB, 1)) s.n(kB, 6) = whole(Currency::fromDouble(std::floor(core::numericValue(s.n(kB, 26)) * core::numericValue(s.n(kB, 27)))));
  if (s.on(kB, 5)) s.n(kB, 11) = max0(s.r(kB, 4));
  // B.VN11 needs its final sign here, since the sum below takes it in.
  s.n(kB, 11) = neg(s.n(kB, 11));
  s.r(kB, 0) = s.sumN(kB, 0, 12);
  s.n(kB, 13) = losses(s, 28);
  s.r(kB, 1) = sum({s.r(kB, 0), s.n(kB, 13)});
  if (s.on(kB, 2)) s.n(kB, 15) = allocated(profitShare, s.r(kB, 1));
  s.n(kB, 22) = losses(s, 35);
  if (s.on(kB, 10)) {
    QString joined;
    // The texts are joined only to find out whether one of them is filled. B.VN22 is among them,
    // so its losses must be computed first.
    for (int i = 18; i <= 22; ++i) joined += s.n(kB, i);
    s.n(kB, 17) = joined.trimmed().isEmpty() ? QString() : s.r(kB, 0);
  }
  s.r(kB, 2) = s.sumN(kB, 17, 21);
  s.r(kB, 3) = sum({s.r(kB, 2), s.n(kB, 22)});
  if (s.on(kB, 6)) s.n(kB, 23) = s.r(kB, 3);
}

// The rate of the capital: C.VN18 in percent of C.VR0 with three decimals (0 without capital),
// held between 1 and 6.
QString capitalRate(const QString& part, const QString& capital) {
  Currency rate = amountIn(percent(part, capital));
  // The lower bound lifts 0 to 1 as well, so C.VN19 is never 0 when the ratio for C.VN20 uses it;
  // 0.5 gives 1 and 7.25 gives 6.
  rate = std::clamp(rate, Currency::fromInt(1), Currency::fromInt(6));
  return rate.toString();
}

void capital(Sheet& s, const QStringList& e0, const QString& capitalShare) {
  s.r(kC, 5) = rdiff(s.n(kC, 21), s.n(kC, 22));
  s.n(kC, 2) = s.r(kC, 5);
  const std::pair<int, int> items[] = {{3, 2}, {4, 3}, {5, 5}};
  const int flags[] = {4, 5, 6};
  for (int k = 0; k < 3; ++k)
    if (nonZero(s.d(kC, flags[k]))) s.n(kC, items[k].first) = itemSum(s, e0, items[k].second);
  s.r(kC, 0) = s.sumN(kC, 0, 6);
  s.r(kC, 4) = s.sumN(kC, 14, 15);
  if (s.on(kC, 2)) {
    if (!s.r(kC, 4).trimmed().isEmpty()) {
      // B.VR1 comes from profit(), which must have run before.
      s.n(kC, 16) = s.r(kB, 1);
      s.n(kC, 17) = s.r(kC, 4);
      s.n(kC, 18) = s.sumN(kC, 16, 17);
      s.n(kC, 19) = capitalRate(s.n(kC, 18), s.r(kC, 0));
      s.n(kC, 20) = plain(core::RatioRounded(Currency::fromInt(100), s.num(kC, 17), s.num(kC, 19), 4));
    } else {
      // Without C.VR4 the old figures go, and C.VN7 below then takes an empty C.VN20 instead of
      // the last run's.
      for (int i = 16; i <= 20; ++i) s.n(kC, i).clear();
    }
  }
  if (s.on(kC, 3)) s.n(kC, 7) = s.n(kC, 20);
  s.r(kC, 1) = rdiff(s.r(kC, 0), s.sumN(kC, 7, 10));
  if (s.on(kC, 1)) s.n(kC, 11) = allocated(capitalShare, s.r(kC, 1));
}

}  // namespace

QString KalkVJOn(core::ValueArrays& pages, const SheetInputs& in) {
  QString place;
  runOnCopy(pages, in, [&place](Sheet& s) {
    place = s.a(kD, 27);
    header(s);
    const QStringList e0 = series("E0", 10);
    profit(s, e0, s.item(QStringLiteral("E20"), kA, 27));
    capital(s, e0, s.item(QStringLiteral("E20"), kA, 28));
  });
  return place;
}

}  // namespace canton::be
