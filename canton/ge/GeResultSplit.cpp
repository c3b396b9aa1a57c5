/*
 * Spreads taxes and other amounts over income sources in proportion to figures taken from two
 * earlier pages, and can repeat the whole chain of forms until the result settles. ResultSplit
 * fetches the amounts, builds four blocks of figure, percentage and share, and gathers the shares
 * in a grid whose last row is what page A can take over. KalkTROn drives the iteration through the
 * functions it is handed: a pass calculates and saves this form, loads the other forms one after
 * another into the same page arrays, and reads this form back.
 */
#include "canton/ge/GeResultSplit.h"

#include "canton/ge/GeCalcHelpers.h"
#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/GeFormFields.h"
#include "canton/ge/GeSheetMath.h"
#include "core/DecimalText.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"

#include <algorithm>
#include <cmath>

namespace canton::ge {
namespace {

using core::Currency;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kMaxPasses = 10;
constexpr double kSettled = 0.01;

const QString kHundred = QStringLiteral("100");

double value(const QString& text) { return text.trimmed().isEmpty() ? 0 : core::numericValue(text); }

class ResultSplit {
 public:
  ResultSplit(core::ValueArrays& pages, const GeCalcInputs& in) : f_(pages, QStringLiteral("TRLTR")), in_(in) {}

  // The amounts to spread must be in place first: spread() reads C14, C33, C50 and C90, and
  // financialResult() splits C63.
  void run() {
    f_.at(kC, 'A', 0) = in_.master(QStringLiteral("NameSt"));
    f_.at(kC, 'A', 1) = in_.master(QStringLiteral("RegisterNr"));
    c(14) = in_.item(QStringLiteral("IBS"), kA, 1);
    c(33) = in_.item(QStringLiteral("IBS"), kA, 2);
    c(50) = in_.item(QStringLiteral("IBS"), kA, 3);
    c(90) = in_.item(QStringLiteral("IFS"), kA, 1);
    c(63) = in_.item(QStringLiteral("B3L"), kA, 3);
    sourceBlocks();
    financialResult();
    grid();
  }

 private:
  QString& c(int index) { return f_.at(kC, 'N', index); }
  QString& n(int page, int index) { return f_.at(page, 'N', index); }

  QString sum(int from, int to) { return core::FN_Obj_Add(f_.arrays().VN.row(kC), from, to, 1, false); }
  static QString add(const QStringList& values) { return KalkSumme(false, values); }
  static QString positiveOrEmpty(const QString& amount) { return amountIn(amount) > Currency() ? amount : QString(); }

  // CVN x as a percentage of CVN total into `percent`, its share of `tax` into `share`.
  void spread(int x, int total, int percent, int share, int tax) {
    c(percent) = core::FN_Prozent(c(x), c(total), 9, 3);
    const double whole = value(c(total));
    const double q = whole == 0 ? 0 : value(c(x)) * 100 / whole;
    c(share) = partOf(c(tax), q);
  }
  static QString partOf(const QString& amount, double rate) {
    return rate == 0 ? QString() : core::FN_Prozent_Von(amount, core::decimalText(rate), 9, 0);
  }

  void sourceBlocks() {
    // With an overall loss after reductions the sources are left empty; the total is then 0 and
    // spread() gives no shares.
    const bool loss = amountIn(n(kB, 235)) < Currency();
    for (int i = 1; i <= 6; ++i) c(i) = loss ? QString() : n(kB, 227 + i);
    c(0) = sum(1, 6);
    c(7) = kHundred;
    for (int i = 1; i <= 6; ++i) spread(i, 0, i + 7, i + 14, 14);

    // From 20 % in B281 on, B239, B240 and B242 go to the third block with its own tax C50, and
    // this block takes B245 and B247 instead of the sums B250 and B252 that contain them. Taking
    // the sums would count B240 and B242 in both blocks. B241 has no cell in the third block and
    // stays inside B251.
    const bool secondVariant = value(n(kB, 281)) >= 20;
    c(22) = secondVariant ? QString() : n(kB, 249);
    c(23) = n(kB, secondVariant ? 245 : 250);
    c(25) = n(kB, secondVariant ? 247 : 252);
    c(24) = n(kB, 251);
    c(26) = n(kB, 276);
    c(21) = sum(22, 26);
    c(27) = kHundred;
    for (int i = 22; i <= 26; ++i) spread(i, 21, i + 6, i + 12, 33);

    double positive = 0;
    for (int m = 0; m <= 2; ++m) positive += std::max(0.0, value(n(kA, 293 + m)));
    // Splits C38, the share just found for C26, over the columns of page A with a positive total;
    // it must follow the loop above.
    for (int i = 0; i <= 2; ++i) {
      const double figure = value(n(kA, 293 + i));
      c(i + 39) = partOf(c(38), positive != 0 && figure > 0 ? figure * 100 / positive : 0);
    }

    for (int k = 0; k <= 2; ++k) c(43 + k) = secondVariant ? n(kB, k == 2 ? 242 : 239 + k) : QString();
    c(42) = sum(43, 45);
    c(46) = kHundred;
    for (int i = 43; i <= 45; ++i) spread(i, 42, i + 4, i + 8, 50);

    c(55) = n(kB, 91);
    // B92 is left out because it is the subtotal of B93 to B96 and would double them in C54.
    for (int i = 56; i <= 62; ++i) c(i) = n(kB, i + 37);
    c(54) = sum(55, 62);
  }

  void financialResult() {
    const double own = value(n(kA, 31));
    const double e = own + value(n(kA, 33));
    // C63 is divided in the ratio of A31 to A33, and the second part is the remainder, so both add
    // up to C63: 900 with 200 and 100 gives 600 and 300. Without a positive base neither part is
    // filled.
    if (e > 0) {
      c(64) = core::decimalText(value(c(63)) * own / e);
      c(65) = KalkDifferenz(false, c(63), c(64));
    } else {
      c(64).clear();
      c(65).clear();
    }
    // Each figure less its deduction, with negative results dropped so that they do not lower the
    // base of the percentages: 500 less 600 gives an empty cell.
    for (int j = 0; j <= 7; ++j) c(j + 73) = positiveOrEmpty(KalkDifferenz(false, c(j + 55), c(j + 64)));
    c(72) = sum(73, 80);
    for (int j = 73; j <= 80; ++j) spread(j, 72, j + 9, j + 18, 90);
    c(81) = c(72).trimmed().isEmpty() ? QStringLiteral("0") : kHundred;
    c(159) = positiveOrEmpty(KalkDifferenz(false, n(kA, 239), KalkSumme(false, {n(kA, 190), n(kA, 191)})));
  }

  void copy(int to, int from, int count) {
    for (int k = 0; k < count; ++k) c(to + k) = c(from + k);
  }

  // Four rows of ten cells, starting at C99, C109, C119 and C129: total, subtotal, four cells,
  // second subtotal, three cells. The copies must be finished before the sums.
  void grid() {
    copy(102, 15, 3);
    copy(106, 18, 3);
    copy(111, 34, 4);
    copy(116, 39, 3);
    copy(131, 92, 4);
    copy(136, 96, 3);
    copy(121, 51, 2);
    c(124) = c(53);
    // C115 is copied and not summed: it is the amount that C116 to C118 were split from, so the
    // loop below omits it.
    c(115) = c(38);
    for (int first : {105, 125, 135}) c(first) = sum(first + 1, first + 3);
    for (int first : {100, 110, 120, 130}) c(first) = sum(first + 1, first + 4);
    // Last of the three sums, as it adds the two subtotals made just above.
    for (int first : {99, 109, 119, 129}) c(first) = add({c(first + 1), c(first + 6)});
    for (int j = 0; j <= 9; ++j) c(139 + j) = add({c(j + 99), c(j + 109), c(j + 119), c(j + 129)});
    c(149) = c(139).trimmed().isEmpty() ? QString() : kHundred;
    // Spreads C159 by the column sums of the four rows. The shares land in C160 to C168, the cells
    // page A reads for row 7 of its second grid.
    for (int j = 140; j <= 148; ++j) spread(j, 139, j + 10, j + 20, 159);
  }

  FormFields f_;
  const GeCalcInputs& in_;
};

// One pass of the iteration; `otherForm` tells whether the arrays were left with another form.
void pass(const TRIterationSteps& s, bool& otherForm) {
  const auto annex = [&](const char* code) { return s.mainField(code) == QStringLiteral("ü"); };
  // Page C goes first here so that pages A and B can take over shares based on the taxes saved in
  // the previous pass. The form is saved before another one replaces it in the arrays.
  s.kalkTRC();
  s.kalkTRAB();
  s.speichern(QStringLiteral("TR"), QStringLiteral("TRL"), QStringLiteral("ABC-"), false, true);
  s.kalkHauptformular();
  const auto sheet = [&](const char* key, const std::function<void()>& calc, const char* code, const char* group,
                         const char* pages) {
    // Set before the read, because a read that fails halfway may already have replaced part of the
    // arrays.
    otherForm = true;
    s.lesen(QString::fromLatin1(key), QString::fromLatin1(pages));
    calc();
    s.speichern(QString::fromLatin1(code), QString::fromLatin1(group), QString::fromLatin1(pages), true, false);
  };
  if (annex("DVA013")) sheet("EAL EA", s.kalkEA, "EA", "EAL", "AB--");
  if (annex("DVA014")) sheet("EBL EB", s.kalkEB, "EB", "EBL", "AB--");
  // Runs again after EA and EB have been saved and before IB and IF are calculated; a tick in
  // DVA012 is enough even if neither sheet ran.
  if (annex("DVA013") || annex("DVA014") || annex("DVA012")) s.kalkHauptformular();
  sheet("IBS IB", s.kalkIB, "IB", "IBS", "ABCD");
  sheet("IFS IF", s.kalkIF, "IF", "IFS", "A---");
  // The caller compares BVN234 next, so the form has to be back in the arrays.
  s.lesen(QStringLiteral("TRL TR"), QStringLiteral("ABC-"));
  otherForm = false;
}

}  // namespace

void KalkTRCOn(core::ValueArrays& pages, const GeCalcInputs& in) {
  FormFields(pages, QStringLiteral("TRLTR")).checkAmounts();
  core::ValueArrays work = pages;
  ResultSplit(work, in).run();
  pages = std::move(work);
}

void KalkTROn(const TRIterationSteps& s) {
  if (s.field("AVD007") != QLatin1String("1")) {
    // A single calculation goes the other way round than a pass: page C needs the fresh figures of
    // pages A and B.
    s.kalkTRAB();
    s.kalkTRC();
    return;
  }
  bool otherForm = false;
  try {
    for (int passes = 0; passes < kMaxPasses; ++passes) {
      const double before = value(s.field("BVN234"));
      pass(s, otherForm);
      // Moving from 1000.00 to 1000.004 ends the loop, to 1000.02 does not. If the tenth pass
      // still changes the figure, the loop ends without an error and the last state stands.
      if (std::abs(value(s.field("BVN234")) - before) < kSettled) return;
    }
  } catch (...) {
    // The arrays would hold EA, EB, IB or IF while TR is shown; leaving the page would store
    // them in TR's rows. TR, saved at the start of the pass, is read again.
    if (otherForm) {
      // A failure of this second read is swallowed so that the caller gets the first error, which
      // the throw below passes on.
      try {
        s.lesen(QStringLiteral("TRL TR"), QStringLiteral("ABC-"));
      } catch (...) {
      }
    }
    throw;
  }
}

void GeCantonLayer::KalkTRC() { KalkTRCOn(core::valueStore().pages, currentCalcInputs()); }

// Pages A to C once: the iteration's saves and reads of the other forms, run from the page's
// own calculation, would leave TR's schedule answers as they were before the save.
void GeCantonLayer::KalkTR() { KalkTRKern(); }

}  // namespace canton::ge
