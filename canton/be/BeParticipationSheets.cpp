// Einlageblatt 13: the participations in five blocks per sheet, over the first sheet E30 and
// its continuations E31 to E39, with each block's share of the financing costs, the flat 5 % of
// its income, its net income, and on the first sheet the deduction percentages of the state and
// federal profit that reach the main return.
#include "canton/be/BeSheetSteps.h"
#include "canton/be/BeSheets.h"

#include "core/Currency.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"

namespace canton::be {
namespace {

using core::Currency;

QString rounded(double value) { return plain(core::AufRunden(Currency::fromDouble(value))); }

void e3(Sheet& s) {
  placeField(s, 20);
  if (nonZero(s.d(kA, 100))) {
    s.a(kA, 0) = EinlageKopf(s, false);
    s.a(kA, 24) = s.master("BeginnGJahr");
    s.a(kA, 23) = s.master("EndeGJahr");
  }
  QString base1;
  QString base2;
  if (const core::ValueArrays* main = s.in().mainForm) {
    base1 = main->VR(kB, 1);
    base2 = main->VR(kB, 3).trimmed().isEmpty() ? base1 : main->VR(kB, 3);
  }
  const bool first = s.in().group == QLatin1String("E30");
  if (!first) {
    s.n(kA, 0) = s.item(QStringLiteral("E30"), kA, 4);
    s.n(kA, 1) = s.item(QStringLiteral("E30"), kA, 5);
  }
  s.n(kA, 48) = whole(amountIn(base1));
  if (s.on(kA, 2)) s.n(kA, 51) = whole(amountIn(base2));
  s.r(kA, 0) = sum({s.n(kA, 0), s.n(kA, 1), s.n(kA, 66)});
  for (int i = 0; i <= 4; ++i) {
    const int e = 9 * i;
    s.r(kA, i + 1) = percent(s.n(kA, e + 5), s.r(kA, 0));
    s.r(kA, i + 12) = sum({s.n(kA, e + 6), s.n(kA, i + 56)});
  }
  const double total = core::numericValue(s.r(kA, 0));
  const double costs = core::numericValue(s.n(kA, 49));
  Currency t;
  for (int i = 0; i <= 4; ++i) {
    const int e = 9 * i;
    QString& share = s.n(kA, e + 9);
    share.clear();
    if (notZero(s.r(kA, i + 1)) && total != 0 && costs > 0)
      share = rounded(core::numericValue(s.n(kA, e + 5)) / total * costs);
    s.n(kA, e + 4) = percent(s.n(kA, e + 3), s.n(kA, e + 2));
    if (s.on(kA, 1)) s.n(kA, e + 8) = rounded(core::numericValue(s.r(kA, i + 12)) * 0.05);
    s.n(kA, e + 10) = diff(s.r(kA, i + 12), sum({s.n(kA, e + 7), s.n(kA, e + 8), share}));
    if (s.num(kA, e + 10) > Currency()) t = t + s.num(kA, e + 10);
  }
  if (nonZero(s.d(kA, 54))) {
    if (first)
      for (int k = 1; k <= 9; ++k) t = t + amountIn(s.item(QStringLiteral("E3") + QString::number(k), kA, 8));
    s.n(kA, 54) = whole(t);
  }
  if (!first) {
    for (int i = 6; i <= 11; ++i) s.r(kA, i).clear();
    for (const int i : {47, 48, 50, 51}) s.n(kA, i).clear();
    return;
  }
  s.r(kA, 6) = s.n(kA, 54);
  s.r(kA, 7) = s.n(kA, 54);
  s.r(kA, 8) = whole(s.rnum(kA, 6) + s.num(kA, 52));
  s.r(kA, 9) = whole(s.rnum(kA, 7) + s.num(kA, 55));
  s.n(kA, 47) = s.r(kA, 8);
  s.r(kA, 10) = percent(s.n(kA, 47), s.n(kA, 48));
  s.n(kA, 50) = s.r(kA, 9);
  s.r(kA, 11) = percent(s.n(kA, 50), s.n(kA, 51));
}

}  // namespace

void KalkE3On(core::ValueArrays& pages, const SheetInputs& in) { runOnCopy(pages, in, e3); }

}  // namespace canton::be
