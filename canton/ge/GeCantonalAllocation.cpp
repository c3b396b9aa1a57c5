/*
 * Computes one sheet of an allocation over five columns, in place on the two pages it is given.
 * run() first works through page A, where factor rows add up to the column totals R19 to R23 and
 * these divide the amount in N77. It then turns to page B, whose rows are summed into keys that
 * divide what is left of a second base. Many steps read cells that earlier steps wrote, so the
 * order in run() is part of the calculation. A continuation sheet takes its common values from the
 * first sheet, and totals include items of the other sheets.
 */
#include "canton/ge/GeCantonalAllocation.h"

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
// rowFour() compares A10 of page B with these two texts letter by letter; with any other wording
// it clears N24 to N29.
const QString kByEstimate = QStringLiteral("Par appréciation");
const QString kByAssets = QStringLiteral("Selon le total des actifs");

// A negative amount counts as zero, so as a weight it gets no share and does not reduce the
// divisor for the other columns.
Currency max0(const QString& text) { return std::max(Currency(), amountIn(text)); }

// On page B the N cells 0 to 71 and 78 to 113 form rows of six: 6r holds the total and 6r+1 to
// 6r+5 the five columns. N24 is thus the total of row 4 and N25 to N29 are its columns.
class CantonalAllocation : public AllocationSheet {
 public:
  CantonalAllocation(core::ValueArrays& pages, const core::ValueArrays& mainForm, const GeAllocationInputs& in)
      : AllocationSheet(pages, mainForm, in, "EA", "VA") {}

  AllocationResult run() {
    readSchedule("AVA074", a('D', 110) == QLatin1String("1"), other1_, first1_);
    readSchedule("AVA068", a('D', 111) == QLatin1String("1"), other2_, first2_);
    // Items 20 to 29 of the first sheet fill A2 to A11 this early because the ticks A7 to A9, the
    // method A10 and A11 steer later steps. keys() afterwards replaces A2 to A6 with page A's
    // cells.
    if (!firstSheet())
      for (int i = 2; i <= 11; ++i) b('A', i) = firstItem(kB, 18 + i);
    businessYearLength();
    headers();
    periods();
    if (a('D', 110) != QLatin1String("1")) factorBlockOne();
    blockOneShares();
    if (a('D', 111) != QLatin1String("1")) factorBlockTwo();
    grandTotals();
    allocation();
    makeNegative(f_, kB, 12, 29);
    advanceRate();
    // Has to precede sections(), which wipes N42 to N47 again when A7 is empty.
    if (kapital()) participation();
    rowFour();
    sections();
    rowTotals();
    keys();
    base();
    remainder();
    // The first column of row 15 takes the difference between −N75 and the row's other columns and
    // sheets, so it must be set before bottomRows() adds up that row.
    if (firstSheet() && bFlag(11))
      b('N', 91) = core::FNDiff(plain(-amountIn(b('N', 75))), plus(QStringList{sum(kB, 'N', 92, 95)}
                                                                      << otherItems(kB, 16, true)));
    if (kapital()) participationByColumn();
    AllocationResult result;
    result.changed = bottomRows();
    result.filledIn = mandatory();
    return result;
  }

 private:
  // Columns of this sheet can be made to add up to a full total only when no continuation sheet
  // holds a part of it.
  bool alone() const { return firstSheet() && !in_.continuationSheets; }

  // Mode "AL" adds the columns and the other sheets' amount up to the total; mode "AS" goes the
  // other way and splits the total by time. With another mode, total and columns stay as entered.
  void factorBlockOne() {
    for (int k = 0; k <= 4; ++k) {
      const QString mode = a('A', 74 + k).trimmed();
      QString& total = a('N', 65 + k);
      if (mode == QLatin1String("AL")) {
        total = plus({sum(kA, 'N', 5 * k, 5 * k + 4), other1_[static_cast<std::size_t>(k)]});
      } else if (mode == QLatin1String("AS")) {
        if (!firstSheet()) total = first1_[static_cast<std::size_t>(k)];
        for (int c = 0; c <= 4; ++c) a('N', 5 * k + c) = timeShare(c, total);
      }
      a('D', 12 + k) = filled(total + a('A', 57 + k)) ? QString::number(k) : QString();
      a('D', 22 + k) = total;
    }
  }

  // The shares R7 to R11 have to be ready before factorBlockTwo(), whose "%" rows are split by
  // them.
  void blockOneShares() {
    a('R', 0) = sum(kA, 'N', 65, 69);
    for (int c = 0; c <= 4; ++c) {
      a('R', 1 + c) = sum(kA, 'N', c, c + 20, 5);
      a('R', 7 + c) = share(a('R', 1 + c), a('R', 0));
    }
    if (alone()) takeRest(kA, 'R', 7, Currency::fromInt(100), Pick::First, When::NotZero);
  }

  void factorBlockTwo() {
    for (int k = 0; k <= 5; ++k) {
      const QString mode = a('A', 68 + k).trimmed();
      QString& total = a('N', 70 + k);
      const int first = 25 + 5 * k;
      if (mode == QLatin1String("A")) {
        total = plus({sum(kA, 'N', first, first + 4), other2_[static_cast<std::size_t>(k)]});
      } else {
        // Every mode but "A" starts from a total, which a continuation sheet takes from the first
        // sheet, even if no split follows.
        if (!firstSheet()) total = first2_[static_cast<std::size_t>(k)];
        for (int c = 0; c <= 4; ++c) {
          if (mode == QLatin1String("%")) a('N', first + c) = percentOf(total, a('R', 7 + c));
          else if (mode == QLatin1String("S")) a('N', first + c) = timeShare(c, total);
        }
      }
      a('D', 27 + k) = filled(total + a('A', 62 + k)) ? QString::number(k) : QString();
    }
    if (!firstSheet()) return;
    for (int k = 0; k <= 5; ++k) {
      const QString mode = a('A', 68 + k).trimmed();
      if (mode != QLatin1String("S") && mode != QLatin1String("%")) continue;
      takeRest(kA, 'N', 25 + 5 * k, amountIn(a('N', 70 + k)), Pick::First, When::AboveZero,
               amountIn(other2_[static_cast<std::size_t>(k)]));
    }
  }

  // Column c collects every fifth cell: for c = 0 these are N25, N30 and so on to N50, plus R1
  // from block one, giving R13. Adding N55 gives R19, the weight used by allocation().
  void grandTotals() {
    a('N', 76) = plus(QStringList{sum(kA, 'N', 55, 59)} << otherItems(kA, 2));
    a('R', 12) = plus({sum(kA, 'N', 70, 75), a('R', 0)});
    a('R', 18) = plus({a('R', 12), a('N', 76)});
    for (int c = 0; c <= 4; ++c) {
      a('R', 13 + c) = plus({sum(kA, 'N', 25 + c, 50 + c, 5), a('R', 1 + c)});
      a('R', 19 + c) = plus({a('R', 13 + c), a('N', 55 + c)});
      a('R', 25 + c) = share(a('R', 19 + c), a('R', 18));
    }
    if (alone()) takeRest(kA, 'R', 25, Currency::fromInt(100), Pick::Last, When::NotZero);
    a('R', 6) = amountIn(a('R', 0)) != Currency() ? kHundred : QString();
    a('R', 24) = amountIn(a('R', 18)) != Currency() ? kHundred : QString();
  }

  // A positive amount is divided by the column totals of all sheets: 1000 with weights 300 and 100
  // gives 750 and 250. Zero or a negative amount is not divided but goes whole into each column
  // ticked in A7 to A11. A positive amount without weights leaves the columns empty.
  void allocation() {
    QString& amount = a('N', 77);
    amount = kapital() ? main(2, 'R', 2) : in_.calc.item(QStringLiteral("VES"), kA, 1);
    const Currency toAllocate = amountIn(amount);
    Currency weights;
    for (int c = 0; c <= 4; ++c) weights += max0(a('R', 19 + c));
    for (const QString& item : otherItems(kA, 14)) weights += amountIn(item);
    for (int c = 0; c <= 4; ++c) {
      QString& column = a('N', 60 + c);
      if (weights != Currency() && toAllocate > Currency())
        column = roundedQuotient(toAllocate, max0(a('R', 19 + c)), weights);
      else if (toAllocate <= Currency() && tick(a('A', 7 + c)))
        column = amount;
      else
        column.clear();
    }
    if (alone() && toAllocate > Currency()) takeRest(kA, 'N', 60, toAllocate, Pick::First, When::NotZero);
  }

  void advanceRate() {
    QString& rate = b('N', 76);
    if (!firstSheet()) {
      rate = firstItem(kB, 33);
    } else if (bFlag(6)) {
      if (amountIn(b('R', 36)) < Currency()) rate.clear();
      else if (tick(b('A', 7))) rate = QStringLiteral("10");
      else if (tick(b('A', 8))) rate = QStringLiteral("20");
      else rate.clear();
    }
    std::int16_t places = 1;
    rate = core::Fn_Fmt(rate, places, 3);
  }

  // The same deduction goes to N42, inside the first key, and to N74, inside the base. Without
  // bFlag(8) the first sheet keeps what the two cells hold.
  void participation() {
    b('D', 15).clear();
    b('D', 17).clear();
    if (!firstSheet()) {
      b('N', 42) = firstItem(kB, 35);
      b('N', 74) = firstItem(kB, 31);
    } else if (bFlag(8)) {
      const QString deduction = tick(b('A', 7)) ? plain(-amountIn(in_.calc.item(QStringLiteral("B3L"), kA, 3))) : QString();
      b('N', 42) = deduction;
      b('N', 74) = deduction;
    }
    if (!b('N', 42).isEmpty() && tick(b('A', 7))) b('D', 15) = QStringLiteral("ü");
    if (!b('N', 74).isEmpty()) b('D', 17) = QStringLiteral("ü");
    for (int c = 0; c <= 4; ++c)
      if (bFlag(41 + c)) b('N', 43 + c) = timeShare(c, b('N', 42));
  }

  // Without any factors on page A there is nothing to divide by, so the method is forced to the
  // estimate. By assets, the total N24 is given and the columns follow; by estimate, the columns
  // are given and N24 is their sum.
  void rowFour() {
    if (amountIn(a('R', 0)) + amountIn(a('R', 18)) == Currency()) b('A', 10) = kByEstimate;
    const QString method = b('A', 10).trimmed();
    b('D', 14) = method == kByEstimate ? QStringLiteral("1") : method == kByAssets ? QStringLiteral("2") : QString();
    if (method == kByAssets) {
      if (!firstSheet()) b('N', 24) = firstItem(kB, 39);
      for (int i = 25; i <= 29; ++i) b('N', i).clear();
      Currency weights;
      for (int c = 0; c <= 4; ++c)
        if (assetsColumn(c)) weights += amountIn(a('R', 19 + c));
      for (const QString& item : otherItems(kA, 15)) weights += amountIn(item);
      if (weights > Currency())
        for (int c = 0; c <= 4; ++c)
          if (assetsColumn(c)) b('N', 25 + c) = roundedQuotient(amountIn(b('N', 24)), amountIn(a('R', 19 + c)), weights);
    } else if (method == kByEstimate) {
      b('N', 24) = plus(QStringList{sum(kB, 'N', 25, 29)} << otherItems(kB, 6));
    } else {
      for (int i = 24; i <= 29; ++i) b('N', i).clear();
    }
  }
  bool assetsColumn(int c) { return tick(a('A', 37 + c)) && a('A', 42 + c).isEmpty(); }

  // A7, A8 and A9 each keep one section of rows: 5 to 7, 8, and 9 to 11. The cells are emptied
  // before rowTotals() and keys() run, so an unused section adds nothing to a key.
  void sections() {
    const auto clear = [this](int from, int to) {
      for (int i = from; i <= to; ++i) b('N', i).clear();
    };
    if (b('A', 7).isEmpty()) clear(30, 47);
    if (b('A', 8).isEmpty()) clear(48, 53);
    if (b('A', 9).isEmpty()) clear(54, 71);
    const bool fromPageA = filled(b('A', 11)) && filled(b('A', 9));
    // These five cells are overwritten on every run, either with page A's column totals or with
    // nothing, so an entry made here does not last.
    for (int c = 0; c <= 4; ++c) b('N', 55 + c) = fromPageA ? a('R', 19 + c) : QString();
    b('D', 16) = fromPageA ? QStringLiteral("ü") : QString();
  }

  void rowTotals() {
    for (int r = 0; r <= 11; ++r) {
      // Rows 4 and 7 already have their totals from rowFour() and participation(); summing here
      // would overwrite them.
      if (r == 4 || r == 7 || (r == 6 && !kapital())) continue;
      b('N', 6 * r) = plus(QStringList{sum(kB, 'N', 6 * r + 1, 6 * r + 5)} << otherItems(kB, r + 2));
    }
  }

  QString key(int which, int c) {
    if (which == 1) return kapital() ? b('R', 7 + c) : b('N', 31 + c);
    if (which == 2) return b('N', 49 + c);
    return b('R', 25 + c);
  }

  void keys() {
    for (int i = 2; i <= 6; ++i) b('A', i) = a('A', i);
    for (int q = 0; q <= 5; ++q) {
      b('R', q) = sum(kB, 'N', q, q + 24, 6);
      if (kapital()) b('R', 6 + q) = sum(kB, 'N', q + 30, q + 42, 6);
      b('R', 24 + q) = sum(kB, 'N', q + 54, q + 66, 6);
    }
    // The total of each key includes the other sheets' items and is kept in keyTotals_, since
    // remainder() needs it as the divisor.
    for (int which = 1; which <= 3; ++which) {
      Currency total;
      for (int c = 0; c <= 4; ++c) total += max0(key(which, c));
      for (const QString& item : otherItems(kB, 35 + which)) total += amountIn(item);
      keyTotals_[static_cast<std::size_t>(which - 1)] = total;
      const int shares = which == 1 ? 13 : which == 2 ? 19 : 31;
      for (int c = 0; c <= 4; ++c) b('R', shares + c) = share(plain(max0(key(which, c))), plain(total));
      if (alone()) takeRest(kB, 'R', shares, Currency::fromInt(100), Pick::Last, When::AboveZero);
    }
    b('R', 12) = amountIn(kapital() ? b('R', 6) : b('N', 30)) != Currency() ? kHundred : QString();
    b('R', 18) = amountIn(b('N', 48)) != Currency() ? kHundred : QString();
    b('R', 30) = amountIn(b('R', 24)) != Currency() ? kHundred : QString();
  }

  // What is taken out of the base here comes back by column in the bottom rows with the opposite
  // sign: N73 in N97 to N101, N74 from N103, N75 from N91 and N77 from N85. With R36 at 5000 and a
  // rate of 10, N77 is −500 and R37 is 4500.
  void base() {
    if (!firstSheet()) b('N', 75) = firstItem(kB, 32);
    b('N', 72) = kapital() ? main(1, 'R', 8) : in_.calc.item(QStringLiteral("VES"), kA, 2);
    b('N', 73) = plain(-amountIn(b('R', 0)));
    if (!kapital()) b('N', 75).clear();
    b('R', 36) = sum(kB, 'N', 72, 75);
    b('N', 77) = percentOf(b('R', 36), plain(-amountIn(b('N', 76))));
    b('R', 37) = plus({b('R', 36), b('N', 77)});
  }

  // The first tick among A7 to A9 decides the key; with none, N79 to N83 stay untouched.
  void remainder() {
    int which = 0;
    for (int i = 0; i <= 2 && which == 0; ++i)
      if (tick(b('A', 7 + i))) which = i + 1;
    if (which != 0) {
      const Currency total = keyTotals_[static_cast<std::size_t>(which - 1)];
      for (int c = 0; c <= 4; ++c)
        b('N', 79 + c) = roundedQuotient(amountIn(b('R', 37)), max0(key(which, c)), total);
    }
    for (int c = 0; c <= 4; ++c) {
      // N77 is negative, so the minus in byTime() makes the share positive: −500 with 146 of 365
      // days gives 200.
      if (bFlag(46 + c)) b('N', 85 + c) = byTime(c, b('N', 77));
      b('N', 97 + c) = b('R', 1 + c);
    }
    if (which != 0 && alone()) takeRest(kB, 'N', 79, amountIn(b('R', 37)), Pick::Last, When::NotZero);
  }
  // round(−Days(c) × x / D) for a ticked column, else "".
  QString byTime(int c, const QString& x) {
    if (!tick(a('A', 7 + c))) return {};
    return roundedQuotient(Currency::fromInt(-days(c)), amountIn(x), Currency::fromInt(yearLength_));
  }

  void participationByColumn() {
    for (int c = 0; c <= 4; ++c) {
      if (!bFlag(51 + c)) continue;
      // With A7 ticked the columns already hold their split of N42 and only change sign; otherwise
      // N74 is split by time, and an unticked column keeps its cell.
      if (tick(b('A', 7))) b('N', 103 + c) = plain(-amountIn(b('N', 43 + c)));
      else if (tick(a('A', 7 + c))) b('N', 103 + c) = byTime(c, b('N', 74));
    }
  }

  // N78 takes R37 itself instead of a sum of its columns. The returned flag says only whether page
  // A's grand total R18 differs from zero.
  bool bottomRows() {
    b('N', 78) = b('R', 37);
    for (int r = 1; r <= 5; ++r)
      b('N', 78 + 6 * r) = plus(QStringList{sum(kB, 'N', 79 + 6 * r, 83 + 6 * r)} << otherItems(kB, r + 14));
    for (int q = 0; q <= 5; ++q) b('R', 38 + q) = sum(kB, 'N', 78 + q, 108 + q, 6);
    return amountIn(a('R', 18)) != Currency();
  }

  bool mandatory() {
    const bool required = kapital() ? !main(0, 'A', 21).isEmpty() : !in_.calc.item(QStringLiteral("VES"), kA, 7).isEmpty();
    if (required && a('A', 2).isEmpty()) a('A', 2) = in_.kanton;
    // The word serves only as non-blank text: a required sheet counts as filled in even when A2 to
    // A6 are all blank.
    QString entries = required ? QStringLiteral("OBLIGATOIRE") : QString();
    for (int i = 2; i <= 6; ++i) entries += a('A', i);
    return !entries.trimmed().isEmpty();
  }

  // Indexed by factor row: block one uses 0 to 4, block two 0 to 5.
  std::array<QString, 6> other1_;
  std::array<QString, 6> first1_;
  std::array<QString, 6> other2_;
  std::array<QString, 6> first2_;
  // Written by keys() and read by remainder() at index which − 1.
  std::array<Currency, 3> keyTotals_{};
};

}  // namespace

AllocationResult KalkEAOn(core::ValueArrays& pages, const core::ValueArrays& mainForm, const GeAllocationInputs& in) {
  checkSheetAmounts(pages, in, "EA", "VA");
  core::ValueArrays work = pages;
  const AllocationResult result = CantonalAllocation(work, mainForm, in).run();
  pages = std::move(work);
  return result;
}

void GeCantonLayer::KalkEA() {
  core::ValueStore& store = core::valueStore();
  const AllocationResult result = KalkEAOn(store.pages, store.mainForm, currentAllocationInputs("EA", "VA"));
  applyAllocationResult(result);
}

}  // namespace canton::ge
