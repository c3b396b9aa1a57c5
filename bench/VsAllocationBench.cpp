/*
 * Times the Valais intercantonal allocation against the same kind of arithmetic in plain doubles.
 * Both benches start from one filled sheet and copy it in each iteration, because the calculation
 * writes its results into the sheet it reads. The baseline sums the factors, turns them into
 * quotas, splits capital and profit, and then spreads the loss of one column over the columns with
 * a gain.
 */
#include "canton/vs/VsForms.h"
#include "core/ValueStore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kColumns = 4;
// Maps a field of column 0 to the same field of column j. The fields used run from 25 to 46,
// exactly 22 indices, so the columns adjoin without overlap: field 25 of column 2 is index 69, and
// column 3 ends at 112, below the factors at 115 to 118.
int numeric(int j, int i) { return i + 22 * j; }
// The same mapping for computed fields, 9 apart: field 11 of column 1 is index 20, past column 0's
// last one, 17.
int computed(int j, int i) { return i + 9 * j; }

// An intercantonal sheet of a company: factors in every column, the capital and profit of the
// main return, every link on, and a loss in column 0 that the other columns take.
struct FilledSheet {
  core::ValueArrays sheet = core::ValueStore().pages;
  core::ValueArrays main = core::ValueStore().mainForm;
  canton::SheetInputs in;

  FilledSheet() {
    for (int i = 0; i <= 9; ++i) sheet.VD(0, i) = QStringLiteral("1");
    main.VR(2, 1) = QStringLiteral("1000000");
    main.VR(1, 3) = QStringLiteral("250000");
    for (int j = 0; j < kColumns; ++j) {
      for (int i = 25; i <= 33; ++i) sheet.VN(0, numeric(j, i)) = QString::number(1000 * (j + 1) + i);
      sheet.VN(0, numeric(j, 36)) = QString::number(10 + j);
      // Column 0 gets -400000, the others 50000, 100000 and 150000, so the loss branch and the
      // gain branch both run.
      sheet.VN(0, numeric(j, 38)) = QString::number(j == 0 ? -400000 : 50000 * j);
      sheet.VN(0, 115 + j) = QString::number(5 + j);
    }
    in.group = QStringLiteral("SAA");
    in.formCode = QStringLiteral("SA");
    in.kapital = true;
    // Points into this object, so a copied or moved fixture would still refer to the old one's
    // main form.
    in.mainForm = &main;
    in.item = [](const QString&, int, int) { return QString(); };
    in.master = [](const QString&) { return QString(); };
    in.address = [](int) { return QString(); };
  }
};

void Pair_VsAllocation_Ours(benchmark::State& state) {
  FilledSheet filled;
  for (auto _ : state) {
    core::ValueArrays sheet = filled.sheet;
    canton::vs::KalkAllocationOn(sheet, filled.in);
    benchmark::DoNotOptimize(sheet.VR(0, 8));
  }
}
BENCHMARK(Pair_VsAllocation_Ours);

// The same copy, reads, quotas, splits with their remainders, loss allocation and writes in
// doubles, with QString::toDouble and QString::number.
void Pair_VsAllocation_Baseline(benchmark::State& state) {
  FilledSheet filled;
  for (auto _ : state) {
    core::ValueArrays sheet = filled.sheet;
    // Reads the working copy, so it sees values written earlier in the same iteration; an empty
    // field counts as 0.
    auto num = [&sheet](int i) { return sheet.VN(0, i).toDouble(); };
    const double capital = filled.main.VR(2, 1).toDouble();
    const double profit = filled.main.VR(1, 3).toDouble();
    sheet.VN(0, 9) = QString::number(capital);
    sheet.VN(0, 18) = QString::number(profit);
    for (int i = 0; i <= 16; ++i) {
      double sum = 0;
      for (int j = 0; j < kColumns; ++j) sum += num(numeric(j, 25 + i));
      sheet.VN(0, i) = QString::number(sum);
    }
    std::array<double, kColumns> factors{};
    std::array<double, kColumns> second{};
    std::array<double, kColumns> third{};
    std::array<double, kColumns> parts{};
    double total = 0, totalSecond = 0, totalThird = 0;
    for (int j = 0; j < kColumns; ++j) {
      for (int i = 25; i <= 33; ++i) factors[j] += num(numeric(j, i));
      second[j] = factors[j] + num(numeric(j, 36)) + num(numeric(j, 37));
      third[j] = num(115 + j);
      total += factors[j];
      totalSecond += second[j];
      totalThird += third[j];
    }
    double others = 0, otherShares = 0, otherProfit = 0;
    for (int j = 0; j < kColumns; ++j) {
      const double quota = 100 * factors[j] / total;
      const double quota3 = 100 * third[j] / totalThird;
      sheet.VR(0, computed(j, 11)) = QString::number(factors[j]);
      sheet.VR(0, computed(j, 12)) = QString::number(quota, 'f', 3);
      sheet.VR(0, computed(j, 13)) = QString::number(second[j]);
      sheet.VR(0, computed(j, 14)) = QString::number(100 * second[j] / totalSecond, 'f', 3);
      sheet.VR(0, computed(j, 15)) = QString::number(quota3, 'f', 3);
      // Shares are rounded to whole units. With third factors 5, 6, 7 and 8 (sum 26), a profit of
      // 250000 gives column 1 the share 57692.
      const double share = std::round(capital * quota / 100);
      const double profitShare = std::round(profit * quota3 / 100);
      sheet.VN(0, numeric(j, 34)) = QString::number(share);
      sheet.VN(0, numeric(j, 44)) = QString::number(profitShare);
      parts[j] = profitShare + num(numeric(j, 38));
      if (j > 0) {
        others += quota;
        otherShares += share;
        otherProfit += profitShare;
      }
    }
    // Column 0 takes what the other columns leave, so rounding cannot make the parts miss the
    // total: 250000 - 57692 - 67308 - 76923 = 48077.
    sheet.VR(0, computed(0, 12)) = QString::number(100 - others, 'f', 3);
    sheet.VN(0, numeric(0, 34)) = QString::number(capital - otherShares);
    sheet.VN(0, numeric(0, 44)) = QString::number(profit - otherProfit);
    double loss = 0, weights = 0;
    // Here column 0 ends at 48077 - 400000 = -351923, which is the whole loss; the weights are
    // those of the gaining columns, 6 + 7 + 8 = 21.
    for (int j = 0; j < kColumns; ++j) {
      if (parts[j] > 0) weights += third[j];
      else loss += parts[j];
    }
    for (int j = 0; j < kColumns; ++j) {
      // A gaining column takes its weighted part of the loss, but never more than its own gain:
      // column 1 has 107692, takes -100549 and keeps 7143. A losing column is brought to exactly
      // 0. The division runs only for a gaining column, whose own factor is already in the
      // weights.
      const double allocated = parts[j] > 0 ? std::max(-parts[j], std::round(loss * third[j] / weights)) : -parts[j];
      sheet.VN(0, numeric(j, 46)) = QString::number(allocated);
      sheet.VR(0, computed(j, 17)) = QString::number(parts[j] + allocated);
    }
    benchmark::DoNotOptimize(sheet.VR(0, 8));
  }
}
BENCHMARK(Pair_VsAllocation_Baseline);

}  // namespace
