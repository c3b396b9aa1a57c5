/*
 * Fills one sheet of the communal allocation from the main return, the calculation inputs and
 * figures of the other sheets. A single pass, run(), first goes through page A: factor totals,
 * their shares, the amount allocated by them and its second split. Page B follows with its own
 * rows, three alternative keys, the base less the advance deduction, and the remainder spread by
 * the ticked key. The steps hand results on through the page cells themselves, so later steps rely
 * on cells just written and their order matters. KalkEBOn runs the pass on a copy of the arrays;
 * KalkEB connects it to the global value store.
 */
#include "canton/ge/GeCommunalAllocation.h"

#include "canton/ge/GeAllocationSheet.h"
#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/GeSheetMath.h"
#include "core/Numbers.h"
#include "core/ValueStore.h"

#include <algorithm>

namespace canton::ge {
namespace {

using core::Currency;

const QString kHundred = QStringLiteral("100");
const QString kByEstimate = QStringLiteral("Par appréciation");
const QString kByAssets = QStringLiteral("Selon le total des actifs");

// A factor of −50 counts as 0, so a negative factor neither lowers the sum of the weights nor
// takes a share.
Currency max0(const QString& text) { return std::max(Currency(), amountIn(text)); }

class CommunalAllocation : public AllocationSheet {
 public:
  CommunalAllocation(core::ValueArrays& pages, const core::ValueArrays& mainForm, const GeAllocationInputs& in)
      : AllocationSheet(pages, mainForm, in, "EB", "VB") {}

  AllocationResult run() {
    readSchedule("AVA065", a('D', 110) == QLatin1String("1"), other1_, first1_);
    readSchedule("AVA063", a('D', 111) == QLatin1String("1"), other2_, first2_);
    // Later sheets take page B's cells 7 to 11 from items 31 to 35 of the first sheet. This comes
    // early because rowFour, rowEight and remainder branch on these cells.
    if (!firstSheet())
      for (int i = 7; i <= 11; ++i) b('A', i) = firstItem(kB, 24 + i);
    businessYearLength();
    headers();
    periods();
    if (a('D', 110) != QLatin1String("1")) factorBlockOne();
    blockOneShares();
    if (a('D', 111) != QLatin1String("1")) factorBlockTwo();
    grandTotals();
    allocation();
    secondSplit();
    makeNegative(f_, kB, 12, 29);
    advanceRate();
    rowFour();
    rowEight();
    rowTotals();
    keys();
    base();
    remainder();
    if (firstSheet() && bFlag(11))
      b('N', 84) = core::FNDiff(plain(-amountIn(b('N', 68))), plus(QStringList{sum(kB, 'N', 85, 88)}
                                                                      << otherItems(kB, 26, true)));
    // mandatory() may fill in the first municipality name, so it runs before the names are joined.
    // A required sheet counts as filled in even without names, as the marker text makes the string
    // non-empty.
    const bool required = mandatory();
    EBFelderLeeren(f_.arrays());
    bottomRows();
    QString entries = required ? QStringLiteral("OBLIGATOIRE") : QString();
    for (int i = 2; i <= 6; ++i) entries += a('A', i);
    AllocationResult result;
    result.filledIn = !entries.trimmed().isEmpty();
    return result;
  }

 private:
  // Without continuation sheets the five columns are the whole distribution, so takeRest can be
  // given the full 100 or the full amount; with further sheets they cover just a part of it.
  bool single() const { return !in_.continuationSheets; }

  void factorBlockOne() {
    for (int k = 0; k <= 3; ++k) {
      // The mode decides the direction: AL adds the columns up to the total, AS spreads the total
      // over the columns by time, and another mode leaves both as they are. For k = 2 the columns
      // are cells 10 to 14 and the total is cell 67.
      const QString mode = a('A', 65 + k).trimmed();
      QString& total = a('N', 65 + k);
      if (mode == QLatin1String("AL")) {
        total = plus({sum(kA, 'N', 5 * k, 5 * k + 4), other1_[static_cast<std::size_t>(k)]});
      } else if (mode == QLatin1String("AS")) {
        if (!firstSheet()) total = first1_[static_cast<std::size_t>(k)];
        for (int c = 0; c <= 4; ++c) a('N', 5 * k + c) = timeShare(c, total);
      }
      a('D', 8 + k) = filled(total + a('A', 57 + k)) ? QString::number(k) : QString();
      a('D', 16 + k) = total;
    }
  }

  void blockOneShares() {
    a('R', 0) = sum(kA, 'N', 65, 68);
    for (int c = 0; c <= 4; ++c) {
      a('R', 1 + c) = sum(kA, 'N', c, c + 15, 5);
      a('R', 7 + c) = share(a('R', 1 + c), a('R', 0));
    }
    if (single()) takeRest(kA, 'R', 7, Currency::fromInt(100), Pick::First, When::NotZero);
  }

  void factorBlockTwo() {
    for (int k = 0; k <= 1; ++k) {
      const QString mode = a('A', 63 + k).trimmed();
      QString& total = a('N', 69 + k);
      const int first = 20 + 5 * k;
      if (mode == QLatin1String("A")) {
        total = plus({sum(kA, 'N', first, first + 4), other2_[static_cast<std::size_t>(k)]});
      } else {
        if (!firstSheet()) total = first2_[static_cast<std::size_t>(k)];
        for (int c = 0; c <= 4; ++c) {
          // Mode % needs the shares in R7 to R11, so blockOneShares must have run. A total of 2000
          // and a share of 25 give the column 500.
          if (mode == QLatin1String("%")) a('N', first + c) = percentOf(total, a('R', 7 + c));
          else if (mode == QLatin1String("S")) a('N', first + c) = timeShare(c, total);
        }
      }
      a('D', 20 + k) = filled(total + a('A', 61 + k)) ? QString::number(k) : QString();
    }
    if (!single()) return;
    for (int k = 0; k <= 1; ++k) {
      const QString mode = a('A', 63 + k).trimmed();
      if (mode == QLatin1String("S") || mode == QLatin1String("%"))
        takeRest(kA, 'N', 20 + 5 * k, amountIn(a('N', 69 + k)), Pick::First, When::AboveZero);
    }
  }

  void grandTotals() {
    a('N', 71) = plus(QStringList{sum(kA, 'N', 30, 34)} << otherItems(kA, 28));
    a('R', 12) = plus({sum(kA, 'N', 69, 70), a('R', 0)});
    a('R', 18) = plus({a('R', 12), a('N', 71)});
    for (int c = 0; c <= 4; ++c) {
      a('R', 13 + c) = plus({sum(kA, 'N', 20 + c, 25 + c, 5), a('R', 1 + c)});
      a('R', 19 + c) = plus({a('R', 13 + c), a('N', 30 + c)});
      a('R', 25 + c) = share(a('R', 19 + c), a('R', 18));
    }
    if (single()) takeRest(kA, 'R', 25, Currency::fromInt(100), Pick::First, When::NotZero);
    a('R', 6) = amountIn(a('R', 0)) != Currency() ? kHundred : QString();
    // This cell is also a signal: allocation() clears its amount when it is empty, that is when
    // the factors sum to 0.
    a('R', 24) = amountIn(a('R', 18)) != Currency() ? kHundred : QString();
  }

  void allocation() {
    QString& amount = a('N', 72);
    if (a('R', 24).isEmpty()) amount.clear();
    else amount = kapital() ? main(2, 'R', 5) : in_.calc.item(QStringLiteral("VES"), kA, 4);
    const Currency toAllocate = amountIn(amount);
    Currency weights;
    for (int c = 0; c <= 4; ++c) weights += max0(a('R', 19 + c));
    for (const QString& item : otherItems(kA, 26)) weights += amountIn(item);
    // An amount of 1000 over factors of 300, −50 and 100 gives 750, 0 and 250 if other sheets add
    // no weight. A negative amount is not divided: a ticked column receives it whole. Weights of 0
    // with a non-negative amount clear the column, which avoids dividing by 0.
    for (int c = 0; c <= 4; ++c) {
      QString& column = a('N', 35 + c);
      if (weights != Currency() && toAllocate >= Currency())
        column = roundedQuotient(toAllocate, max0(a('R', 19 + c)), weights);
      else if (toAllocate < Currency() && tick(a('A', 7 + c)))
        column = amount;
      else
        column.clear();
    }
    if (single() && toAllocate >= Currency()) takeRest(kA, 'N', 35, toAllocate, Pick::Last, When::NotZero);
  }

  void secondSplit() {
    // Row 45 is what row 40 leaves of row 35, but not less than 0: 750 less 200 leaves 550, 250
    // less 300 leaves 0.
    const bool split = amountIn(sum(kA, 'N', 40, 44)) > Currency();
    for (int c = 0; c <= 4; ++c)
      a('N', 45 + c) = split ? plain(std::max(Currency(), amountIn(a('N', 35 + c)) - amountIn(a('N', 40 + c)))) : QString();
    const int rows[] = {40, 50, 55, 60};
    const int totals[] = {73, 75, 76, 77};
    const int items[] = {29, 31, 32, 33};
    for (int i = 0; i < 4; ++i)
      a('N', totals[i]) = plus(QStringList{sum(kA, 'N', rows[i], rows[i] + 4)} << otherItems(kA, items[i]));
    // Derived from the totals, not summed from row 45; cell 73 includes the other sheets, so this
    // can be filled while row 45 here is empty.
    a('N', 74) = a('N', 73).isEmpty()
                     ? QString()
                     : plain(std::max(Currency(), amountIn(a('N', 72)) - amountIn(a('N', 73))));
  }

  void advanceRate() {
    QString& rate = b('N', 69);
    if (!firstSheet()) {
      // The first sheet sets the rate and later sheets read it from there. Without flag 6 the
      // first sheet keeps the rate in the cell and just its format is renewed below.
      rate = firstItem(kB, 40);
    } else if (bFlag(6)) {
      if (amountIn(b('R', 36)) < Currency()) rate.clear();
      else if (tick(b('A', 7))) rate = QStringLiteral("10");
      else if (tick(b('A', 8))) rate = QStringLiteral("20");
      else rate.clear();
    }
    std::int16_t places = 1;
    rate = core::Fn_Fmt(rate, places, 3);
  }

  bool assetsColumn(int c) { return tick(a('A', 37 + c)) && a('A', 42 + c).isEmpty(); }

  void rowFour() {
    if (amountIn(a('R', 0)) + amountIn(a('R', 18)) == Currency()) b('A', 10) = kByEstimate;
    const QString method = b('A', 10).trimmed();
    b('D', 14) = method == kByEstimate ? QStringLiteral("1") : method == kByAssets ? QStringLiteral("2") : QString();
    if (method == kByAssets) {
      if (!firstSheet()) b('N', 24) = firstItem(kB, 41);
      // By assets, cell 24 is the input and the columns are the result: 600 over qualifying
      // factors of 100 and 200 gives 200 and 400. The columns are emptied first because those that
      // do not qualify are not written again.
      for (int i = 25; i <= 29; ++i) b('N', i).clear();
      Currency weights;
      for (int c = 0; c <= 4; ++c)
        if (assetsColumn(c)) weights += amountIn(a('R', 19 + c));
      for (const QString& item : otherItems(kA, 27)) weights += amountIn(item);
      if (weights > Currency())
        for (int c = 0; c <= 4; ++c)
          if (assetsColumn(c)) b('N', 25 + c) = roundedQuotient(amountIn(b('N', 24)), amountIn(a('R', 19 + c)), weights);
    } else if (method == kByEstimate) {
      b('N', 24) = plus(QStringList{sum(kB, 'N', 25, 29)} << otherItems(kB, 17));
    } else {
      for (int i = 24; i <= 29; ++i) b('N', i).clear();
    }
  }

  void rowEight() {
    const bool fromPageA = filled(b('A', 11)) && filled(b('A', 9));
    for (int c = 0; c <= 4; ++c) b('N', 49 + c) = fromPageA ? a('R', 19 + c) : QString();
    b('D', 15) = fromPageA ? QStringLiteral("ü") : QString();
  }

  void rowTotals() {
    // A row is six cells wide with its total first: r = 8 puts cells 49 to 53 and item 21 into
    // cell 48. Row 4 is left out because rowFour has settled cell 24, which may be an input.
    for (int r = 0; r <= 10; ++r)
      if (r != 4) b('N', 6 * r) = plus(QStringList{sum(kB, 'N', 6 * r + 1, 6 * r + 5)} << otherItems(kB, r + 13));
  }

  // The number matches the ticks in page B's cells 7 to 9. For companies key 1 is the sum of two
  // rows, which keys() must have built before asking for it.
  QString key(int which, int c) {
    if (which == 1) return kapital() ? b('R', 7 + c) : b('N', 31 + c);
    if (which == 2) return b('N', 43 + c);
    return b('R', 25 + c);
  }

  void keys() {
    for (int i = 2; i <= 6; ++i) b('A', i) = a('A', i);
    for (int q = 0; q <= 5; ++q) {
      b('R', q) = sum(kB, 'N', q, q + 24, 6);
      if (kapital()) b('R', 6 + q) = sum(kB, 'N', q + 30, q + 36, 6);
      b('R', 24 + q) = sum(kB, 'N', q + 48, q + 60, 6);
    }
    for (int which = 1; which <= 3; ++which) {
      Currency total;
      for (int c = 0; c <= 4; ++c) total += max0(key(which, c));
      for (const QString& item : otherItems(kB, 41 + which)) total += amountIn(item);
      // Kept for remainder(), so that its amounts are divided by the same total as these
      // percentages.
      keyTotals_[static_cast<std::size_t>(which - 1)] = total;
      const int shares = which == 1 ? 13 : which == 2 ? 19 : 31;
      for (int c = 0; c <= 4; ++c) b('R', shares + c) = share(plain(max0(key(which, c))), plain(total));
      if (single()) takeRest(kB, 'R', shares, Currency::fromInt(100), Pick::Last, When::AboveZero);
    }
    b('R', 12) = amountIn(kapital() ? b('R', 6) : b('N', 30)) != Currency() ? kHundred : QString();
    b('R', 18) = amountIn(b('N', 42)) != Currency() ? kHundred : QString();
    b('R', 30) = amountIn(b('R', 24)) != Currency() ? kHundred : QString();
  }

  void base() {
    if (!firstSheet()) b('N', 68) = firstItem(kB, 45);
    b('N', 66) = kapital() ? main(1, 'R', 11) : in_.calc.item(QStringLiteral("VES"), kB, 19);
    b('N', 67) = plain(-amountIn(b('R', 0)));
    // What rows 0 to 4 assign directly comes off the base, then the advance share. With cell 68
    // empty, 1200 less 200 leaves 1000 in R36; a rate of 10 puts −100 in cell 70 and 900 in R37.
    b('R', 36) = sum(kB, 'N', 66, 68);
    b('N', 70) = percentOf(b('R', 36), plain(-amountIn(b('N', 69))));
    b('R', 37) = plus({b('R', 36), b('N', 70)});
  }

  // round(−Days(c) × x / D) for a ticked column, else "".
  QString byTime(int c, const QString& x) {
    if (!tick(a('A', 7 + c))) return {};
    // Cell 70 is negative for a positive base, so the two signs cancel: −100 for 90 days of a
    // 360-day year gives 25.
    return roundedQuotient(Currency::fromInt(-days(c)), amountIn(x), Currency::fromInt(yearLength_));
  }

  void remainder() {
    // The first tick wins; without one, cells 72 to 76 keep their content.
    int which = 0;
    for (int i = 0; i <= 2 && which == 0; ++i)
      if (tick(b('A', 7 + i))) which = i + 1;
    if (which != 0) {
      const Currency total = keyTotals_[static_cast<std::size_t>(which - 1)];
      for (int c = 0; c <= 4; ++c)
        b('N', 72 + c) = roundedQuotient(amountIn(b('R', 37)), max0(key(which, c)), total);
    }
    for (int c = 0; c <= 4; ++c) {
      if (bFlag(40 + c)) b('N', 78 + c) = byTime(c, b('N', 70));
      // Gives back per column what base() took off in one sum.
      b('N', 90 + c) = b('R', 1 + c);
    }
    if (which != 0 && single()) takeRest(kB, 'N', 72, amountIn(b('R', 37)), Pick::Last, When::NotZero);
  }

  bool mandatory() {
    const bool required = kapital() ? filled(main(0, 'A', 22)) && filled(main(0, 'A', 24))
                                    : filled(in_.calc.item(QStringLiteral("VES"), kA, 3)) &&
                                          filled(in_.calc.item(QStringLiteral("VES"), kA, 8));
    if (required && a('A', 2).isEmpty()) a('A', 2) = in_.calc.municipality;
    return required;
  }

  void bottomRows() {
    b('N', 71) = b('R', 37);
    b('N', 77) = plain(-amountIn(b('N', 70)));
    for (int r = 2; r <= 6; ++r)
      b('N', 71 + 6 * r) = plus(QStringList{sum(kB, 'N', 72 + 6 * r, 76 + 6 * r)} << otherItems(kB, r + 24));
    // The deductions return here: 900 in cell 71, 100 in cell 77 and 200 in cell 89 bring R38 back
    // to 1200 if rows 83 and 95 are empty.
    for (int q = 0; q <= 5; ++q) b('R', 38 + q) = sum(kB, 'N', 71 + q, 95 + q, 6);
  }

  // The other arrays are added to the block totals where the columns are summed; the first arrays
  // supply the total on later sheets. Block one reads slots 0 to 3, block two slots 0 and 1.
  std::array<QString, 6> other1_;
  std::array<QString, 6> first1_;
  std::array<QString, 6> other2_;
  std::array<QString, 6> first2_;
  std::array<Currency, 3> keyTotals_{};
};

Currency amountAt(const core::ValueArray& values, int page, int index) { return amountIn(values(page, index)); }

}  // namespace

void EBFelderLeeren(core::ValueArrays& pages) {
  core::ValueArray& vn = pages.VN;
  constexpr int kA = 0;
  constexpr int kB = 1;
  const auto clear = [&vn](int page, int from, int to) {
    for (int i = from; i <= to; ++i) vn(page, i).clear();
  };
  if (amountAt(vn, kA, 72) <= Currency()) {
    clear(kA, 40, 44);
    clear(kA, 50, 54);
    vn(kA, 73).clear();
    vn(kA, 75).clear();
  }
  // Runs after the block above, so that a row 40 just emptied also empties row 55.
  for (int i = 0; i <= 4; ++i) {
    if (amountAt(vn, kA, 40 + i) <= Currency()) vn(kA, 55 + i).clear();
    if (amountAt(vn, kA, 45 + i) <= Currency()) vn(kA, 60 + i).clear();
  }
  if (amountAt(pages.VR, kB, 38) <= Currency()) clear(kB, 101, 112);
}

AllocationResult KalkEBOn(core::ValueArrays& pages, const core::ValueArrays& mainForm, const GeAllocationInputs& in) {
  checkSheetAmounts(pages, in, "EB", "VB");
  core::ValueArrays work = pages;
  const AllocationResult result = CommunalAllocation(work, mainForm, in).run();
  // The caller's arrays are replaced after the run has succeeded, so an exception in it leaves
  // them as they were.
  pages = std::move(work);
  return result;
}

void GeCantonLayer::KalkEB() {
  core::ValueStore& store = core::valueStore();
  const AllocationResult result = KalkEBOn(store.pages, store.mainForm, currentAllocationInputs("EB", "VB"));
  applyAllocationResult(result);
}

}  // namespace canton::ge
