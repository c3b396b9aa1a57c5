/*
 * Times the allocation sheet's calculation against a bare addition of record items on identical
 * input. FilledAllocation fills one sheet, derives six further sheets from it and stores their
 * written records in the context, from which the baseline reads them back. Both benchmarks copy
 * the filled sheet afresh in each run and hand VR(0, 93) to DoNotOptimize.
 */
#include "core/Currency.h"
#include "core/NumericValue.h"
#include "core/ValueStore.h"
#include "federal/AllocationSheet.h"
#include "federal/FederalWriter.h"
#include "tests/federal/TableContext.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using federal_testing::TableContext;

// The items of another sheet's record that the allocation sheet adds: the row sums, the
// quota and amount totals.
const int kItems[] = {10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                      26, 27, 28, 29, 32, 34, 35, 36, 37, 38, 39, 40, 41, 42};

// SS0 with four columns of every row filled, and the saved records of SS1 … SS6.
struct FilledAllocation {
  core::ValueArrays sheet = core::ValueStore().pages;
  core::ValueArrays main = core::ValueStore().mainForm;
  TableContext context;

  FilledAllocation() {
    context.canton = QStringLiteral("SZ");
    context.group = QStringLiteral("SS0");
    const char* cantons[] = {"SZ", "ZH", "AU", "LU"};
    for (int j = 0; j <= 3; ++j) {
      sheet.VA(0, 3 + j) = QLatin1String(cantons[j]);
      sheet.VA(0, 11 + j) = QStringLiteral("01.0%1.2014").arg(j + 1);
      sheet.VA(0, 15 + j) = QStringLiteral("31.12.2014");
      sheet.VD(0, 2 + j) = QStringLiteral("0");
      sheet.VD(0, 7 + j) = sheet.VD(0, 12 + j) = sheet.VD(0, 16 + j) = QStringLiteral("1");
    }
    sheet.VA(0, 19) = QStringLiteral("01.01.2014");
    sheet.VA(0, 20) = QStringLiteral("31.12.2014");
    sheet.VA(0, 21) = QStringLiteral("\u00fc");
    // Field 4 gets "128.40" and field 111 "877.40"; fields 28 to 31 keep what the store gave them.
    for (int i = 4; i <= 111; ++i)
      if (i < 28 || i > 31) sheet.VN(0, i) = QStringLiteral("%1.40").arg(100 + 7 * i);
    for (int i = 113; i <= 116; ++i) sheet.VN(0, i) = QStringLiteral("%1").arg(250000 + 1000 * i);
    for (int k = 1; k <= 6; ++k) {
      // Copied after the sheet is filled, so the six share its VA, VD and VN and differ in VR:
      // VR(0, 0) is "10.5" for k = 1 and "60.5" for k = 6.
      core::ValueArrays other = sheet;
      other.VR.clear();
      for (int i = 0; i <= 93; ++i) other.VR(0, i) = QStringLiteral("%1.5").arg(10 * k + i);
      std::array<QString, core::kPageRows> records;
      federal::writeFederalForm(QStringLiteral("SS"), other, context.canton, records);
      context.records.insert(QStringLiteral("SS%1 0").arg(k), records[0]);
    }
  }
};

void Pair_AllocationSheet_Ours(benchmark::State& state) {
  FilledAllocation filled;
  for (auto _ : state) {
    core::ValueArrays sheet = filled.sheet;
    // main and context go in uncopied, so a change made to them would last into the next run.
    federal::CalcAllocationSheet(sheet, filled.main, filled.context);
    benchmark::DoNotOptimize(sheet.VR(0, 93));
  }
}
BENCHMARK(Pair_AllocationSheet_Ours);

// The records split once into amounts; each run copies the sheet and adds the same items of
// the six sheets.
void Pair_AllocationSheet_Baseline(benchmark::State& state) {
  FilledAllocation filled;
  std::vector<std::vector<core::Currency>> amounts;
  for (int k = 1; k <= 6; ++k) {
    const QStringList items = filled.context.records.value(QStringLiteral("SS%1 0").arg(k)).split(QChar(0xFF));
    std::vector<core::Currency> row;
    // A non-numeric item becomes a zero amount rather than being skipped, so that item n stays at
    // position n - 1.
    for (const QString& item : items) row.push_back(core::isNumeric(item) ? core::amountOf(item) : core::Currency());
    amounts.push_back(std::move(row));
  }
  for (auto _ : state) {
    core::ValueArrays sheet = filled.sheet;
    core::Currency total;
    // The highest item number is 42, so each record must split into at least 42 items; operator[]
    // checks no bounds. A run makes 29 * 6 = 174 additions.
    for (int n : kItems)
      for (const auto& row : amounts) total += row[static_cast<std::size_t>(n - 1)];
    sheet.VR(0, 93) = total.toString();
    benchmark::DoNotOptimize(sheet.VR(0, 93));
  }
}
BENCHMARK(Pair_AllocationSheet_Baseline);

}  // namespace
