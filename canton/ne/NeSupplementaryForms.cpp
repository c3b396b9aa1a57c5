// The Neuchâtel supplementary information AR and the hidden equity CP, both on the general
// arrays.
#include "canton/ne/NeForms.h"

#include "canton/common/SheetCalcContext.h"
#include "core/Numbers.h"
#include "core/OrtDatum.h"
#include "federal/SharedSteps.h"

namespace canton::ne {
namespace {

QString nameLine(const Sheet& s) { return s.master("NameSt") + QLatin1Char(' ') + s.master("VornameSt"); }

// The rounded sum of two values.
QString plus(const QString& x, const QString& y) { return sum({x, y}); }

void supplementaryInformation(Sheet& s) {
  QString place;
  QString date;
  core::MakeOrtDatum(place, date, true, s.a(kD, 43));
  federal::FillPlaceDate(s.arrays(), SheetCalcContext(s.in(), QStringLiteral("NE")), 44, kD, 0);
  s.a(kA, 0) = nameLine(s);

  s.r(kA, 0) = s.sumN(kA, 6, 11);
  s.r(kA, 1) = rdiff(s.n(kA, 12), s.n(kA, 13));
  // Without a base the percentage keeps its previous value.
  if (notZero(s.n(kA, 12))) s.r(kA, 2) = core::FN_Prozent(s.r(kA, 1), s.n(kA, 12), 1, 3);
  s.r(kA, 3) = s.sumN(kA, 14, 19);

  const QString previousYear = QStringLiteral("%1").arg((s.in().year % 100) - 1, 2, 10, QLatin1Char('0'));
  for (const int i : {27, 28})
    if (s.a(kB, i).trimmed().isEmpty()) s.a(kB, i) = previousYear;
  s.r(kB, 0) = s.sumN(kB, 2, 6);
  s.r(kB, 1) = s.sumN(kB, 7, 15, 2);
  s.r(kB, 2) = s.sumN(kB, 8, 16, 2);
  s.r(kB, 3) = s.sumN(kB, 17, 25, 2);
  s.r(kB, 4) = s.sumN(kB, 18, 26, 2);

  // Page C: two grids of five rows, each row a pair of neighbouring values.
  for (const int g : {0, 1}) {
    const int first = 10 * g;
    const int row = 8 * g;
    s.r(kC, row + 5) = s.sumN(kC, first, first + 8, 2);
    s.r(kC, row + 6) = s.sumN(kC, first + 1, first + 9, 2);
    for (int i = 0; i <= 4; ++i) s.r(kC, row + i) = plus(s.n(kC, first + 2 * i), s.n(kC, first + 2 * i + 1));
    s.r(kC, row + 7) = s.sumR(kC, row, row + 4);
  }
  s.r(kC, 16) = s.sumN(kC, 20, 24);

  // Page D: two grids of five rows laid out by column.
  for (const int g : {0, 1}) {
    const int first = 10 * g;
    const int row = 8 * g;
    s.r(kD, row + 5) = s.sumN(kD, first, first + 4);
    s.r(kD, row + 6) = s.sumN(kD, first + 5, first + 9);
    for (int i = 0; i <= 4; ++i) s.r(kD, row + i) = plus(s.n(kD, first + i), s.n(kD, first + i + 5));
    s.r(kD, row + 7) = s.sumR(kD, row, row + 4);
  }
}

// The share of each asset that may be financed by debt, in percent, by the odd index of the share.
int debtRate(int i) {
  switch (i) {
    case 11: return 90;
    case 13: case 29: return 80;
    case 15: return 60;
    case 17: case 23: return 50;
    case 19: case 25: case 27: case 33: return 70;
    default: return 85;  // 3, 5, 7, 9, 21
  }
}

void hiddenEquity(Sheet& s) {
  s.a(kA, 0) = nameLine(s);
  s.n(kA, 1) = s.n(kA, 0);
  s.n(kA, 31).clear();
  for (int i = 3; i <= 33; i += 2)
    if (i != 31) s.n(kA, i) = core::FN_Prozent_Von(s.n(kA, i - 1), QString::number(debtRate(i)), 9, 0);
  s.r(kA, 0) = s.sumN(kA, 0, 32, 2);
  s.r(kA, 1) = s.sumN(kA, 1, 33, 2);
  const QString excess = rdiff(s.sumN(kA, 34, 35), s.r(kA, 1));
  s.r(kA, 2) = core::FnMin(s.n(kA, 35), excess) < 0 ? QString()
                                                                                   : core::Fn_Min(s.n(kA, 35), excess);
  if (s.on(kA, 1)) s.n(kA, 37) = s.r(kA, 2);
  if (s.on(kA, 3)) s.n(kA, 40) = QStringLiteral("3.75");
  s.r(kA, 3) = rdiff(s.n(kA, 36), s.n(kA, 37));
  if (s.on(kA, 2)) s.n(kA, 39) = core::FN_Prozent_Von(s.r(kA, 3), s.n(kA, 40), 9, 0);
  s.r(kA, 4) = core::Fn_Max(QStringLiteral("0"), rdiff(s.n(kA, 38), s.n(kA, 39)));
}

}  // namespace

void KalkFormAROn(core::ValueArrays& arrays, const SheetInputs& in) {
  runSheetOnCopy<Sheet>(arrays, in, [](Sheet& s) { supplementaryInformation(s); });
}

void KalkFormCPOn(core::ValueArrays& arrays, const SheetInputs& in) {
  runSheetOnCopy<Sheet>(arrays, in, [](Sheet& s) { hiddenEquity(s); });
}

}  // namespace canton::ne
