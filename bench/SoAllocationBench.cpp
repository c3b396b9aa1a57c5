/*
 * Times the Solothurn allocation calculation on one filled sheet against a plain loop over the
 * same fields. Allocation holds the filled arrays, the main form and the cached records, and gives
 * the calculation access through the functions and pointers in its inputs. Each pass works on a
 * fresh copy of the filled arrays, so the passes do not build on each other's results. The
 * baseline first runs the calculation once, untimed, to learn which fields it writes.
 */
#include "canton/so/SoSheets.h"
#include "core/ValueStore.h"
#include "bench/WrittenFields.h"

#include <QHash>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

const QString kSep(QChar(0xFF));

// The first allocation sheet of three cantons with amounts in every row, the main return's
// capital and profit, and the records of the three other sheets cached.
struct Allocation {
  core::ValueArrays filled = core::ValueStore().pages;
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records;
  QHash<QString, int> choices;
  canton::so::SoSheetInputs in;

  Allocation() {
    filled.VA(0, 2) = QStringLiteral("SO");
    filled.VA(0, 3) = QStringLiteral("BE");
    filled.VA(0, 4) = QStringLiteral("AG");
    // A row takes five fields, of which 1 to 3 are filled, one for each canton. Row 2, canton 3 is
    // field 13 with 200 + 30 + 5 = 235.
    for (int r = 0; r <= 20; ++r)
      for (int j = 1; j <= 3; ++j) filled.VN(0, 5 * r + j) = QString::number(100 * r + 10 * j + 5);
    for (int r = 1; r <= 13; ++r)
      for (int j = 1; j <= 3; ++j) filled.VN(1, 5 * r + j) = QString::number(1000 * r + 10 * j);
    // Fields 96 to 98 are those of row 19 in the loop above (5 * 19 + 1 = 96), so these values
    // must be set after it or they would be overwritten.
    filled.VN(0, 96) = QStringLiteral("360");
    filled.VN(0, 97) = QStringLiteral("180");
    filled.VN(0, 98) = QStringLiteral("90");
    for (int d : {1, 3, 4}) filled.VD(1, d) = QStringLiteral("1");
    gh.VR(2, 0) = QStringLiteral("1000000");
    gh.VR(1, 1) = QStringLiteral("250000");
    // The numbers tell the sheets apart: item 5 of sheet 2 is 52 on page A and 102 on page B.
    for (int k = 1; k <= 3; ++k) {
      QStringList a;
      for (int n = 1; n <= 53; ++n) a << QString::number(10 * n + k);
      QStringList b;
      for (int n = 1; n <= 39; ++n) b << QString::number(20 * n + k);
      records.insert(QStringLiteral("S0%1 A").arg(k), a.join(kSep) + kSep);
      records.insert(QStringLiteral("S0%1 B").arg(k), b.join(kSep) + kSep);
    }
    // Finds item n by stepping over n - 1 separators, without splitting the whole record. An item
    // counts only when a separator follows it, which is why the records above end with one. Too
    // few items or an unknown record give an empty string.
    in.item = [this](const QString& group, int page, int n) {
      const QString& record = records[group + QLatin1Char(' ') + QLatin1Char(char('A' + page))];
      qsizetype start = 0;
      for (int i = 1; i < n; ++i) {
        start = record.indexOf(kSep, start);
        if (start < 0) return QString();
        ++start;
      }
      const qsizetype end = record.indexOf(kSep, start);
      return end < 0 ? QString() : record.mid(start, end - start);
    };
    in.master = [](const QString&) { return QStringLiteral("CHE-000.000.513"); };
    in.group = QStringLiteral("S00");
    in.formCode = QStringLiteral("SA");
    in.place = QStringLiteral("Weissenbühl");
    // Both pointers lead to members of this object, and the item function captures this, so an
    // Allocation must not be copied or moved while its inputs are in use.
    in.mainForm = &gh;
    in.choices = &choices;
  }
};

void Pair_SoAllocation_Ours(benchmark::State& state) {
  Allocation allocation;
  for (auto _ : state) {
    // The calculation writes into the sheet it is given, so the copy is part of each timed pass
    // and filled stays unchanged.
    core::ValueArrays sheet = allocation.filled;
    canton::so::KalkSAOn(sheet, allocation.in);
    benchmark::DoNotOptimize(sheet.VR(1, 68));
  }
}
BENCHMARK(Pair_SoAllocation_Ours);

using bench_fields::Field;

// The same array copies, the other sheets' records split with QString::split and, for every
// field the calculation writes, two field reads, a sum and a write with QString::toDouble and
// QString::number.
void Pair_SoAllocation_Baseline(benchmark::State& state) {
  Allocation allocation;
  core::ValueArrays computed = allocation.filled;
  canton::so::KalkSAOn(computed, allocation.in);
  // Found once before the loop, so neither the calculation nor the comparison counts towards the
  // baseline's time.
  const std::vector<Field> fields = bench_fields::writtenFields(allocation.filled, computed, 2);
  for (auto _ : state) {
    core::ValueArrays sheet = allocation.filled;
    core::ValueArrays work = sheet;
    std::vector<QStringList> items;
    for (const QString& record : allocation.records) items.push_back(record.split(kSep));
    double last = 0;
    for (const auto& [kind, at] : fields) {
      // The kind is a pointer to a member of ValueArrays and selects the array in which the field
      // lies.
      core::ValueArray& values = work.*kind;
      const double a = values(at.first, at.second).toDouble();
      // The field number picks both the record and the item in it; field 68 reads item 68 % 39 =
      // 29, counted from 0. Text that is no number counts as 0.
      const double b = items.at(static_cast<std::size_t>(at.second) % items.size()).value(at.second % 39).toDouble();
      // Half of the sum before is carried along, so each field depends on the one before it: with
      // a = 100, b = 20 and last = 40 the new sum is 140.
      last = a + b + last * 0.5;
      values(at.first, at.second) = QString::number(last, 'f', 0);
    }
    sheet = std::move(work);
    benchmark::DoNotOptimize(sheet.VR(1, 68));
  }
}
BENCHMARK(Pair_SoAllocation_Baseline);

}  // namespace
