/*
 * Times the Bern main return's calculation against the same kind of arithmetic written directly on
 * the arrays. Company holds the filled form, the cached records and the callbacks that serve them.
 * Each run works on a new copy of the form, because the calculation writes its results into the
 * fields it reads. The baseline runs in dependent stages: record sums go into page 1, profit and
 * losses follow, then page 2 takes over figures from page 1, and the final record gathers both.
 */
#include "canton/be/BeMainReturn.h"
#include "core/ValueStore.h"

#include <QHash>
#include <QStringList>

#include "bench/GeValueFill.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

using bench::flags;
using bench::record;
using bench::set;

// A filled main return of a Bern company with the records of two E0 sheets, an E1 sheet, E20
// and E30 cached, every link on, the share taken from the allocation.
struct Company {
  core::ValueArrays gh = core::ValueStore().mainForm;
  // Items count from 1. The empty texts hold places: in E20 the 26 empty ones put "62.500" at item
  // 27 and "40.000" at item 28, where the baseline asks for them.
  QHash<QString, QString> records{{QStringLiteral("E00 A"), record({"50000", "200000", "30000", "4000", "5000", "600"})},
                                  {QStringLiteral("E01 A"), record({"25000", "100000", "", "2000", "", "300"})},
                                  {QStringLiteral("EE0 A"), record({"1500", "2500", "-700", ""})},
                                  {QStringLiteral("E20 A"), record({"", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                                                    "", "", "", "", "", "", "", "", "", "", "", "62.500",
                                                                    "40.000", "1"})},
                                  {QStringLiteral("E30 A"), record({"", "", "", "", "", "", "", "", "12.500", "7.250"})}};
  QHash<QString, QString> master{{QStringLiteral("RegisterNr"), QStringLiteral("CH-035.3.039.039-9")},
                                 {QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("VerName"), QStringLiteral("Treuhand Emmenhalden AG")}};
  // The callbacks set in the constructor capture this, so a Company must stay where it was built;
  // in a copy they would still read the original's records and master data.
  canton::SheetInputs in;

  Company() {
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 30);
    gh.VD(0, 100) = QStringLiteral("1");
    // The divisor of the 360-day conversion; it must not be 0 or empty. With 180 the amount
    // doubles.
    gh.VD(1, 150) = QStringLiteral("180");
    gh.VD(1, 151) = QStringLiteral("0");
    gh.VD(1, 152) = QStringLiteral("1");
    gh.VD(2, 151) = QStringLiteral("0");
    gh.VD(2, 160) = QStringLiteral("1");
    set(gh, {{"BVN000", "180000"}, {"BVN002", "4000"}, {"BVN009", "20000"}, {"BVN035", "-50000"}, {"BVN036", "20000"},
             {"BVN037", "-10000"}, {"BVN042", "-3000"}, {"BVN016", "1000"}, {"CVN000", "900000"}, {"CVN001", "5000"},
             {"CVN025", "3000"}, {"CVN034", "2000"}, {"CVN032", "100000"}, {"CVN017", "4000"}, {"DVA027", "Aarmatt"}});
    in.group = QStringLiteral("GHS");
    in.formCode = QStringLiteral("GH");
    in.year = 2015;
    in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
    in.master = [this](const QString& column) { return master.value(column); };
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    in.municipality = QStringLiteral("Aarmatt");
  }
};

void Pair_BeMainReturn_Ours(benchmark::State& state) {
  Company company;
  for (auto _ : state) {
    core::ValueArrays gh = company.gh;
    benchmark::DoNotOptimize(canton::be::KalkHauptformularOn(gh, company.in));
  }
}
BENCHMARK(Pair_BeMainReturn_Ours);

double num(const QString& text) { return text.toDouble(); }
// Exactly 0 becomes an empty field. Other values are rounded down, also below zero: 12.7 gives
// "12" and -0.5 gives "-1".
QString text(double value) { return value == 0 ? QString() : QString::number(std::floor(value), 'f', 0); }

// The same work on a copy of plain arrays with QString::toDouble and QString::number: the sheet
// sums of the records, the two sums of page B, the two capped loss runs, the share, the 360-day
// conversion, the capital sums and the 26-item record.
void Pair_BeMainReturn_Baseline(benchmark::State& state) {
  Company company;
  for (auto _ : state) {
    core::ValueArrays gh = company.gh;
    auto item = [&company](const char* group, int n) { return num(company.in.item(QLatin1String(group), 0, n)); };
    auto sheets = [&item](int n) {
      double s = 0;
      for (const char* g : {"E00", "E01", "E02", "E03", "E04", "E05", "E06", "E07", "E08", "E09"}) s += std::round(item(g, n));
      return s;
    };
    // Both ends are included, and each field is rounded before it is added.
    auto range = [&gh](int page, int from, int to) {
      double s = 0;
      for (int i = from; i <= to; ++i) s += std::round(num(gh.VN(page, i)));
      return s;
    };
    // Adds seven fields in order and cuts the running sum at 0 after each, so a gain offsets
    // earlier losses but is never carried forward. From field 35, -50000, 20000 and -10000 run
    // through -50000 and -30000 to -40000.
    auto capped = [&gh](int from) {
      double running = 0;
      for (int i = from; i < from + 7; ++i) running = std::min(0.0, running + std::round(num(gh.VN(1, i))));
      return running;
    };
    // Pairs of target field and item number. Item 1 of E00 and E01 gives 50000 + 25000 = 75000 in
    // field 1. These fields and the next three must be written before the profit is summed.
    for (const auto& [field, n] : {std::pair{1, 1}, {3, 4}, {4, 6}}) gh.VN(1, field) = text(sheets(n));
    for (const auto& [field, n] : {std::pair{5, 1}, {6, 2}, {8, 3}}) {
      double s = 0;
      for (const char* g : {"EE0", "EE1", "EE2", "EE3"}) s += item(g, n);
      gh.VN(1, field) = text(s);
    }
    // Fields 0 to 8 less 9 to 11. With the unset fields empty, this is 269200 - 20000 = 249200.
    const double profit = range(1, 0, 8) - range(1, 9, 11);
    gh.VR(1, 0) = text(profit);
    gh.VN(1, 12) = text(capped(35));
    // The losses in field 12 are negative or empty, so adding them lowers the profit: 249200 -
    // 40000 = 209200.
    const double vr1 = profit + num(gh.VN(1, 12));
    gh.VR(1, 1) = text(vr1);
    // The share is a percentage: 62.5 % of 209200 is 130750.
    gh.VN(1, 13) = QString::number(item("E20", 27) * vr1 / 100);
    gh.VN(1, 14) = text(vr1 * 360 / num(gh.VD(1, 150)));
    gh.VN(1, 20) = text(capped(42));
    gh.VN(1, 15) = text(profit);
    gh.VR(1, 2) = text(range(1, 15, 19));
    // Uses the second loss run, fields 42 to 48, which is separate from the one in field 12.
    gh.VR(1, 3) = text(num(gh.VR(1, 2)) + num(gh.VN(1, 20)));
    gh.VN(1, 21) = gh.VR(1, 3);
    gh.VN(1, 24) = company.in.item(QStringLiteral("E30"), 0, 9);
    gh.VN(1, 23) = company.in.item(QStringLiteral("E30"), 0, 10);
    gh.VN(2, 30) = gh.VN(1, 0);
    gh.VN(2, 31) = text(range(2, 29, 30));
    // A percentage with three decimals: 100000 of 900000 gives "11.111". Field 0 is the divisor
    // and must not be 0.
    gh.VN(2, 39) = QString::number(num(gh.VN(2, 32)) * 100 / num(gh.VN(2, 0)), 'f', 3);
    // Field 31 has to be summed first. Here 180000 - 102000 leaves 78000, which field 7 then
    // carries into the total.
    gh.VR(2, 6) = text(num(gh.VN(2, 31)) - range(2, 32, 38));
    gh.VN(2, 2) = text(num(gh.VN(2, 25)) + num(gh.VN(2, 34)));
    gh.VN(2, 7) = gh.VR(2, 6);
    for (const auto& [field, n] : {std::pair{8, 2}, {9, 3}, {10, 5}}) gh.VN(2, field) = text(sheets(n));
    // Fields 2 and 7 to 10 have to be written by now, since the range covers them.
    const double total = range(2, 0, 12) + num(gh.VN(2, 28));
    // The total counts, but at least the sum of fields 0 and 1: here 1323000 against 905000. Field
    // 13 takes its 40 % from the result, so it comes after.
    gh.VN(2, 24) = text(std::max(num(gh.VN(2, 0)) + num(gh.VN(2, 1)), total));
    gh.VN(2, 13) = QString::number(item("E20", 28) * num(gh.VN(2, 24)) / 100);
    gh.VN(2, 16) = text(total);
    gh.VR(2, 3) = text(range(2, 16, 20));
    const QStringList items = {gh.VA(0, 19), gh.VA(0, 20), gh.VR(1, 1), gh.VR(1, 3), gh.VD(1, 1), gh.VD(1, 2), gh.VN(1, 13),
                               gh.VN(1, 14), gh.VN(1, 21), gh.VN(1, 22), gh.VN(1, 23), gh.VD(1, 0), gh.VN(2, 0),
                               gh.VN(2, 24), gh.VN(2, 13), gh.VR(2, 2), gh.VN(2, 24), gh.VR(2, 2), gh.VN(1, 24),
                               gh.VN(1, 23), QString(), gh.VN(1, 13), gh.VN(1, 14), gh.VN(1, 21), gh.VN(2, 13), gh.VN(2, 24)};
    benchmark::DoNotOptimize(record(items));
  }
}
BENCHMARK(Pair_BeMainReturn_Baseline);

}  // namespace
