// The Fribourg intercantonal allocation: each sheet divides by four keys over its five canton
// columns, every key's total taken over the open sheet and the stored records of the other
// sheets, so that all sheets of a return make one allocation; the leading column's profit less
// its deductions is shared out by the first key that the sheet holds.
#include "canton/fr/FrSheets.h"

#include "core/Numbers.h"

namespace canton::fr {
namespace {

constexpr int kSheets = 6;
constexpr int kColumns = 5;

QString groupOfSheet(int sheet) { return sheet == 0 ? QStringLiteral("IJA") : QStringLiteral("I0%1").arg(sheet); }

class Allocation {
 public:
  explicit Allocation(Sheet& s) : s_(s), sheet_(sheetOf(s.in().group.trimmed())) {}

  void run() {
    KopfdatenSetzen(s_, 0, kA);
    if (sheet_ >= 1) {
      n(120) = s_.item(QStringLiteral("IJA"), kA, 3);
      s_.a(kA, 16) = s_.item(QStringLiteral("IJA"), kA, 4);
    }
    keys();
    if (on(1))
      for (int j = 0; j < kColumns; ++j) n(24 * j + 14) = core::FN_Prozent_Von(n(120), r(7 * j + 1), 9, 0);
    if (on(8))
      for (int j = 0; j < kColumns; ++j) {
        const int c = 24 * j;
        n(c + 16) = core::FNDiff(core::FnAdd({s_.sumN(kA, c + 9, c + 10), n(c + 15)}), s_.sumN(kA, c + 11, c + 14));
      }
    if (s_.a(kA, 16).trimmed().isEmpty()) s_.a(kA, 16) = QStringLiteral("20");
    profit();
    distribution();
  }

 private:
  QString& n(int i) { return s_.n(kA, i); }
  QString& r(int i) { return s_.r(kA, i); }
  bool on(int i) { return s_.on(kA, i); }

  // The open sheet's sum with item `item` of every other sheet's stored record added, sheet by
  // sheet in ascending order.
  QString overAllSheets(const QString& own, int item) {
    QString total = own;
    for (int i = 0; i < kSheets; ++i)
      if (i != sheet_) total = core::FnAdd({total, s_.item(groupOfSheet(i), kA, item)});
    return total;
  }

  void keys() {
    for (int j = 0; j < kColumns; ++j) r(7 * j) = s_.sumN(kA, 24 * j, 24 * j + 3);
    const QString first = overAllSheets(s_.sumR(kA, 0, 28, 7), 5);
    for (int j = 0; j < kColumns; ++j) r(7 * j + 1) = core::FN_Prozent(r(7 * j), first, 9, 3);
    if (on(5))
      for (int j = 0; j < kColumns; ++j) n(24 * j + 6) = r(7 * j);
    for (int j = 0; j < kColumns; ++j) r(7 * j + 2) = s_.sumN(kA, 24 * j + 4, 24 * j + 6);
    const QString second = overAllSheets(s_.sumR(kA, 2, 30, 7), 6);
    for (int j = 0; j < kColumns; ++j) r(7 * j + 3) = core::FN_Prozent(r(7 * j + 2), second, 9, 3);
    const QString third = overAllSheets(s_.sumN(kA, 7, 103, 24), 7);
    for (int j = 0; j < kColumns; ++j) r(7 * j + 4) = core::FN_Prozent(n(24 * j + 7), third, 9, 3);
    const QString fourth = overAllSheets(s_.sumN(kA, 8, 104, 24), 8);
    for (int j = 0; j < kColumns; ++j) r(7 * j + 5) = core::FN_Prozent(n(24 * j + 8), fourth, 9, 3);
  }

  // The leading column (the first with a text in A17 + j) takes the return's profit less the
  // deductions over all sheets, and a share of it by the rate of A016.
  void profit() {
    int lead = -1;
    for (int j = 0; j < kColumns && lead < 0; ++j)
      if (!s_.a(kA, 17 + j).trimmed().isEmpty()) lead = j;
    for (int j = 0; j < kColumns; ++j) {
      const int c = 24 * j;
      const bool leading = j == lead;
      if (on(10)) n(c + 17) = leading ? returnProfit() : QString();
      if (on(2)) n(c + 18) = leading ? overAllSheets(s_.sumN(kA, 16, 112, 24), 10) : QString();
      if (on(3)) n(c + 19) = leading ? core::FNDiff(n(c + 17), n(c + 18)) : QString();
      if (on(4)) n(c + 20) = leading ? core::FN_Prozent_Von(n(c + 19), s_.a(kA, 16), 9, 0) : QString();
      if (on(9)) n(c + 21) = core::FNDiff(n(c + 19), n(c + 20));
    }
  }

  QString returnProfit() {
    const SheetInputs& in = s_.in();
    if (in.kapital) return in.mainForm ? in.mainForm->VN(kC, 36) : QString();
    return s_.item(QStringLiteral("VEA"), kA, 5);
  }

  // The first key of the second, third and fourth whose percentages the sheet holds shares out
  // the columns' remainders; with none, the distribution key keeps its values.
  void distribution() {
    for (const int key : {3, 4, 5}) {
      if (s_.sumR(kA, key, key + 28, 7).isEmpty()) continue;
      for (int j = 0; j < kColumns; ++j) r(7 * j + 6) = r(7 * j + key);
      break;
    }
    const QString remainders = overAllSheets(s_.sumN(kA, 21, 117, 24), 9);
    if (on(6))
      for (int j = 0; j < kColumns; ++j) n(24 * j + 22) = core::FN_Prozent_Von(remainders, r(7 * j + 6), 9, 0);
    if (on(7))
      for (int j = 0; j < kColumns; ++j) {
        const int c = 24 * j;
        n(c + 23) = core::FnAdd({n(c + 16), n(c + 20), n(c + 22)});
      }
  }

  Sheet& s_;
  int sheet_;
};

}  // namespace

void KalkFormIJOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) { Allocation(s).run(); });
}

}  // namespace canton::fr
