#include "canton/fl/FlFormDF.h"
#include "canton/fl/FlFormHB.h"
#include "canton/fl/FlFormHD.h"
#include "canton/fl/FlFormHH.h"
#include "canton/fl/FlFormHI.h"
#include "canton/fl/FlMainReturn.h"
#include "core/ValueStore.h"
#include "bench/FlAnnexPlain.h"

#include <QHash>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

// The annex routines of the Liechtenstein build (DF, HB, HD, HH, HI) on filled pages, beside
// the same reads, sums and writes done with QString::toDouble and QString::number on plain
// vectors. A further routine joins the pair with a fill, a step in Pair_FlAnnexForms_Ours and
// its plain counterpart in Pair_FlAnnexForms_Baseline.
namespace {

const QString kTick = QStringLiteral("ü");
const QString kMainB0 = QStringLiteral("125000");
const QString kMainB11 = QStringLiteral("3000");
const QString kMunicipality = QStringLiteral("Vaduz");

// The hand-over records the two forms read, each split once.
QHash<QString, QStringList> handOverRecords() {
  QHash<QString, QStringList> records;
  auto fill = [&](const char* key, int count, int value) {
    QStringList items;
    for (int n = 1; n <= count; ++n) items << QString::number(value + n);
    records.insert(QLatin1String(key), items);
  };
  fill("HCH A", 150, 1000);
  fill("HCS A", 150, 1200);
  fill("HAH A", 157, 300);
  fill("HAS A", 157, 350);
  fill("HBL A", 11, 40);
  fill("HDL A", 4, 70);
  fill("HEL A", 1, 80);
  fill("HFL A", 3, 90);
  fill("HGL A", 1, 300);
  fill("H00 A", 1, 500);
  fill("I00 A", 1, 600);
  fill("H00 B", 11, 700);
  fill("I00 B", 11, 800);
  fill("DFL B", 21, 900);
  return records;
}

canton::fl::FlCalcInputs inputsOf(const QHash<QString, QStringList>& records) {
  canton::fl::FlCalcInputs in;
  in.item = [&records](const QString& group, int page, int n) {
    const QStringList& items = records[group + QLatin1Char(' ') + QLatin1Char(char('A' + page))];
    return n - 1 < items.size() ? items.at(n - 1) : QString();
  };
  return in;
}

// The tax allocation, simplified and full collective-investment forms, filled through
// set(page, kind, index, text) alike on both sides of the pair.
template <class Set>
void fillFundForms(Set hd, Set hh, Set hi) {
  for (int i = 0; i <= 77; ++i) hd(0, 'N', i, QString::number(50 + 3 * i));
  for (int i = 0; i <= 63; ++i) hd(1, 'N', i, QString::number(400 + 7 * i));
  hd(0, 'A', 11, kTick);
  for (const int i : {11, 12}) hd(0, 'D', i, QStringLiteral("1"));
  hd(1, 'D', 11, QStringLiteral("1"));
  const char* municipalities[] = {"Vaduz", "Schaan", "Zürich", "Eschen", "balzers "};
  for (int i = 0; i <= 4; ++i) hd(1, 'A', 2 + i, QString::fromUtf8(municipalities[i]));
  for (int i = 7; i <= 9; ++i) hd(1, 'A', i, kTick);

  const char* categories[] = {"Beteiligungspapiere < 20%",     "Beteiligungspapiere 20% - 50%",
                              "Beteiligungspapiere 50% - 80%", "Beteiligungspapiere > 80%",
                              "Immobilien > 80%",              "Obligationen"};
  for (int f = 0; f < 6; ++f) {
    hh(0, 'A', 3 * f, QStringLiteral("Fonds %1").arg(f + 1));
    hh(0, 'A', 3 * f + 2, QLatin1String(categories[f]));
  }
  for (int i = 0; i <= 65; ++i) hh(0, 'N', i, QString::number(1000 + 25 * i));
  for (int i = 0; i <= 35; ++i) hh(1, 'N', i, QString::number(900 + 11 * i));
  hh(1, 'A', 5, kTick);
  hh(1, 'A', 10, kTick);
  hh(1, 'A', 29, kTick);

  for (int j = 0; j < 3; ++j) hi(0, 'A', 2 * j, QStringLiteral("Fonds %1").arg(j + 1));
  for (int i = 0; i <= 134; ++i) hi(0, 'N', i, QString::number(2000 + 13 * i));
  for (int i = 0; i <= 35; ++i) hi(1, 'N', i, QString::number(1500 + 9 * i));
  hi(1, 'A', 4, kTick);
  hi(1, 'A', 8, kTick);
}

struct Filled {
  core::ValueArrays df = core::ValueStore().pages;
  core::ValueArrays hb = core::ValueStore().pages;
  core::ValueArrays hd = core::ValueStore().pages;
  core::ValueArrays hh = core::ValueStore().pages;
  core::ValueArrays hi = core::ValueStore().pages;
  core::ValueArrays mainForm = core::ValueStore().pages;
  Filled() {
    for (int i = 0; i <= 77; ++i) df.VN(0, i) = QString::number(100 + i);
    for (int i = 0; i <= 50; ++i) df.VN(1, i) = QString::number(200 + i);
    for (int i = 0; i <= 6; ++i) df.VD(0, i) = QStringLiteral("1");
    for (int i = 0; i <= 23; ++i) df.VD(1, i) = QStringLiteral("1");
    for (int i = 0; i <= 84; ++i) hb.VN(0, i) = QString::number(1000 + 10 * i);
    for (int i = 0; i <= 3; ++i) hb.VD(0, i) = QStringLiteral("1");
    using Set = std::function<void(int, char, int, const QString&)>;
    auto into = [](core::ValueArrays& arrays) -> Set {
      return [&arrays](int page, char kind, int index, const QString& text) {
        core::ValueArray& values = kind == 'A' ? arrays.VA : kind == 'N' ? arrays.VN : arrays.VD;
        values(page, index) = text;
      };
    };
    fillFundForms(into(hd), into(hh), into(hi));
    mainForm.VR(1, 0) = kMainB0;
    mainForm.VN(1, 11) = kMainB11;
  }
};

void Pair_FlAnnexForms_Ours(benchmark::State& state) {
  const QHash<QString, QStringList> records = handOverRecords();
  const canton::fl::FlCalcInputs in = inputsOf(records);
  canton::fl::FlHdInputs hdIn;
  hdIn.item = in.item;
  hdIn.municipality = kMunicipality;
  Filled pages;
  for (auto _ : state) {
    canton::fl::KalkFormDFOn(pages.df, in);
    canton::fl::KalkFormHBOn(pages.hb, in);
    canton::fl::KalkFormHDOn(pages.hd, pages.mainForm, hdIn);
    canton::fl::KalkFormHHOn(pages.hh);
    canton::fl::KalkFormHIOn(pages.hi);
    benchmark::DoNotOptimize(pages.df.VR(1, 0));
    benchmark::DoNotOptimize(pages.hb.VR(0, 23));
    benchmark::DoNotOptimize(pages.hd.VR(1, 45));
    benchmark::DoNotOptimize(pages.hh.VR(1, 92));
    benchmark::DoNotOptimize(pages.hi.VR(1, 64));
  }
}
BENCHMARK(Pair_FlAnnexForms_Ours);

// Plain vectors of the pages' values, read with toDouble and written with QString::number.
struct Plain {
  std::vector<QString> aa = std::vector<QString>(119), an = std::vector<QString>(78), ar = std::vector<QString>(2);
  std::vector<QString> bn = std::vector<QString>(51), br = std::vector<QString>(2);
  std::vector<QString> ha = std::vector<QString>(15), hn = std::vector<QString>(85), hr = std::vector<QString>(25);
};

double whole(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }
QString text(double v) { return v == 0 ? QString() : QString::number(v, 'f', 0); }
QString negative(const QString& s) { const double v = std::fabs(s.toDouble()); return v == 0 ? QString() : QString::number(-v); }
double sum(const std::vector<QString>& row, int from, int to) {
  double total = 0;
  for (int i = from; i <= to; ++i) total += whole(row[std::size_t(i)].toDouble());
  return total;
}

void plainDF(Plain& p, const QHash<QString, QStringList>& records) {
  auto item = [&records](const char* key, int n) { return records[QLatin1String(key)].value(n - 1); };
  static const bool kKept[37] = {1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0};
  for (int i = 0; i <= 36; ++i)
    if (!kKept[i]) p.an[std::size_t(i)] = negative(p.an[std::size_t(i)]);
  auto valued = [&](const char* com, const char* tax, int n, int amount, int correction) {
    p.an[std::size_t(amount)] = item(com, n);
    p.an[std::size_t(correction)] = text(whole(item(tax, n).toDouble()) - whole(p.an[std::size_t(amount)].toDouble()));
  };
  p.aa[74].clear();
  valued("HCH A", "HCS A", 147, 24, 61);
  if (!p.an[61].isEmpty()) p.aa[74] = kTick;
  p.an[25] = item("HCH A", 148);
  p.aa[80].clear();
  valued("HCH A", "HCS A", 149, 26, 63);
  if (!p.an[63].isEmpty() && p.aa[81].isEmpty() && p.aa[82].isEmpty()) p.aa[80] = kTick;
  p.aa[113].clear();
  valued("HCH A", "HCS A", 150, 74, 75);
  if (!p.an[74].isEmpty() && p.aa[114].isEmpty() && p.aa[115].isEmpty()) p.aa[113] = kTick;
  valued("HAH A", "HAS A", 155, 29, 66);
  valued("HAH A", "HAS A", 156, 31, 68);
  const double funds = whole(item("H00 B", 8).toDouble()) + whole(item("I00 B", 8).toDouble());
  p.an[76] = text(funds);
  p.an[77] = text(whole(item("H00 B", 9).toDouble()) + whole(item("I00 B", 9).toDouble()) - funds);
  if (!p.an[77].isEmpty() && p.aa[116].isEmpty() && p.aa[117].isEmpty() && p.aa[118].isEmpty()) p.aa[116] = kTick;
  p.ar[0] = text(sum(p.an, 0, 36) + whole(p.an[74].toDouble()) + whole(p.an[76].toDouble()));
  p.ar[1] = text(sum(p.an, 37, 73) + whole(p.an[75].toDouble()) + whole(p.an[77].toDouble()));
  static const struct { int target; const char* key; int n; } kCopies[] = {
      {0, "HAH A", 157}, {1, "HBL A", 1}, {2, "HCH A", 1},  {27, "HBL A", 2}, {28, "HBL A", 3}, {29, "HBL A", 4},
      {33, "HEL A", 1},  {34, "HFL A", 1}, {45, "HFL A", 2}, {46, "HFL A", 3}, {35, "HDL A", 1}, {47, "HDL A", 4},
      {37, "HBL A", 5},  {38, "HBL A", 6}, {39, "HBL A", 7}, {40, "HBL A", 8}, {41, "HBL A", 9}, {42, "HBL A", 10},
      {48, "HBL A", 11}, {49, "H00 B", 1}, {50, "I00 B", 1}};
  for (const auto& c : kCopies) p.bn[std::size_t(c.target)] = item(c.key, c.n);
  p.bn[43] = text(whole(item("H00 A", 1).toDouble()) + whole(item("I00 A", 1).toDouble()));
  p.bn[31] = text(-whole(item("HGL A", 1).toDouble()));
  for (int i : {4, 7, 11, 26, 27, 28, 36, 38}) p.bn[std::size_t(i)] = negative(p.bn[std::size_t(i)]);
  p.br[0] = text(sum(p.bn, 0, 13) + whole(p.bn[43].toDouble()) + whole(p.bn[44].toDouble()));
  p.br[1] = text(sum(p.bn, 14, 24));
}

void plainHB(Plain& p, const QHash<QString, QStringList>& records) {
  auto item = [&records](const char* key, int n) { return records[QLatin1String(key)].value(n - 1); };
  auto v = [&p](int i) { return p.hn[std::size_t(i)].toDouble(); };
  auto quarterly = [&](int f) {
    return text(whole(v(f) + 3.5 * (v(f + 1) - v(f)) / 4 + 2.5 * (v(f + 2) - v(f + 1)) / 4 +
                      1.5 * (v(f + 3) - v(f + 2)) / 4 + 0.5 * (v(f + 4) - v(f + 3)) / 4));
  };
  p.hn[52] = item("HCS A", 2);
  p.hn[56] = item("HCS A", 1);
  for (int i = 0; i <= 7; ++i) p.hn[std::size_t(i)] = negative(p.hn[std::size_t(i)]);
  p.hr[13] = item("H00 B", 1);
  p.hr[14] = item("I00 B", 1);
  for (int j = 0; j <= 2; ++j)
    p.hr[std::size_t(j)] = text(whole((3.5 * v(4 * j) + 2.5 * v(4 * j + 1) + 1.5 * v(4 * j + 2) + 0.5 * v(4 * j + 3)) / 4));
  p.hn[81] = text(whole(item("DFL B", 18).toDouble()) + whole(v(51)));
  for (int i = 67; i <= 71; ++i) p.hn[std::size_t(i)] = negative(p.hn[std::size_t(i)]);
  p.ha[4] = kTick;
  for (int k = 0; k <= 2; ++k) p.hr[std::size_t(3 + k)] = quarterly(12 + 5 * k);
  p.hr[10] = quarterly(47);
  p.hr[11] = quarterly(52);
  for (int i = 0; i <= 4; ++i) p.hn[std::size_t(57 + i)] = text(whole(v(12 + i)) + whole(v(17 + i)) + whole(v(22 + i)));
  const double r12 = p.hr[3].toDouble() + p.hr[4].toDouble() + p.hr[5].toDouble();
  p.hr[12] = text(r12);
  p.hr[16] = p.hr[12];
  p.ha[14] = kTick;
  p.hr[17] = quarterly(77);
  p.hr[18] = text(-r12);
  const double r19 = std::max(0.0, p.hr[17].toDouble() - r12);
  p.hr[19] = text(r19);
  p.hr[20] = text(whole(r19 * 6 / 100));
  for (int k = 0; k <= 2; ++k) p.hr[std::size_t(6 + k)] = quarterly(27 + 5 * k);
  const double r24 = p.hr[6].toDouble() + p.hr[7].toDouble() + p.hr[8].toDouble();
  p.hr[24] = text(r24);
  const double r21 = whole(v(82)) + whole(v(83)) + whole(v(84));
  p.hr[21] = text(r21);
  const double r22 = whole(r24 * 4 / 100);
  p.hr[22] = text(r22);
  p.hr[23] = text(std::max(0.0, r22 - r21));
}

void Pair_FlAnnexForms_Baseline(benchmark::State& state) {
  const QHash<QString, QStringList> records = handOverRecords();
  Plain p;
  for (int i = 0; i <= 77; ++i) p.an[std::size_t(i)] = QString::number(100 + i);
  for (int i = 0; i <= 50; ++i) p.bn[std::size_t(i)] = QString::number(200 + i);
  for (int i = 0; i <= 84; ++i) p.hn[std::size_t(i)] = QString::number(1000 + 10 * i);
  bench_fl::PlainForm hd, hh, hi;
  using Set = std::function<void(int, char, int, const QString&)>;
  auto into = [](bench_fl::PlainForm& form) -> Set {
    return [&form](int page, char kind, int index, const QString& text) {
      bench_fl::PlainPage& pg = page == 0 ? form.a : form.b;
      std::vector<QString>& values = kind == 'A' ? pg.a : kind == 'N' ? pg.n : pg.d;
      values[std::size_t(index)] = text;
    };
  };
  fillFundForms(into(hd), into(hh), into(hi));
  for (auto _ : state) {
    plainDF(p, records);
    plainHB(p, records);
    bench_fl::plainHD(hd, records, kMainB0, kMainB11, kMunicipality);
    bench_fl::plainHH(hh);
    bench_fl::plainHI(hi);
    benchmark::DoNotOptimize(p.br[0]);
    benchmark::DoNotOptimize(p.hr[23]);
    benchmark::DoNotOptimize(hd.b.r[45]);
    benchmark::DoNotOptimize(hh.b.r[92]);
    benchmark::DoNotOptimize(hi.b.r[64]);
  }
}
BENCHMARK(Pair_FlAnnexForms_Baseline);

}  // namespace
