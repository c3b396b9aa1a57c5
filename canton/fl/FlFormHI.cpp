/*
 * Calculates three funds of 45 values each. Page A sets the signs, adds each fund's three part
 * rows into an overall row and forms sums by row and across the funds; page B derives each fund's
 * result from them and averages the balances of two part rows over the year. Page B therefore has
 * to run second, and its own steps build on one another from top to bottom.
 */
#include "canton/fl/FlFormHI.h"

#include "canton/common/FormFields.h"
#include "canton/fl/FlAnnexMath.h"
#include "canton/fl/FlCantonLayer.h"
#include "core/Numbers.h"
#include "core/ValueStore.h"

namespace canton::fl {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kFunds = 3;
// Within a block, offsets 9 to 17 are the calculated overall row; the part rows it adds up start
// at 18, 27 and 36.
constexpr int kBlock = 45;  // the numeric values of one fund on page A

// The block offsets whose amounts are always negative.
constexpr int kNegativeOffsets[] = {2, 6, 21, 23, 30, 32, 39, 40, 41};

class FullCollectiveInvestments {
 public:
  explicit FullCollectiveInvestments(core::ValueArrays& arrays) : f_(arrays, QStringLiteral("I00HI")) {}

  void run() {
    pageA();
    pageB();
  }

 private:
  QString& a(char kind, int index) { return f_.at(kA, kind, index); }
  QString& b(char kind, int index) { return f_.at(kB, kind, index); }
  QString& block(int j, int offset) { return a('N', kBlock * j + offset); }
  bool ticked(int index) { return b('A', index) == QStringLiteral("ü"); }
  QString sum(int page, char kind, int first, int last) {
    QStringList terms;
    for (int i = first; i <= last; ++i) terms << f_.at(page, kind, i);
    return core::FnAdd(terms);
  }
  // The three terms are written out, so a change of kFunds has to be made here as well. averages
  // also uses it, with a step of 3, to add the three parts of one fund.
  QString acrossFunds(int page, char kind, int first, int step) {
    return core::FnAdd({f_.at(page, kind, first), f_.at(page, kind, first + step), f_.at(page, kind, first + 2 * step)});
  }

  void pageA() {
    for (int j = 0; j < kFunds; ++j) {
      a('A', 2 * j + 1) = a('A', 2 * j);
      b('A', 5 * j) = a('A', 2 * j);
      b('A', 5 * j + 1) = a('A', 2 * j);
      for (const int offset : kNegativeOffsets)
        if (offset < 9) makeNegative(block(j, offset));
      a('R', 3 * j) = core::FnAdd({block(j, 0), block(j, 1), block(j, 2)});
      a('R', 3 * j + 1) = core::FnAdd({block(j, 3), block(j, 4), block(j, 5)});
      a('R', 3 * j + 2) = core::FnAdd({a('R', 3 * j), a('R', 3 * j + 1)});
    }
    for (int i = 0; i <= 8; ++i) a('R', 9 + i) = acrossFunds(kA, 'N', i, kBlock);
    for (int i = 0; i <= 2; ++i) a('R', 18 + i) = acrossFunds(kA, 'R', i, 3);
    for (int j = 0; j < kFunds; ++j) {
      // The signs of the part rows must be set before the next line adds them into the overall
      // row.
      for (const int offset : kNegativeOffsets)
        if (offset >= 9) makeNegative(block(j, offset));
      for (int i = 0; i <= 8; ++i) block(j, 9 + i) = core::FnAdd({block(j, 18 + i), block(j, 27 + i), block(j, 36 + i)});
      for (int r = 0; r <= 3; ++r) {
        // `first` is the start of row r in the fund's block and `target` the first of its three
        // results. For j = 1 and r = 2, A.N072 to A.N077 go to A.R039, A.N078 to A.N080 to A.R040
        // and their total to A.R041.
        const int first = kBlock * j + 9 + 9 * r;
        const int target = 12 * j + 3 * r + 21;
        a('R', target) = sum(kA, 'N', first, first + 5);
        a('R', target + 1) = sum(kA, 'N', first + 6, first + 8);
        a('R', target + 2) = core::FnAdd({a('R', target), a('R', target + 1)});
      }
    }
    for (int r = 0; r <= 3; ++r) {
      for (int i = 0; i <= 8; ++i) a('R', 57 + 9 * r + i) = acrossFunds(kA, 'N', 9 * r + 9 + i, kBlock);
      for (int k = 0; k <= 2; ++k) a('R', 93 + 3 * r + k) = acrossFunds(kA, 'R', 3 * r + 21 + k, 12);
    }
  }

  void pageB() {
    for (int j = 0; j < kFunds; ++j) {
      const int r = 5 * j;
      // The overall row's two opening values less entries 0 and 3 give the difference at the
      // start; the next line gives the one at the end, from full row sums.
      b('R', r) = core::FNDiff(core::FnAdd({block(j, 9), block(j, 15)}), core::FnAdd({block(j, 0), block(j, 3)}));
      b('R', r + 1) = core::FNDiff(a('R', 12 * j + 23), a('R', 3 * j + 2));
      b('R', r + 2) = core::FNDiff(b('R', r + 1), b('R', r));
      b('R', r + 3) = core::FnAdd({block(j, 4), block(j, 5), block(j, 6), block(j, 7), block(j, 8)});
      b('R', r + 4) = core::FnAdd({b('R', r + 2), b('R', r + 3)});
    }
    for (int i = 0; i <= 4; ++i) b('R', 15 + i) = acrossFunds(kB, 'R', i, 5);
    b('R', 20) = b('R', 19);
    // Value i of row r across the funds is A.R(57 + 9r + i), so A.R068 and A.R074 are values 2 and
    // 8 of the first part row. B.R024 takes the rest, so that B.R021 to B.R024 total B.R020.
    b('R', 21) = core::FnAdd({a('R', 68), a('R', 74)});
    b('R', 22) = core::FnAdd({a('R', 69), a('R', 73)});
    b('R', 23) = core::FnAdd({a('R', 77), a('R', 78), a('R', 82), a('R', 83)});
    b('R', 24) = core::FNDiff(b('R', 20), core::FnAdd({b('R', 21), b('R', 22), b('R', 23)}));
    for (int j = 0; j < kFunds; ++j)
      for (int r = 0; r <= 3; ++r) b('R', 25 + 4 * j + r) = core::FnAdd({block(j, 9 * r + 9), block(j, 9 * r + 15)});
    // Every third value from A.R023 on is a row total, four per fund. averages reads the copies as
    // end balances, so they must be in place before it runs.
    for (int k = 0; k <= 11; ++k) b('R', 41 + k) = a('R', 3 * k + 23);
    for (int r = 0; r <= 3; ++r) {
      b('R', 37 + r) = core::FnAdd({a('R', 9 * r + 57), a('R', 9 * r + 63)});
      b('R', 53 + r) = a('R', 3 * r + 95);
    }
    for (int j = 0; j < kFunds; ++j) averages(j);
    // averages has just filled the first three quarter values of each fund, so these sums cannot
    // be formed earlier.
    for (int r = 0; r <= 3; ++r)
      for (int k = 0; k <= 2; ++k) b('R', 65 + 3 * r + k) = acrossFunds(kB, 'N', 3 * r + k, 12);
    b('R', 63) = core::FnAdd({b('R', 57), b('R', 59), b('R', 61)});
    b('R', 64) = core::FnAdd({b('R', 58), b('R', 60), b('R', 62)});
  }

  // The two balances of a fund averaged by its boxes, which the calculation never changes;
  // neither box ticked means yearly.
  void averages(int j) {
    const int n = 12 * j;
    for (int i = 0; i <= 2; ++i) b('N', n + i) = acrossFunds(kB, 'N', n + 3 + i, 3);
    Periodicity mode = Periodicity::Yearly;
    // If both boxes are ticked, quarterly wins.
    if (ticked(5 * j + 4)) mode = Periodicity::Quarterly;
    else if (ticked(5 * j + 3)) mode = Periodicity::HalfYearly;
    for (int k = 0; k <= 1; ++k) {
      const int q = n + 3 + 3 * k;
      // k selects the first or second part row; the third is not averaged. For j = 1 and k = 0 the
      // start is B.R030, the quarters B.N015 to B.N017, the end B.R046 and the result B.R059.
      b('R', 2 * j + 57 + k) = periodAverage(mode, b('R', 4 * j + 26 + k), b('N', q), b('N', q + 1), b('N', q + 2),
                                             b('R', 4 * j + 42 + k));
    }
  }

  FormFields f_;
};

}  // namespace

void KalkFormHIOn(core::ValueArrays& pages) {
  FormFields(pages, QStringLiteral("I00HI")).checkAmounts();
  core::ValueArrays work = pages;
  FullCollectiveInvestments(work).run();
  pages = std::move(work);
}

void FlCantonLayer::KalkFormHI() { KalkFormHIOn(core::valueStore().pages); }

}  // namespace canton::fl
