/*
 * Calculates six fund blocks of eleven values and weights each fund by the rate of its category.
 * Page A sums the entries and explains the step from a fund's start balance to its end balance by
 * four movements; page B forms each fund's result and averages its counted balances over the year.
 * Counted amounts are totalled apart for real-estate and other funds. Those two sets of totals are
 * shared by all passes and emptied between them, and the categories are read first because both
 * pages depend on them.
 */
#include "canton/fl/FlFormHH.h"

#include "canton/common/FormFields.h"
#include "canton/fl/FlAnnexMath.h"
#include "canton/fl/FlCantonLayer.h"
#include "core/Numbers.h"
#include "core/ValueStore.h"

#include <array>

namespace canton::fl {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kFunds = 6;

enum class FundGroup { None, Other, RealEstate };

struct FundCategory {
  QString rate;  // the percentage counted; "" counts nothing
  FundGroup group = FundGroup::Other;
};

// The category texts are compared exactly; any other text counts as an other fund whose
// counted parts stay empty.
FundCategory fundCategory(const QString& text) {
  // The rate decides how much of a fund is counted: at 35 %, 350 of 1,000 enter the totals.
  static const struct {
    const char* text;
    const char* rate;
    FundGroup group = FundGroup::Other;
  } table[] = {
      {"Beteiligungspapiere < 20%", "0", FundGroup::None},
      {"Beteiligungspapiere 20% - 50%", "35", FundGroup::Other},
      {"Beteiligungspapiere 50% - 80%", "65", FundGroup::Other},
      {"Beteiligungspapiere > 80%", "90", FundGroup::Other},
      {"Immobilien > 80%", "100", FundGroup::RealEstate},
  };
  for (const auto& row : table)
    if (text == QLatin1String(row.text)) return {QLatin1String(row.rate), row.group};
  return {QString(), FundGroup::Other};
}

// Six running totals of one group of funds.
struct Totals {
  // The slots change their meaning with the pass. In countFund 0 and 5 hold the counted start and
  // end balances and 1 to 4 the movements; changeOfFund uses 0 alone; in averageOfFund 0 to 4 run
  // from start to end balance and 5 is the average.
  std::array<QString, 6> sums;
  void add(int slot, const QString& amount) { sums[slot] = core::FnAdd({sums[slot], amount}); }
};

QString percentOf(const QString& amount, const QString& rate) { return core::FN_Prozent_Von(amount, rate, 9, 0); }
QString negated(const QString& amount) { return core::FNDiff(QStringLiteral("0"), amount); }

class CollectiveInvestments {
 public:
  explicit CollectiveInvestments(core::ValueArrays& arrays) : f_(arrays, QStringLiteral("H00HH")) {}

  void run() {
    for (int f = 0; f < kFunds; ++f) category_[f] = fundCategory(a('A', 3 * f + 2));
    pageA();
    pageB();
  }

 private:
  QString& a(char kind, int index) { return f_.at(kA, kind, index); }
  QString& b(char kind, int index) { return f_.at(kB, kind, index); }
  bool ticked(int index) { return b('A', index) == QStringLiteral("ü"); }
  // The totals the fund counts into; none for a fund of the 0 % category.
  Totals* totalsOf(int f) {
    switch (category_[f].group) {
      case FundGroup::RealEstate: return &realEstate_;
      case FundGroup::Other: return &other_;
      case FundGroup::None: return nullptr;
    }
    return nullptr;
  }
  // `step` is the distance between the same field of two neighbouring funds, for example 11 for
  // the entries of page A.
  QString sumOverFunds(int page, char kind, int first, int step) {
    QStringList terms;
    for (int f = 0; f < kFunds; ++f) terms << f_.at(page, kind, first + step * f);
    return core::FnAdd(terms);
  }

  void pageA() {
    for (int f = 0; f < kFunds; ++f) {
      const int n = 11 * f;
      makeNegative(a('N', n + 2));
      a('R', 3 * f) = core::FnAdd({a('N', n), a('N', n + 1), a('N', n + 2)});
      a('R', 3 * f + 1) = core::FnAdd({a('N', n + 3), a('N', n + 4)});
      a('R', 3 * f + 2) = core::FnAdd({a('R', 3 * f), a('R', 3 * f + 1)});
    }
    for (int i = 0; i <= 6; ++i) a('R', 21 + i) = sumOverFunds(kA, 'N', i, 11);
    for (int i = 0; i <= 2; ++i) a('R', 18 + i) = sumOverFunds(kA, 'R', i, 3);
    // This loop fills other_ and realEstate_, which the lines below read, so it has to come before
    // them.
    for (int f = 0; f < kFunds; ++f) countFund(f);
    for (int i = 0; i <= 3; ++i) {
      a('R', 76 + i) = sumOverFunds(kA, 'R', 28 + i, 8);
      a('R', 80 + i) = other_.sums[1 + i];
      a('R', 84 + i) = realEstate_.sums[1 + i];
      // The difference is the part that neither group counts, such as 650 of 1,000 for a single
      // fund at 35 %.
      a('R', 88 + i) = core::FNDiff(a('R', 76 + i), core::FnAdd({a('R', 80 + i), a('R', 84 + i)}));
    }
    for (int i = 0; i <= 1; ++i) {
      a('R', 92 + i) = sumOverFunds(kA, 'N', 7 + i, 11);
      a('R', 94 + i) = other_.sums[5 * i];
      a('R', 96 + i) = realEstate_.sums[5 * i];
      a('R', 98 + i) = core::FNDiff(a('R', 92 + i), core::FnAdd({a('R', 94 + i), a('R', 96 + i)}));
    }
    // Page B adds to the same totals, so amounts left here would be counted again there.
    other_ = {};
    realEstate_ = {};
  }

  void countFund(int f) {
    const int n = 11 * f;
    const int r = 8 * f + 28;
    a('A', 3 * f + 1) = a('A', 3 * f);
    b('A', 6 * f) = a('A', 3 * f);
    b('A', 6 * f + 1) = a('A', 3 * f);
    b('A', 6 * f + 2) = a('A', 3 * f + 2);
    a('R', r) = a('N', n + 1);
    a('R', r + 1) = negated(a('N', n + 5));
    a('R', r + 3) = core::FNDiff(a('N', n + 2), a('N', n + 6));
    // This movement is the remainder that makes the start balance plus all four movements equal
    // the end balance, which is why the other three are set first. From 1,000 to 1,300 with 200,
    // -50 and -100 it is 1,300 - 1,050 = 250.
    a('R', r + 2) = core::FNDiff(a('N', n + 8), core::FnAdd({a('N', n + 7), a('R', r), a('R', r + 1), a('R', r + 3)}));
    const QString& rate = category_[f].rate;
    a('N', n + 9) = percentOf(a('N', n + 7), rate);
    a('N', n + 10) = percentOf(a('N', n + 8), rate);
    for (int j = 0; j <= 3; ++j) a('R', r + 4 + j) = percentOf(a('R', r + j), rate);
    // A fund of the 0 % category gets no totals and is passed over.
    if (Totals* totals = totalsOf(f)) {
      totals->add(0, a('N', n + 9));
      totals->add(5, a('N', n + 10));
      for (int j = 0; j <= 3; ++j) totals->add(1 + j, a('R', r + 4 + j));
    }
  }

  void pageB() {
    // This pass must be complete before averageOfFund runs: it sets the period boxes of
    // real-estate funds, which are read there, and both passes use slot 0 of the totals.
    for (int f = 0; f < kFunds; ++f) changeOfFund(f);
    for (int i = 0; i <= 4; ++i) b('R', 30 + i) = sumOverFunds(kB, 'R', i, 5);
    b('R', 35) = b('R', 34);
    b('R', 36) = other_.sums[0];
    b('R', 37) = realEstate_.sums[0];
    b('R', 38) = core::FNDiff(b('R', 35), core::FnAdd({b('R', 36), b('R', 37)}));
    other_ = {};
    realEstate_ = {};
    for (int f = 0; f < kFunds; ++f) averageOfFund(f);
    b('R', 78) = other_.sums[0];
    b('R', 79) = other_.sums[4];
    b('R', 80) = other_.sums[5];
    b('R', 81) = realEstate_.sums[0];
    b('R', 82) = realEstate_.sums[4];
    b('R', 83) = realEstate_.sums[5];
    for (int i = 0; i <= 2; ++i) {
      b('R', 87 + i) = other_.sums[1 + i];
      b('R', 90 + i) = realEstate_.sums[1 + i];
    }
  }

  void changeOfFund(int f) {
    const int n = 11 * f;
    const int r = 5 * f;
    // The start balance less two entries is compared with the end balance less all five. With
    // 1,200 - 1,000 = 200 and 1,500 - 1,100 = 400 the change is 200; 30 from the three entries
    // summed below make the result 230.
    b('R', r) = core::FNDiff(a('N', n + 7), core::FnAdd({a('N', n), a('N', n + 3)}));
    b('R', r + 1) = core::FNDiff(a('N', n + 8), a('R', 3 * f + 2));
    b('R', r + 2) = core::FNDiff(b('R', r + 1), b('R', r));
    b('R', r + 3) = core::FnAdd({a('N', n + 4), a('N', n + 5), a('N', n + 6)});
    b('R', r + 4) = core::FnAdd({b('R', r + 2), b('R', r + 3)});
    // Real estate is added whole because its rate is 100 %. A 0 % fund takes the other branch,
    // where its share adds nothing.
    if (category_[f].group == FundGroup::RealEstate) {
      // Real-estate funds are always averaged by quarter.
      realEstate_.add(0, b('R', r + 4));
      b('A', 6 * f + 3).clear();
      b('A', 6 * f + 4).clear();
      b('A', 6 * f + 5) = QStringLiteral("ü");
    } else {
      other_.add(0, percentOf(b('R', r + 4), category_[f].rate));
    }
  }

  void averageOfFund(int f) {
    const int n = 11 * f;
    const int q = 6 * f;
    const int r = 6 * f + 39;
    b('R', r) = a('N', n + 7);
    b('R', r + 1) = a('N', n + 8);
    b('R', r + 3) = a('N', n + 9);
    b('R', r + 4) = a('N', n + 10);
    Periodicity mode = Periodicity::Yearly;
    // The half-yearly box keeps only the middle value, the yearly box none. This happens before
    // the counted parts are formed, so emptied values do not reach totals 1 to 3.
    if (ticked(q + 4)) {
      b('N', q).clear();
      b('N', q + 2).clear();
    } else if (ticked(q + 3)) {
      for (int j = 0; j <= 2; ++j) b('N', q + j).clear();
    }
    // The quarterly box wins over the half-yearly one; with no box ticked the yearly mode set
    // above stays.
    if (ticked(q + 5)) mode = Periodicity::Quarterly;
    else if (ticked(q + 4)) mode = Periodicity::HalfYearly;
    for (int j = 0; j <= 2; ++j) b('N', q + 3 + j) = percentOf(b('N', q + j), category_[f].rate);
    b('R', r + 5) = periodAverage(mode, b('R', r + 3), b('N', q + 3), b('N', q + 4), b('N', q + 5), b('R', r + 4));
    Totals& totals = category_[f].group == FundGroup::RealEstate ? realEstate_ : other_;
    totals.add(0, b('R', r + 3));
    totals.add(4, b('R', r + 4));
    totals.add(5, b('R', r + 5));
    for (int j = 0; j <= 2; ++j) totals.add(1 + j, b('N', q + 3 + j));
  }

  FormFields f_;
  std::array<FundCategory, kFunds> category_;
  Totals other_;
  Totals realEstate_;
};

}  // namespace

// The pages are replaced together once both are calculated, so emptied quarter values and changed
// boxes never appear without the results that belong to them.
void KalkFormHHOn(core::ValueArrays& pages) {
  FormFields(pages, QStringLiteral("H00HH")).checkAmounts();
  core::ValueArrays work = pages;
  CollectiveInvestments(work).run();
  pages = std::move(work);
}

void FlCantonLayer::KalkFormHH() { KalkFormHHOn(core::valueStore().pages); }

}  // namespace canton::fl
