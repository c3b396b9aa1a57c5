/*
 * Calculates two pages of a form by index arithmetic over flat rows of text cells: a grid cell
 * sits at 10 × row + column from the grid's start, and row and column totals live in separate
 * ranges. The blocks talk to one another through these cells alone, so run() fixes their order:
 * two grids on page A give column results, the table of page B adds its own rows, and its last row
 * feeds the loss offset, the reductions and the totals. D cells holding "1" switch formulas on; a
 * formula switched off leaves its cell as it was. KalkTRKern then runs page C, whose figures page
 * A can take over at the next calculation.
 */
#include "canton/ge/GeResultAllocation.h"

#include "canton/ge/GeCalcHelpers.h"
#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/GeFormFields.h"
#include "canton/ge/GeSheetMath.h"
#include "core/DecimalText.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"

#include <QStringList>

#include <algorithm>

namespace canton::ge {
namespace {

using core::Currency;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;

const QString kHundred = QStringLiteral("100");

double value(const QString& text) { return text.isEmpty() ? 0 : core::numericValue(text); }
QString plainRate(double number) { return number == 0 ? QString() : core::decimalText(number); }
QString negative(const QString& amount) { return plain(-amountIn(amount)); }
// Forces the minus sign whatever was typed: 120 and -120 both give -120, so a second calculation
// over the stored result changes nothing.
QString negAbs(const QString& amount) {
  const Currency a = amountIn(amount);
  return plain(a < Currency() ? a : -a);
}

// The pages A and B of annex M, block by block; a block reads what the earlier ones wrote.
class ResultAllocation {
 public:
  ResultAllocation(core::ValueArrays& pages, const GeCalcInputs& in) : f_(pages, QStringLiteral("TRLTR")), in_(in) {}

  // distributions() needs B249 to B272 from shareBlock() and the column totals A293 to A295 from
  // gridOne(); columnResults() needs both grids and the correction row. A block moved ahead of its
  // sources would silently use the figures of the previous calculation.
  void run() {
    headers();
    if (in_.internal) internalFlags();
    if (flag(kA, 7)) takeOverPageC();
    shareBlock();
    gridOne();
    distributions();
    gridTwo();
    correctionRow();
    columnResults();
    pageBGrid();
    lossOffset();
    reductions();
    totals();
  }

 private:
  QString& a(int index) { return f_.at(kA, 'N', index); }
  QString& b(int index) { return f_.at(kB, 'N', index); }
  QString& n(int page, int index) { return f_.at(page, 'N', index); }
  // The text must be exactly "1"; "-1" or "2" leaves a formula off.
  bool flag(int page, int index) { return f_.at(page, 'D', index) == QLatin1String("1"); }
  Currency num(int page, int index) { return amountIn(n(page, index)); }

  // Both ends count. Step 10 walks down one grid column: sum(kA, 20, 100, 10) adds column 0 of
  // rows 2 to 10.
  QString sum(int page, int from, int to, int step = 1) {
    return core::FN_Obj_Add(f_.arrays().VN.row(page), from, to, step, false);
  }
  static QString add(const QStringList& values) { return KalkSumme(false, values); }
  static QString diff(const QString& x, const QString& y) { return KalkDifferenz(false, x, y); }
  static QString share(const QString& part, const QString& whole) { return core::FN_Prozent(part, whole, 9, 3); }
  // A rate of 0 gives an empty cell, not "0". Deductions pass a negative rate: 1000 at -85 gives
  // -850.
  static QString part(const QString& amount, double rate) {
    return rate == 0 ? QString() : core::FN_Prozent_Von(amount, core::decimalText(rate), 9, 0);
  }
  // 100 × x / y, 0 when y is 0.
  double rate(int page, int x, int y) {
    const double divisor = value(n(page, y));
    return divisor == 0 ? 0 : 100 * value(n(page, x)) / divisor;
  }
  // The plain percentage 100 × x / y, "" when y is not positive.
  QString plainShare(int x, int y) {
    const double divisor = value(b(y));
    return divisor > 0 ? plainRate(100 * value(b(x)) / divisor) : QString();
  }
  QString hundredLess(const QString& text) { return plain(Currency::fromInt(100) - amountIn(text)); }

  void headers() {
    for (int page : {kA, kB}) {
      f_.at(page, 'A', 0) = in_.master(QStringLiteral("NameSt"));
      f_.at(page, 'A', 1) = in_.master(QStringLiteral("RegisterNr"));
    }
  }

  void internalFlags() {
    // A value such as 3 becomes "1", since flag() accepts no other text and distributions() reads
    // these three cells as switches.
    for (int i = 12; i <= 14; ++i)
      if (std::abs(value(f_.at(kA, 'D', i))) > 1) f_.at(kA, 'D', i) = QStringLiteral("1");
  }

  void takeOverPageC() {
    // C160 to C168 are the shares that page C last worked out for row 7 of the second grid. C165
    // is skipped because it is the subtotal of C166 to C168, which go to columns 7 to 9.
    for (int i = 0; i <= 4; ++i) a(192 + i) = n(kC, 160 + i);
    for (int i = 0; i <= 2; ++i) a(197 + i) = n(kC, 166 + i);
  }

  // Adds the groups B239 to B242 and B244 to B247 column by column into B249 to B252 and builds
  // two bases: B270 includes B249, B272 leaves it out. With B249 = 40, B250 = 60 and the rest 0,
  // B250 is 60 % of B270 = 100 but 100 % of B272 = 60.
  void shareBlock() {
    b(238) = sum(kB, 239, 242);
    b(268) = b(238);
    b(243) = sum(kB, 244, 247);
    b(269) = add({b(243), b(275)});
    for (int k = 0; k <= 4; ++k) b(248 + k) = add({b(238 + k), b(243 + k)});
    b(270) = add({b(268), b(269)});
    b(276) = b(275);
    if (flag(kB, 11)) {
      b(281) = share(b(268), b(270));
      b(282) = hundredLess(b(281));
    }
    b(283) = b(271) = b(273) = kHundred;
    if (flag(kB, 9)) {
      for (int k = 0; k <= 4; ++k) b(253 + k) = plainShare(248 + k, 270);
      b(277) = hundredLess(b(253));
    }
    b(260) = b(250);
    b(261) = b(251);
    b(262) = b(252);
    b(278) = b(275);
    b(258) = sum(kB, 260, 262);
    b(272) = add({b(258), b(278)});
    if (flag(kB, 10)) {
      // k = 1 is left out: B259, which would be its numerator, is not written in this block, and
      // B264 keeps its content.
      for (int k : {0, 2, 3, 4}) b(263 + k) = plainShare(258 + k, 272);
      b(279) = hundredLess(b(263));
    }
  }

  // The three extra columns of a grid row: columns 7 to 9, column 2 with them, and the total.
  void extraColumns(int first, int sevenToNine, int twoToNine, int total) {
    // Later lines use earlier results. For row 3, A267 adds A37 to A39, A245 adds A32 to that, and
    // A223 adds A30 and A31 on top.
    a(sevenToNine) = sum(kA, first + 7, first + 9);
    a(twoToNine) = add({a(first + 2), a(sevenToNine)});
    a(total) = add({sum(kA, first, first + 1), a(twoToNine)});
  }

  void gridOne() {
    for (int r = 0; r <= 10; ++r) a(10 * r + 2) = sum(kA, 10 * r + 3, 10 * r + 6);
    // Rows 1 and 10 count as deductions. Column 2 is already summed here: entries 5 and 7 in A13
    // and A14 give A12 = 12, and the three cells become -5, -7 and -12.
    for (int i = 10; i <= 19; ++i) a(i) = negAbs(a(i));
    for (int i = 100; i <= 109; ++i) a(i) = negAbs(a(i));
    // Row 2 is row 0 plus the negative row 1, so the column totals below start at row 2; starting
    // at row 0 would count both rows twice.
    for (int c : {0, 1, 7, 8, 9}) a(20 + c) = add({a(c), a(10 + c)});
    for (int c = 0; c <= 9; ++c) a(286 + c) = sum(kA, 20 + c, 100 + c, 10);
    for (int r = 0; r <= 10; ++r) extraColumns(10 * r, 264 + r, 242 + r, 220 + r);
    // The three total columns get the same treatment as the grid cells: row 1 negative, row 2 the
    // sum of rows 0 and 1, row 10 negative.
    for (int base : {220, 242, 264}) {
      a(base + 1) = negAbs(a(base + 1));
      a(base + 2) = add({a(base), a(base + 1)});
      a(base + 10) = negAbs(a(base + 10));
    }
    a(296) = sum(kA, 222, 230);
    a(297) = sum(kA, 244, 252);
    a(298) = sum(kA, 266, 274);
  }

  void distributions() {
    Currency positive;
    // Columns with a positive total alone take part: 300, -50 and 100 in A293 to A295 give 75,
    // empty and 25. The amounts further down use the same rule.
    for (int m = 0; m <= 2; ++m) positive += std::max(Currency(), num(kA, 293 + m));
    const QString p = plain(positive);
    for (int m = 0; m <= 2; ++m) a(117 + m) = num(kA, 293 + m) > Currency() ? share(a(293 + m), p) : QString();
    a(275) = kHundred;
    if (flag(kA, 5))
      for (int k = 0; k <= 3; ++k) a(163 + k) = part(a(258), rate(kB, 249 + k, 270));
    for (int h = 0; h <= 2; ++h) {
      if (!flag(kA, h + 1)) continue;
      for (int g = 0; g <= 2; ++g) {
        const bool shared = positive > Currency() && num(kA, 293 + g) > Currency();
        const double r = shared ? 100 * value(a(293 + g)) / value(p) : 0;
        a(167 + 10 * h + g) = part(a(280 + h), r);
      }
    }
    if (flag(kA, 6))
      for (int k = 0; k <= 2; ++k) a(174 + k) = negative(part(a(173), rate(kB, 260 + k, 272)));
    for (int f = 0; f <= 3; ++f)
      if (flag(kA, 11 + f)) a(183 + f) = part(a(289 + f), 5);
    // Row 7 works backwards: its total A239 is given, and what remains after columns 0 and 1 goes
    // to columns 2 to 9, with 0 as the floor. gridTwo() therefore leaves A239 and A261 alone.
    a(261) = plain(std::max(Currency(), amountIn(diff(a(239), sum(kA, 190, 191)))));
    a(283) = sum(kA, 197, 199);
  }

  // Rows 4 to 6 take their amount for columns 7 to 9 from a difference or a counter-entry instead
  // of from the cells, and just when their switch is on. In rows 4 and 6 the amount for columns 2
  // to 9 (A258, A260) is an input here and must not be overwritten.
  void gridTwo() {
    for (int z = 0; z <= 9; ++z) {
      const int first = 120 + 10 * z;
      a(first + 2) = sum(kA, first + 3, first + 6);
      if (z == 4) {
        if (flag(kA, 1)) a(280) = diff(a(258), a(162));
      } else if (z == 5) {
        // The counter-entry cancels column 2: with A172 = 80, A281 is -80 and A259 comes to 0, so
        // the row moves an amount between columns without changing the total.
        if (flag(kA, 2)) a(281) = negative(sum(kA, 173, 176));
      } else if (z == 6) {
        if (flag(kA, 3)) a(282) = diff(a(260), a(182));
      } else {
        a(276 + z) = sum(kA, first + 7, first + 9);
      }
      if (z != 4 && z != 6 && z != 7) a(254 + z) = add({a(first + 2), a(276 + z)});
      if (z != 7) a(232 + z) = add({sum(kA, first, first + 1), a(254 + z)});
    }
  }

  void correctionRow() {
    if (!f_.ticked("AVA010")) {
      // Unticked, the row must be emptied, because columnResults() adds these cells whatever the
      // tick says.
      for (int i = 314; i <= 324; ++i) a(i).clear();
      return;
    }
    if (flag(kA, 8))
      for (int k = 0; k <= 2; ++k) a(316 + k) = negative(part(a(315), rate(kB, 260 + k, 272)));
    if (flag(kA, 9)) a(324) = negative(sum(kA, 315, 318));
    a(314) = sum(kA, 315, 318);
    a(323) = add({a(324), a(314)});
    if (flag(kA, 9))
      for (int i = 0; i <= 2; ++i) a(319 + i) = part(a(324), rate(kA, 293 + i, 298));
  }

  void columnResults() {
    for (int z = 0; z <= 9; ++z) {
      a(299 + z) = sum(kA, 120 + z, 210 + z, 10);
      // Result of a column: first grid minus second grid plus correction. 500, 120 and -30 give
      // 350.
      a(325 + z) = add({diff(a(286 + z), a(299 + z)), a(312 + z)});
    }
    for (int k = 0; k <= 2; ++k) {
      // The starts 232, 254 and 276 are the ten row totals of the second grid: the whole row,
      // columns 2 to 9, and columns 7 to 9.
      a(309 + k) = sum(kA, 232 + 22 * k, 241 + 22 * k);
      a(335 + k) = add({diff(a(296 + k), a(309 + k)), a(322 + k)});
    }
  }

  void pageBRow(int j) {
    const int first = 10 * j;
    b(177 + j) = sum(kB, first + 7, first + 9);
    b(165 + j) = add({b(177 + j), b(first + 2)});
    b(154 + j) = add({sum(kB, first, first + 1), b(165 + j)});
  }

  void pageBGrid() {
    for (int j = 0; j <= 6; ++j) {
      b(10 * j + 2) = sum(kB, 10 * j + 3, 10 * j + 6);
      pageBRow(j);
    }
    // Rows 8 and 10 are entry rows. Row 7 (B70 to B79) is computed from page A and rows 0 to 6,
    // row 9 is 7 plus 8, and row 11 (B110 to B117) is 9 plus 10.
    for (int j : {8, 10}) b(10 * j + 2) = sum(kB, 10 * j + 3, 10 * j + 6);
    for (int z = 0; z <= 9; ++z) {
      b(189 + z) = sum(kB, z, 60 + z, 10);
      b(70 + z) = add({a(325 + z), b(189 + z)});
    }
    // Must come before the sums below, which read the totals of rows 8 and 10 in B173, B175, B185
    // and B187.
    for (int j : {8, 10}) pageBRow(j);
    b(199) = sum(kB, 154, 160);
    b(200) = sum(kB, 165, 171);
    b(201) = sum(kB, 177, 183);
    for (int z = 0; z <= 9; ++z) b(90 + z) = add({b(70 + z), b(80 + z)});
    for (int z = 2; z <= 9; ++z) b(108 + z) = add({b(90 + z), b(100 + z)});
    b(161) = add({a(335), b(199)});
    b(172) = add({a(336), b(200)});
    b(184) = add({a(337), b(201)});
    b(174) = add({b(172), b(173)});
    // Takes column 1 alone from row 9; column 0 stays out of this total.
    b(163) = add({b(174), b(91)});
    b(186) = add({b(184), b(185)});
    b(188) = sum(kB, 186, 187);
    b(176) = add({b(174), b(175)});
  }

  // Spreads the losses of the six sources B112 to B117 over the profitable ones. With 300, 100 and
  // -100 and all switches on, the loss is 100 and the profits are 400; the loss source gets +100
  // back, the others bear -75 and -25, and B211 to B213 become 225, 75 and 0.
  void lossOffset() {
    for (int k = 0; k <= 5; ++k) {
      if (flag(kB, 1)) b(118 + k) = b(112 + k);
      if (flag(kB, 2)) b(124 + k) = plain(std::min(Currency(), num(kB, 118 + k)));
      if (flag(kB, 3)) b(130 + k) = plain(std::max(Currency(), num(kB, 118 + k)));
    }
    b(202) = sum(kB, 118, 123);
    b(203) = sum(kB, 124, 129);
    b(204) = sum(kB, 130, 135);
    if (flag(kB, 4)) {
      for (int k = 0; k <= 5; ++k) b(136 + k) = share(b(130 + k), b(204));
      roundingRest();
    }
    b(205) = kHundred;
    // Without a positive overall result there is no offset: switches 5 and 6 empty their columns
    // and the sources keep their own figures.
    const bool net = num(kB, 202) > Currency();
    for (int k = 0; k <= 5; ++k) {
      if (flag(kB, 5)) b(142 + k) = net ? negative(b(124 + k)) : QString();
      // Works from the profits themselves and not from the percentages in B136 to B141, which
      // roundingRest() may have adjusted.
      if (flag(kB, 6)) b(148 + k) = net ? part(b(203), rate(kB, 130 + k, 204)) : QString();
    }
    b(206) = sum(kB, 142, 147);
    b(207) = sum(kB, 148, 153);
    b(210) = b(111);
    for (int k = 0; k <= 5; ++k) b(211 + k) = add({b(112 + k), plain(num(kB, 142 + k) + num(kB, 148 + k))});
  }

  // The first source with a share takes what the six shares lack of 100.
  void roundingRest() {
    for (int k = 0; k <= 5; ++k) {
      if (num(kB, 136 + k) == Currency()) continue;
      Currency others;
      for (int o = 0; o <= 5; ++o)
        if (o != k) others += num(kB, 136 + o);
      // If two other sources hold 33.3 each, the first one becomes 33.4.
      b(136 + k) = plain(Currency::fromInt(100) - others);
      return;
    }
  }

  void reductions() {
    b(217) = sum(kB, 214, 216);
    b(209) = sum(kB, 210, 213);
    b(208) = add({b(217), b(209)});
    if (flag(kB, 7)) b(280) = plainRate(100 - value(f_["AVN338"]));
    if (!flag(kB, 8)) return;
    const bool net = num(kB, 202) > Currency();
    // With a positive net result B210 is removed entirely. Otherwise only a profit is removed, so
    // a loss in B111 stays in the result.
    b(219) = net ? part(b(210), -100) : plain(-std::max(Currency(), num(kB, 111)));
    // B220 is kept in the positive case, as no formula here fills it; the rest is emptied first so
    // that old deductions cannot survive.
    for (int i = net ? 221 : 220; i <= 225; ++i) b(i).clear();
    if (!net) return;
    b(221) = part(b(212), -85);
    b(222) = part(b(213), -97.5);
    b(224) = part(b(215), -80);
    b(225) = part(b(216), -value(b(280)));
  }

  void totals() {
    b(236) = sum(kB, 224, 225);
    // Needed before the loop, which reads B218 as the reduction belonging to B209.
    b(218) = sum(kB, 219, 222);
    b(234) = add({b(236), b(218)});
    for (int k = 0; k <= 7; ++k) b(226 + k) = add({b(209 + k), b(218 + k)});
    b(237) = add({b(217), b(236)});
    b(235) = add({b(226), b(237)});
  }

  FormFields f_;
  const GeCalcInputs& in_;
};

}  // namespace

void KalkTRKernOn(core::ValueArrays& pages, const GeCalcInputs& in) {
  // Checked before the copy is made, so an amount that cannot be held stops the calculation with
  // the caller's arrays untouched.
  FormFields(pages, QStringLiteral("TRLTR")).checkAmounts();
  core::ValueArrays work = pages;
  ResultAllocation(work, in).run();
  pages = std::move(work);
}

void GeCantonLayer::KalkTRKern() {
  // Page C comes second because it spreads its taxes by the figures just stored for pages A and B.
  KalkTRKernOn(core::valueStore().pages, currentCalcInputs());
  KalkTRC();
}

}  // namespace canton::ge
