/*
 * Times the Bern sheet routines KalkE2On and KalkE5On against hand-written arithmetic over the
 * same value arrays. Grid supplies both sides with identical cells and cached records, and each
 * timed pass starts from a fresh copy of its pages, so the copying is paid on both sides. In the
 * baseline, later sums read fields that earlier steps have written, so its blocks depend on their
 * order. The E2 pass leaves the other sheets' items out, and the E5 pass adds them in.
 */
#include "canton/be/BeSheets.h"
#include "core/ValueStore.h"

#include <QHash>
#include <QStringList>

#include "bench/GeValueFill.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using bench::record;

// A filled allocation grid: every row of the five columns, the extra profit row and the amount
// to distribute; the records of the four other sheets of the series cached.
struct Grid {
  core::ValueArrays pages = core::ValueStore().mainForm;
  QHash<QString, QString> records;
  canton::SheetInputs in;

  Grid(const char* group, const char* code) {
    // Cells lie at 5 * row + column, so indices 0 to 109 are rows 0 to 21. Index 110 is the amount
    // to distribute, and 111 to 115 are added to the profit by column.
    for (int i = 0; i < 110; ++i) pages.VN(0, i) = QString::number(1000 + 37 * i);
    for (int i = 111; i <= 120; ++i) pages.VN(0, i) = QString::number(200 + i);
    pages.VN(0, 110) = QStringLiteral("100000");
    pages.VD(0, 3) = QStringLiteral("1");
    QStringList items;
    // Item n is 100 * n on each of the other sheets, so four sheets together add 400 * n: item 30
    // gives 12000.
    for (int n = 1; n <= 31; ++n) items << QString::number(100 * n);
    for (const char* other : {"E51", "E52", "E53", "E54", "E21", "E22", "E23", "E24"})
      records.insert(QLatin1String(other) + QStringLiteral(" A"), record(items));
    in.group = QLatin1String(group);
    in.formCode = QLatin1String(code);
    in.year = 2015;
    // The lambda holds this Grid's address, so a copied or moved Grid would still read the records
    // of the first one.
    in.item = [this](const QString& g, int page, int n) { return bench::recordItem(records, g, page, n); };
    in.master = [](const QString&) { return QString(); };
    in.address = [](int) { return QString(); };
  }
};

void Pair_BeSheets_Ours(benchmark::State& state) {
  Grid e2("E20", "E2");
  Grid e5("E50", "E5");
  for (auto _ : state) {
    core::ValueArrays first = e2.pages;
    canton::be::KalkE2On(first, e2.in, QStringLiteral("Beiblatt"));
    core::ValueArrays fifth = e5.pages;
    canton::be::KalkE5On(fifth, e5.in);
    benchmark::DoNotOptimize(first.VR(0, 60));
    benchmark::DoNotOptimize(fifth.VR(0, 60));
  }
}
BENCHMARK(Pair_BeSheets_Ours);

double num(const QString& text) { return text.toDouble(); }
// Zero becomes an empty string, which num reads back as 0, so empty fields can go on into later
// sums.
QString text(double value) { return value == 0 ? QString() : QString::number(std::floor(value), 'f', 0); }
QString pct(double part, double whole) { return whole == 0 ? QString() : QString::number(part * 100 / whole, 'f', 3); }

// The same sums, shares, remainders and distributions on copies of plain arrays, with
// QString::toDouble and QString::number; the other sheets' items added on the fifteenth sheet.
void grid(core::ValueArrays& g, const Grid& from, bool others) {
  auto col = [&g](int c, int r0, int r1) {
    double s = 0;
    for (int r = r0; r <= r1; ++r) s += std::round(num(g.VN(0, 5 * r + c)));
    return s;
  };
  auto row = [&g](int r) {
    double s = 0;
    for (int c = 0; c < 5; ++c) s += std::round(num(g.VN(0, 5 * r + c)));
    return s;
  };
  auto other = [&from, others](int n) {
    double s = 0;
    if (!others) return s;
    for (const char* group : {"E51", "E52", "E53", "E54"}) s += std::round(num(from.in.item(QLatin1String(group), 0, n)));
    return s;
  };
  // Column 0 takes what the rounded shares of columns 1 to 4 leave of 100, so the printed shares
  // add up: two shares of 33.333 and two of 0.000 leave it 33.334. A whole of zero empties all
  // five fields.
  auto shares = [&g](int target, const double* parts, double whole) {
    double rest = 100;
    for (int c = 1; c <= 4; ++c) {
      g.VR(0, target + c) = pct(parts[c], whole);
      rest -= num(g.VR(0, target + c));
    }
    g.VR(0, target) = whole == 0 ? QString() : QString::number(rest, 'f', 3);
  };
  double profit[5];
  double total = 0;
  for (int c = 0; c < 5; ++c) {
    // With Grid's values, column 0 sums to 8775 over rows 0 to 5, and 311 from index 111 makes
    // 9086.
    profit[c] = col(c, 0, 5) + std::round(num(g.VN(0, 111 + c)));
    g.VR(0, c) = text(profit[c]);
  }
  for (int r = 0; r <= 5; ++r) {
    const double s = row(r) + other(r + 3);
    g.VR(0, 10 + r) = text(s);
    total += s;
  }
  g.VR(0, 16) = text(total);
  shares(5, profit, total);
  double capital[5];
  double rows = 0;
  for (int c = 0; c < 5; ++c) {
    capital[c] = profit[c] + col(c, 6, 10);
    g.VR(0, 22 + c) = text(capital[c]);
    // This fills row 11, which the column sums over rows 11 to 14 read below, so it has to come
    // before them.
    g.VN(0, 55 + c) = g.VR(0, 22 + c);
    // Here c counts rows, not columns: rows 6 to 10 with items 9 to 13.
    const double s = row(6 + c) + other(9 + c);
    g.VR(0, 32 + c) = text(s);
    rows += s;
  }
  shares(27, capital, total + rows);
  double lower[5];
  for (int c = 0; c < 5; ++c) {
    lower[c] = col(c, 11, 14);
    // Row 15 must be written before row(15) is taken as the whole for the shares.
    g.VN(0, 75 + c) = text(lower[c]);
  }
  shares(39, lower, row(15) + other(18));
  double last[5];
  for (int c = 0; c < 5; ++c) last[c] = num(g.VN(0, 80 + c));
  shares(49, last, row(16) + other(19));
  const double amount = num(g.VN(0, 110));
  double spread = other(30);
  for (int c = 0; c < 5; ++c) {
    const double part = std::round(num(g.VR(0, 27 + c)) * amount / 100);
    g.VR(0, 60 + c) = text(part);
    // Column 0 is left out of the spread because it is overwritten with the remainder after the
    // loop, which absorbs the rounding differences.
    if (c > 0) spread += part;
  }
  g.VR(0, 60) = text(amount - spread);
  for (int c = 0; c < 5; ++c) {
    g.VR(0, 65 + c) = text(row(17 + c) + other(19 + c + 1));
    g.VR(0, 55 + c) = text(num(g.VN(0, 85 + c)) - num(g.VR(0, 60 + c)) - col(c, 18, 21));
  }
}

void Pair_BeSheets_Baseline(benchmark::State& state) {
  Grid e2("E20", "E2");
  Grid e5("E50", "E5");
  for (auto _ : state) {
    core::ValueArrays first = e2.pages;
    grid(first, e2, false);
    core::ValueArrays fifth = e5.pages;
    grid(fifth, e5, true);
    benchmark::DoNotOptimize(first.VR(0, 60));
    benchmark::DoNotOptimize(fifth.VR(0, 60));
  }
}
BENCHMARK(Pair_BeSheets_Baseline);

}  // namespace
