// The Thurgau sheets: real estate HJ, establishments SA, administrative companies HV,
// depreciation AA, participations AB, hidden equity BV and the cost proofs ND and NS.
#include "canton/tg/TgSheets.h"

#include "canton/common/SheetCalcContext.h"
#include "canton/tg/TgMainReturn.h"
#include "core/Currency.h"
#include "core/DecimalText.h"
#include "core/NumberPattern.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "federal/SharedSteps.h"

#include <algorithm>
#include <array>

namespace canton::tg {
namespace {

using core::Currency;

// FillPlaceDate takes the index before the page, the reverse of this helper's order.
void place(Sheet& s, int page, int index) {
  federal::FillPlaceDate(s.arrays(), SheetCalcContext(s.in(), QStringLiteral("TG")), static_cast<std::int16_t>(index),
                         static_cast<std::int16_t>(page), 0);
}

// Empty parts are kept, so a missing middle part leaves two blanks in a row.
QString joined(std::initializer_list<QString> parts) {
  QStringList list(parts);
  return list.join(QLatin1Char(' '));
}

// Address lines 0, 1, 3 and 4 on one line; the second address line is left out.
QString oneLineAddress(Sheet& s) {
  const SheetInputs& in = s.in();
  return joined({in.address(0), in.address(1), in.address(3), in.address(4)});
}

QString nameAndPlace(Sheet& s) { return joined({s.master("NameSt"), s.master("Adresse1"), s.master("PLZ"), s.master("Ort")}); }

// The amount of a text as a float, 0 for a text that is no number.
double number(const QString& text) { return static_cast<double>(amountIn(text).raw()) / Currency::kScale; }

QString pct(const QString& part, const QString& whole, std::int16_t n, std::int16_t m) { return core::FN_Prozent(part, whole, n, m); }

QString fmt(const QString& number, std::int16_t n, std::int16_t m) { return core::Fn_Fmt(number, n, m); }

}  // namespace

void KalkFormHJOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    federal::FillTaxpayerHeader(s.arrays(), SheetCalcContext(s.in(), QStringLiteral("TG")), 0, -1, -1, kA);
    // With a link value of 1 the total N(5) and the share N(4) stay as they are stored.
    if (amountIn(s.d(kA, 1)) != Currency::fromInt(1)) {
      s.n(kA, 5) = s.sumN(kA, 0, 3);
      // The four texts are strung together only to see whether anything was typed. 100 and -100
      // give a written "0", while four blank fields keep what the sum returned.
      const QString typed = (s.n(kA, 0) + s.n(kA, 1) + s.n(kA, 2) + s.n(kA, 3)).trimmed();
      if (!typed.isEmpty() && !notZero(s.n(kA, 5))) s.n(kA, 5) = QStringLiteral("0");
      s.n(kA, 4) = pct(s.n(kA, 5), s.n(kA, 6), 6, 2);
    }
    // Page B holds four blocks of four values, the first less the other three: block 1 is N(4)
    // less N(5) to N(7).
    for (int i = 0; i <= 3; ++i) s.r(kB, i) = core::FN_Diff(s.n(kB, 4 * i), s.sumN(kB, 4 * i + 1, 4 * i + 3));
    s.r(kB, 4) = s.sumR(kB, 0, 3);
    s.r(kB, 5) = core::FN_Diff(s.r(kB, 4), s.sumN(kB, 16, 17));
    place(s, kB, 1);
  });
}

void KalkFormSAOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    s.a(kA, 0) = oneLineAddress(s);
    s.r(kA, 0) = s.sumN(kA, 0, 2);
    s.r(kA, 1) = s.sumN(kA, 3, 5);
    s.n(kA, 6) = pct(s.r(kA, 1), s.r(kA, 0), 6, 2);
    // Two groups of four shares: N(10) to N(13) measured against N(8), and N(19) to N(22) against
    // N(18).
    for (int i = 0; i <= 3; ++i) {
      s.n(kA, 14 + i) = pct(s.n(kA, 10 + i), s.n(kA, 8), 6, 2);
      s.n(kA, 23 + i) = pct(s.n(kA, 19 + i), s.n(kA, 18), 6, 2);
    }
    place(s, kA, 10);
  });
}

void KalkFormHVOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    s.a(kA, 0) = oneLineAddress(s);
    // The values lie in rows of three columns. In the first eight rows the middle column counts
    // only at N(7) and N(19), so its other cells are emptied before the row totals below can pick
    // them up.
    for (const int i : {1, 4, 10, 13, 16, 22}) s.n(kC, i).clear();
    s.r(kC, 0) = s.sumN(kC, 0, 2);
    s.r(kC, 1) = s.sumN(kC, 3, 5);
    s.r(kC, 2) = core::FNDiff(s.r(kC, 0), s.r(kC, 1));
    s.r(kC, 19) = core::FNDiff(s.n(kC, 0), s.n(kC, 3));
    s.r(kC, 22).clear();
    s.r(kC, 25) = core::FNDiff(s.n(kC, 2), s.n(kC, 5));
    // Totals across the three columns, one per addition row: R(3) is N(6) to N(8), R(8) is N(21)
    // to N(23).
    for (int i = 0; i <= 5; ++i) s.r(kC, 3 + i) = s.sumN(kC, 6 + 3 * i, 8 + 3 * i);
    // R(9) is the total column. The next three lines build the same subtotal for each single
    // column, hence the step of 3; the middle one needs only N(7) and N(19), 12 apart.
    s.r(kC, 9) = core::FnAdd({s.r(kC, 2), s.sumR(kC, 3, 8)});
    s.r(kC, 20) = core::FnAdd({s.r(kC, 19), s.sumN(kC, 6, 21, 3)});
    s.r(kC, 23) = s.sumN(kC, 7, 19, 12);
    s.r(kC, 26) = core::FnAdd({s.r(kC, 25), s.sumN(kC, 8, 23, 3)});
    // Eight deduction rows, totalled across like the additions. R(18), R(21), R(24) and R(27) then
    // take them off the subtotals, so those must be ready first.
    for (int i = 0; i <= 7; ++i) s.r(kC, 10 + i) = s.sumN(kC, 24 + 3 * i, 26 + 3 * i);
    s.r(kC, 18) = core::FNDiff(s.r(kC, 9), s.sumR(kC, 10, 17));
    s.r(kC, 21) = core::FNDiff(s.r(kC, 20), s.sumN(kC, 24, 45, 3));
    s.r(kC, 24) = core::FNDiff(s.r(kC, 23), s.sumN(kC, 25, 46, 3));
    s.r(kC, 27) = core::FNDiff(s.r(kC, 26), s.sumN(kC, 26, 47, 3));
    // Without a remaining total there is nothing to share out, so both results are emptied rather
    // than left from an earlier run.
    if (!notZero(s.r(kC, 18))) {
      s.n(kC, 49).clear();
      s.r(kC, 28).clear();
    } else {
      // The share as an unrounded decimal; the taxed part of the profit in whole francs.
      s.n(kC, 49) = core::decimalText(number(s.r(kC, 21)) * number(s.n(kC, 48)) / 100).trimmed();
      s.r(kC, 28) = core::FnAdd({s.r(kC, 27), core::Trm(s.num(kC, 50) * s.rnum(kC, 21) / Currency::fromInt(100))});
    }
    place(s, kC, 2);
  });
}

void KalkFormAAOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    s.a(kA, 0) = nameAndPlace(s);
    // Eight rows of nine N values and four R values. Example for row 0: 1000 less 200 is 800, plus
    // 100 is 900; with 90 written off, 810 remains and the rate is 10.
    for (int k = 0; k <= 7; ++k) {
      const int b = 9 * k;
      s.r(kA, 4 * k) = core::FN_Diff(s.n(kA, b + 1), s.n(kA, b + 2));
      s.r(kA, 4 * k + 1) = core::Trm(s.rnum(kA, 4 * k) + amountIn(s.sumN(kA, b + 3, b + 4)));
      // The nine values per row fill N(0) to N(71); N(72) to N(79) add one more amount to each
      // row.
      const QString written = core::FnAdd({s.n(kA, b + 5), s.n(kA, 72 + k)});
      // This closing value is what the previous-year takeover copies into N(9k+1) of the new
      // return, so its index must match there.
      s.r(kA, 4 * k + 2) = core::FN_Diff(s.r(kA, 4 * k + 1), written);
      // The rate only of a book value above 0.
      s.r(kA, 4 * k + 3) = s.rnum(kA, 4 * k + 1) > Currency()
                               ? fmt((amountIn(written) * Currency::fromInt(100) / s.rnum(kA, 4 * k + 1)).toString(), 9, 1)
                               : QString();
    }
    for (int k = 0; k <= 5; ++k) s.r(kB, k) = core::FN_Diff(s.n(kB, 6 * k), s.n(kB, 6 * k + 1));
    place(s, kB, 19);
  });
}

void KalkFormABOn(core::ValueArrays& pages, const SheetInputs& in, bool outOfCanton, const QString& profitBase) {
  runOnCopy(pages, in, [outOfCanton, &profitBase](Sheet& s) {
    s.a(kA, 0) = nameAndPlace(s);
    s.a(kA, 1) = s.master("BeginnGJahr");
    s.a(kA, 2) = s.master("EndeGJahr");
    for (int i = 0; i <= 8; ++i) {
      // The share is worked out only when both amounts are above 0, which also rules out a
      // division by zero. Otherwise the stored N(i+18) stays.
      if (s.num(kB, i + 9) > Currency() && s.num(kB, i) > Currency())
        s.n(kB, i + 18) = core::decimalText(number(s.n(kB, i + 9)) * 100 / number(s.n(kB, i)));
      s.a(kB, i + 18) = pct(s.n(kB, i + 36), s.n(kB, 45), 7, 3);
      s.r(kB, i) = core::FnAdd({s.n(kB, i + 56), s.n(kB, i + 65)});
      s.n(kB, i + 83) = pct(s.n(kB, i + 74), s.n(kB, 45), 7, 3);
      s.r(kB, i + 9) = core::FNDiff(s.n(kB, i + 92), s.n(kB, i + 101));
    }
    // A second loop, because page C takes over the net incomes R(9) to R(17) that the first loop
    // has just set on page B.
    for (int i = 0; i <= 8; ++i) {
      s.n(kC, i + 9) = s.r(kB, i + 9);
      if (s.on(kC, 1)) {
        // The row's part of N(46) in proportion to N(i+36) over N(45); it is emptied when N(45) is
        // zero, as the division would have no result.
        s.n(kC, i + 18) = !notZero(s.n(kB, 45))
                              ? QString()
                              : core::RmNull(core::AufRunden(number(s.n(kB, i + 36)) / number(s.n(kB, 45)) * number(s.n(kB, 46))));
      }
      if (s.on(kC, 2))
        s.n(kC, i + 27) = core::RmNull(core::AufRunden((number(s.n(kC, i)) + number(s.n(kC, i + 9))) * 0.05));
      // Both cells are emptied first, since just one is filled again: a result above 0 goes to
      // R(i), any other without its sign to R(i+9). So 110 lands in R(i), and -20 as 20 in R(i+9).
      s.r(kC, i).clear();
      s.r(kC, i + 9).clear();
      const Currency x = amountIn(core::FNDiff(s.sumN(kC, i, i + 9, 9), s.sumN(kC, i + 18, i + 36, 9)));
      const QString net = core::Trm(x < Currency() ? -x : x);
      if (x > Currency()) s.r(kC, i) = net;
      else s.r(kC, i + 9) = net;
    }
    s.r(kC, 18) = s.sumR(kC, 0, 8);
    s.r(kC, 19) = s.r(kC, 18);
    // With the link off, the typed base stays. A record item of the out-of-canton return that is
    // no number ends the run with an error, and the copy is not stored.
    if (s.on(kC, 0)) s.n(kC, 45) = outOfCanton ? numericItem(s, QStringLiteral("GAS"), kB, 1, kC, 45) : profitBase;
    // The deduction never above 100 per cent; none for a profit base of 0 or below. The exact
    // quotient is rounded once, to the three places shown.
    const Currency base = s.num(kC, 45);
    // A total of 50 on a base of 400 gives 12.500; a total of 500 would give 125 and is held at
    // 100.000.
    s.r(kC, 20) = base > Currency() ? core::formatPattern(std::min(Currency::fromInt(100),
                                                                   core::RatioRounded(s.rnum(kC, 19), Currency::fromInt(100), base, 3)),
                                                          u"0.000")
                                    : QString();
    place(s, kC, 1);
  });
}

void KalkFormBVOn(core::ValueArrays& pages, const SheetInputs& in) {
  // The admissible share of each asset row in per cent; row 15 has none.
  static constexpr std::array<int, 17> kRates{100, 85, 85, 85, 85, 90, 80, 60, 50, 70, 85, 50, 70, 70, 80, 0, 70};
  runOnCopy(pages, in, [](Sheet& s) {
    if (s.on(kA, 0)) s.a(kA, 0) = s.master("EndeGJahr");
    if (s.on(kA, 1)) {
      // Even indices hold the asset values, odd ones their admissible part: 1000 in N(2) at 85 per
      // cent gives 850 in N(3). Row 15 loses its admissible part N(31), but its value N(30) still
      // counts in R(0).
      for (int i = 0; i <= 16; ++i)
        if (i != 15) s.n(kA, 2 * i + 1) = core::FN_Prozent_Von(s.n(kA, 2 * i), QString::number(kRates[i]), 9, 0);
      s.n(kA, 31).clear();
    }
    s.r(kA, 0) = s.sumN(kA, 0, 32, 2);
    s.n(kA, 34) = s.sumN(kA, 1, 33, 2);
    // The difference of N(35) and N(34), kept between 0 and N(36). With N(34) at 700 and N(36) at
    // 150, an N(35) of 900 gives 150 and one of 600 gives 0.
    s.n(kA, 37) = core::Fn_Max(QStringLiteral("0"), core::Fn_Min(core::FNDiff(s.n(kA, 35), s.n(kA, 34)), s.n(kA, 36)));
    s.n(kA, 39) = s.n(kA, 36);
    s.n(kA, 43) = core::FNDiff(s.n(kA, 39), s.n(kA, 37));
    if (s.on(kA, 2)) s.n(kA, 44) = core::FN_Prozent_Von(s.n(kA, 43), s.n(kA, 46), 9, 0);
    // Rounded down to whole hundreds and whole ten thousands.
    auto floorTo = [](const QString& amount, std::int64_t step) {
      // Dividing, cutting to a whole number and multiplying back: 12345 with step 100 becomes
      // 12300.
      return core::Trm((amountIn(amount) / Currency::fromInt(step)).floor() * step);
    };
    if (s.on(kA, 3)) s.n(kA, 47) = floorTo(core::FNDiff(s.n(kA, 40), s.n(kA, 44)), 100);
    if (s.on(kA, 4)) s.n(kA, 48) = floorTo(core::FNDiff(s.n(kA, 39), s.n(kA, 43)), 10000);
  });
}

void KalkFormNDOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    if (s.onTrimmed(kA, 0)) {
      s.a(kA, 0) = s.master("NameSt") + QLatin1Char(' ') + s.master("VornameSt");
      s.a(kA, 1) = s.master("Strasse") + QLatin1Char(' ') + s.master("PLZ") + QLatin1Char(' ') + s.master("Ort");
    }
    if (s.onTrimmed(kA, 1)) {
      // The opening value, eight rows of additions and four rows of reductions per column.
      for (int i = 0; i <= 4; ++i)
        s.n(kA, 75 + i) = core::FNDiff(core::FnAdd({s.n(kA, 10 + i), s.sumN(kA, 15 + i, 50 + i, 5)}), s.sumN(kA, 55 + i, 70 + i, 5));
    }
    // Must follow the step above, because it starts from the closing values N(75) to N(79) written
    // there.
    if (s.onTrimmed(kA, 2))
      for (int i = 0; i <= 4; ++i) s.n(kA, 85 + i) = core::FNDiff(s.n(kA, 75 + i), s.n(kA, 80 + i));
    place(s, kA, 7);
  });
}

}  // namespace canton::tg
