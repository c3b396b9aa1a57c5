#include "bench/MunicipalityCanton.h"
#include "canton/common/frmBerechnung.h"
#include "canton/fr/FrFirmenBerechnung.h"
#include "core/HandOver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>

// The Fribourg company window: its computation on a filled window and its municipality list,
// each beside a plain baseline.
namespace {

using bench_gemeinden::kGemeinden;

// Fribourg with 500 municipalities in five districts, each with its multiplier of type 4 for
// 2014, another type and one of 2013.
const bench_gemeinden::CantonDb& fribourg() {
  static const bench_gemeinden::CantonDb made(QStringLiteral("7"), QStringLiteral("FR"), 3000,
                                              {{4, 14, "80"}, {8, 14, "5"}, {4, 13, "78"}}, QStringLiteral("100"));
  return made;
}

struct ReturnScope : bench_gemeinden::ReturnScope {
  ReturnScope() : bench_gemeinden::ReturnScope(fribourg(), QStringLiteral("FR"), 3250) {}
};

// The window loaded with its list, a company with profit, reductions, capital, church multiplier
// and gross receipts above the allowance typed in.
struct FilledWindow {
  canton::frmBerechnung w{nullptr, &berechnung};
  static inline const canton::fr::FrFirmenBerechnung berechnung;
  FilledWindow() {
    core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), QString());
    w.Form_Load();
    const std::pair<std::size_t, const char*> typed[] = {{0, "123456"}, {1, "123456"}, {2, "2345678"}, {3, "12.5"},
                                                         {4, "10"},     {6, "180000"}, {7, "10"}};
    for (const auto& [i, text] : typed) w.VN[i]->setText(QLatin1String(text));
    canton::fr::Bruttoeinnahmen(w, 8)->setText(QStringLiteral("2500000"));
    canton::fr::Bruttoeinnahmen(w, 9)->setText(QStringLiteral("1000000"));
  }
};

void Pair_FrFirmenKalk_Ours(benchmark::State& state) {
  const ReturnScope scope;
  FilledWindow filled;
  for (auto _ : state) {
    if (!filled.w.Kalk()) return state.SkipWithError("refused");
    benchmark::DoNotOptimize(filled.w.VR[10]->text());
  }
  if (filled.w.VR11->text() != QStringLiteral("1'700.00")) state.SkipWithError("minimum tax not computed");
}
BENCHMARK(Pair_FrFirmenKalk_Ours);

// The same work on plain doubles and texts: every box read without apostrophes and parsed, the
// rates, the taxes rounded as the window rounds them, every result and box written back as
// text into the same controls.
void Pair_FrFirmenKalk_Baseline(benchmark::State& state) {
  const ReturnScope scope;
  FilledWindow filled;
  canton::frmBerechnung& w = filled.w;
  QLineEdit* vn8 = canton::fr::Bruttoeinnahmen(w, 8);
  QLineEdit* vn9 = canton::fr::Bruttoeinnahmen(w, 9);
  auto read = [](const QLineEdit* box) { return QString(box->text()).remove(QLatin1Char('\'')).toDouble(); };
  auto cents = [](double x) { return std::floor(x * 100 + 0.5) / 100; };
  auto twenty = [](double x) { return std::floor(x * 20 + 0.5) / 20; };
  auto rate = [](double a) {
    if (a <= 0) return 0.0;
    if (a > 50000) return 0.085;
    return (std::min(25000.0, a) * 0.042 + std::max(0.0, a - 25000) * 0.128) / a;
  };
  for (auto _ : state) {
    std::array<double, 10> vn{};
    for (std::size_t i = 0; i < w.VN.size(); ++i) vn[i] = read(w.VN[i]);
    vn[8] = read(vn8);
    vn[9] = read(vn9);
    for (QLabel* result : w.VR) result->setText(QString(result->text()).remove(QLatin1Char('\'')));
    const double rateProfit = vn[6] == 0 ? vn[0] : vn[6];
    const double p = rate(rateProfit);
    const double g = w.CmboModel->item(w.Cmbo->currentIndex(), 1)->text().toDouble() / 100;
    const double k = vn[7] / 100;
    const double vr0 = cents((100 - std::min(vn[3], 100.0)) / 100 * vn[0] * p);
    const double vr1 = cents((100 - std::min(vn[4], 100.0)) / 100 * std::floor(vn[1] / 100) * 100 * 0.085);
    const double vr2 = cents(std::floor(vn[2] / 1000) * 1000 * 0.0016 * w.txt[0]->text().toDouble() / 360);
    const double vr4 = vr0 + vr2;
    const double vr5 = twenty(vr4), vr6 = twenty(vr4 * g), vr7 = twenty(vr4 * k);
    const double vr3 = vr5 + vr6 + vr7;
    const double vr11 = cents(std::max(0.0, vn[8] - 500000) * 0.0005 + std::max(0.0, vn[9] - 500000) * 0.0014);
    const double vr8 = std::max(vr3, vr11);
    const std::pair<std::size_t, double> results[] = {{0, vr0}, {1, vr1}, {2, vr2}, {3, vr3}, {4, vr4}, {5, vr5},
                                                      {6, vr6}, {7, vr7}, {8, vr8}, {9, vr1}, {10, vr8 + vr1}};
    for (const auto& [i, value] : results) w.VR[i]->setText(QString::number(value, 'f', 2));
    w.VR11->setText(QString::number(vr11, 'f', 2));
    for (std::size_t i = 0; i < w.VN.size(); ++i) w.VN[i]->setText(QString::number(vn[i], 'f', 0));
    vn8->setText(QString::number(vn[8], 'f', 0));
    vn9->setText(QString::number(vn[9], 'f', 0));
    w.Label1[9]->setText(QStringLiteral("Staatssteuer (%1%)").arg(100.0, 0, 'f', 1));
    w.Label1[10]->setText(QStringLiteral("Gemeindesteuer, %1 (%2%)").arg(w.Cmbo->currentText()).arg(g * 100, 0, 'f', 1));
    w.Label1[11]->setText(QStringLiteral("Kirchensteuer (%1%)").arg(k * 100, 0, 'f', 1));
    w.mstrSatzGewinn = QString::number(p * 100, 'f', 2);
    w.mstrSatzKapital = QString::number(1.6, 'f', 1);
    benchmark::DoNotOptimize(w.VR[10]->text());
  }
}
BENCHMARK(Pair_FrFirmenKalk_Baseline);

// The Fribourg window's loader: the municipalities with type 4 in one joined query, the combo
// filled, captioned and preselected.
void Pair_FrGemeindenLaden_Ours(benchmark::State& state) {
  const ReturnScope scope;
  canton::frmBerechnung w;
  const canton::fr::FrFirmenBerechnung berechnung;
  for (auto _ : state) {
    berechnung.GemeindenLaden(w);
    if (w.CmboModel->rowCount() != kGemeinden) return state.SkipWithError("municipalities missing");
  }
}
BENCHMARK(Pair_FrGemeindenLaden_Ours)->Unit(benchmark::kMillisecond);

// The same rows with one plain bound join, read into vectors.
void Pair_FrGemeindenLaden_Baseline(benchmark::State& state) {
  bench_gemeinden::plainMunicipalityRows(state, fribourg(), QStringLiteral("FR"), {4});
}
BENCHMARK(Pair_FrGemeindenLaden_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
