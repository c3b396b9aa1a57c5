// Participations (E5, sheets E50 to E53; page B): the five participation lines with their
// shares, net income after the 5 % cost and the financing cost, and on the first sheet the
// net income of all sheets as a share of the main return's profit.
#include "canton/common/Percentage.h"
#include "canton/so/SoSheets.h"

#include "core/Numbers.h"
#include "core/Strings.h"

namespace canton::so {
namespace {

using core::Currency;

// a x b / c rounded half away from zero to whole units; "" for 0.
QString rounded(Currency a, Currency b, Currency c) { return core::Trm(core::RatioRounded(a, b, c, 0)); }
// part × 100 ÷ whole with three decimals; "" for a whole of 0.
QString percent(Currency part, Currency whole) { return Percentage(part, whole, u"0.000"); }

void line(SoSheet& s, int k) {
  const int b = 5 * k;
  const Currency capital = s.num(kB, b);
  s.n(kB, b + 2) = PlainPercentage(s.num(kB, b + 1), capital);
  const int a = 5 * k;
  if (s.on(kB, 1)) s.n(kB, 38 + a) = core::Trm(s.num(kB, 25 + 2 * k) - s.num(kB, 26 + 2 * k));
  if (s.on(kB, 2)) s.n(kB, 39 + a) = rounded(s.num(kB, 38 + a), Currency::fromInt(5), Currency::fromInt(100));
  const Currency assets = s.num(kB, 35);
  if (s.on(kB, 3) && assets != Currency())
    s.n(kB, 40 + a) = rounded(s.num(kB, 4 + a), s.num(kB, 36), assets);
  if (s.on(kB, 4)) {
    const Currency net = s.num(kB, 38 + a) - s.num(kB, 39 + a) - s.num(kB, 40 + a);
    s.n(kB, 41 + a) = net > Currency() ? core::Trm(net) : QString();
    s.n(kB, 42 + a) = net > Currency() ? QString() : core::Trm(-net);
  }
}

void e5(SoSheet& s) {
  s.a(kB, 22) = s.master("BeginnGJahr");
  s.a(kB, 23) = s.master("EndeGJahr");
  s.FillPlaceDate(kB, 21);
  s.a(kB, 25) = s.master("UID");
  if (s.in().inGrid && s.in().pageB && s.in().rebuildGrid) s.in().rebuildGrid();
  const QString first = s.sheetGroup(0);
  if (!s.firstSheet()) {
    s.n(kB, 35) = s.item(first, kA, 1);
    s.n(kB, 36) = s.item(first, kA, 2);
  }
  const Currency assets = s.num(kB, 35);
  for (int k = 0; k <= 4; ++k) {
    const Currency debt = s.num(kB, 5 * k + 4);
    QString& share = s.a(kB, 4 * k + 3);
    if (assets == Currency() || debt == Currency()) {
      share.clear();
    } else {
      share = core::LPad(Percentage(debt, assets, u"0.000"), 6);
    }
  }
  for (int k = 0; k <= 4; ++k) line(s, k);
  s.r(kB, 0) = s.sumN(kB, 41, 61, 5);
  s.r(kB, 1) = s.sumN(kB, 42, 62, 5);

  if (!s.firstSheet()) {
    for (const int i : {2, 3, 4, 5}) s.r(kB, i).clear();
    s.n(kB, 37).clear();
    s.n(kB, 63).clear();
    return;
  }
  QString income = s.r(kB, 0);
  for (int sheet = 1; sheet <= 3; ++sheet) income = core::FnAdd({income, s.item(s.sheetGroup(sheet), kA, 3)});
  s.r(kB, 2) = income;
  s.r(kB, 4) = income;
  if (s.on(kB, 0)) {
    s.n(kB, 37) = s.in().mainProfit;
    s.n(kB, 63) = s.in().mainProfitDBSt;
  }
  s.r(kB, 3) = percent(s.rnum(kB, 2), s.num(kB, 37));
  s.r(kB, 5) = percent(s.rnum(kB, 4), s.num(kB, 63));
}

}  // namespace

void KalkE5On(core::ValueArrays& sheet, const SoSheetInputs& in) { runOnCopy(sheet, in, e5); }

}  // namespace canton::so
