#include "bench/FlAnnexPlain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace bench_fl {
namespace {

const QString kTick = QStringLiteral("ü");

double whole(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }
double w(const QString& s) { return whole(s.toDouble()); }
QString text(double v) { return v == 0 ? QString() : QString::number(v, 'g', 15); }
void negative(QString& s) {
  const double v = std::fabs(s.toDouble());
  s = v == 0 ? QString() : QString::number(-v, 'g', 15);
}
double total(std::initializer_list<const QString*> terms) {
  double sum = 0;
  for (const QString* t : terms) sum += w(*t);
  return sum;
}
double range(const std::vector<QString>& v, int first, int last, int step = 1) {
  double sum = 0;
  for (int i = first; i <= last; i += step) sum += w(v[std::size_t(i)]);
  return sum;
}
std::optional<double> percentage(double part, double whole_, int decimals) {
  if (whole_ == 0) return std::nullopt;
  const double scale = std::pow(10.0, decimals);
  return std::round(part * 100 / whole_ * scale) / scale;
}
QString percentageText(double part, double whole_, int decimals) {
  const auto p = percentage(part, whole_, decimals);
  return p ? text(*p) : QString();
}
QString percentOf(double amount, double rate) { return text(whole(amount * rate / 100)); }
bool blank(const QString& s) { return s.trimmed().isEmpty(); }

QString quarterly(const QString& b0, const QString& b1, const QString& b2, const QString& b3, const QString& b4) {
  const double v0 = b0.toDouble(), v1 = b1.toDouble(), v2 = b2.toDouble(), v3 = b3.toDouble(), v4 = b4.toDouble();
  return text(whole(v0 + 3.5 * (v1 - v0) / 4 + 2.5 * (v2 - v1) / 4 + 1.5 * (v3 - v2) / 4 + 0.5 * (v4 - v3) / 4));
}

enum class Mode { Yearly, HalfYearly, Quarterly };
QString average(Mode m, const QString& s, const QString& q1, const QString& q2, const QString& q3, const QString& e) {
  double change = 0;
  switch (m) {
    case Mode::Yearly: return text((w(s) + w(e)) / 2);
    case Mode::HalfYearly: change = (w(q2) - w(s)) * 3 / 4 + (w(e) - w(q2)) / 4; break;
    case Mode::Quarterly:
      change = (w(q1) - w(s)) * 3.5 / 4 + (w(q2) - w(q1)) * 2.5 / 4 + (w(q3) - w(q2)) * 1.5 / 4 + (w(e) - w(q3)) * 0.5 / 4;
      break;
  }
  return text(w(s) + whole(change));
}

QString municipalityNumber(const QString& name) {
  static const QHash<QString, QString> numbers = [] {
    QHash<QString, QString> h;
    int n = 0;
    for (const char* g : {"VADUZ", "TRIESEN", "BALZERS", "TRIESENBERG", "SCHAAN", "PLANKEN", "ESCHEN", "MAUREN", "GAMPRIN",
                          "RUGGELL", "SCHELLENBERG"})
      h.insert(QLatin1String(g), QString::number(++n));
    return h;
  }();
  return numbers.value(name.trimmed().toUpper());
}

void hdPageA(PlainForm& f, const Records& records) {
  auto item = [&records](const char* key, int n) { return records[QLatin1String(key)].value(n - 1); };
  PlainPage& A = f.a;
  PlainPage& B = f.b;
  if (!A.a[15].isEmpty()) {
    for (int i = 25; i <= 37; ++i) A.n[std::size_t(i)].clear();
    for (int i = 11; i <= 14; ++i) A.a[std::size_t(i)].clear();
  } else {
    for (int i = 38; i <= 40; ++i) A.n[std::size_t(i)].clear();
    for (int k = 0; k <= 3; ++k) A.a[std::size_t(11 + k)] = B.a[std::size_t(7 + k)];
    for (int j = 0; j <= 4; ++j) A.n[std::size_t(25 + 2 * j)] = B.r[std::size_t(j)];
  }
  for (int j = 0; j <= 4; ++j) A.r[std::size_t(5 + j)] = text(total({&A.n[std::size_t(25 + 2 * j)], &A.n[std::size_t(26 + 2 * j)]}));
  A.r[31] = text(total({&A.r[5], &A.r[6], &A.r[7]}));
  A.r[32] = text(total({&A.n[25], &A.n[27], &A.n[29]}));
  A.r[33] = text(total({&A.n[26], &A.n[28], &A.n[30]}));
  const struct {
    const QString* part;
    int whole;
    int result;
  } keys[] = {{&A.r[33], 31, 35}, {&A.n[32], 8, 37}, {&A.n[34], 9, 39}};
  for (const auto& key : keys) {
    A.r[std::size_t(key.result)] = percentageText(w(*key.part), w(A.r[std::size_t(key.whole)]), 3);
    A.r[std::size_t(key.result - 1)] =
        w(A.r[std::size_t(key.whole)]) > 0 ? text(100 - A.r[std::size_t(key.result)].toDouble()) : QString();
  }
  int key = -1;
  for (int k = 0; k < 3 && key < 0; ++k)
    if (A.a[std::size_t(11 + k)] == kTick) key = k;
  if (key >= 0) {
    if (!blank(A.n[35]))
      A.n[37] = text((100 - A.n[35].toDouble()) * A.r[std::size_t(35 + 2 * key)].toDouble() / 100);
    else
      A.n[37] = text(100 - (100 - A.n[36].toDouble()) * A.r[std::size_t(34 + 2 * key)].toDouble() / 100);
  }
  A.r[40] = text(range(A.n, 38, 40));
  for (int i = 0; i <= 4; ++i) {
    A.n[std::size_t(53 + i)] = item("H00 B", 2 + i);
    A.n[std::size_t(58 + i)] = item("I00 B", 2 + i);
  }
  A.r[44] = item("H00 B", 7);
  A.r[45] = item("I00 B", 7);
  A.n[47] = text(-w(item("DFL B", 2)));
  for (int i = 43; i <= 47; ++i) negative(A.n[std::size_t(i)]);
  for (int i = 73; i <= 77; ++i) negative(A.n[std::size_t(i)]);
  const auto share = percentage(total({&A.n[52], &A.n[57], &A.n[62]}), w(item("DFL B", 1)) - w(A.n[72]), 9);
  A.n[67] = share ? percentOf(A.n[47].toDouble(), *share) : QString();
  auto interpolate = [&A](int first) {
    const double d = w(A.n[std::size_t(first + 4)]) - w(A.n[std::size_t(first)]);
    for (int q = 1; q <= 3; ++q) A.n[std::size_t(first + q)] = text(w(A.n[std::size_t(first)]) + whole(d * 0.25 * q));
  };
  interpolate(63);
  if (A.d[11] == QLatin1String("1")) {
    interpolate(43);
    interpolate(68);
  }
  if (A.d[12] == QLatin1String("1")) {
    interpolate(48);
    interpolate(73);
  }
  for (const auto& [target, first] : {std::pair{42, 43}, {43, 48}, {46, 63}, {47, 68}, {48, 73}}) {
    const auto v = [&A, first = first](int k) { return A.n[std::size_t(first + k)]; };
    A.r[std::size_t(target)] = quarterly(v(0), v(1), v(2), v(3), v(4));
  }
  for (int k = 0; k <= 4; ++k) A.r[std::size_t(51 + k)] = text(range(A.n, 48 + k, 73 + k, 5));
  A.r[49] = text(range(A.r, 43, 48));
  const double base = total({&A.r[43], &A.r[44], &A.r[45], &A.r[47]});
  const double four = whole((w(A.r[49]) - whole(base * 6 / 100)) * 4 / 100);
  A.r[50] = QString::number(std::max(0.0, four), 'g', 15);
}

void hdPageB(PlainForm& f, const Records& records, const QString& mainB0, const QString& mainB11,
             const QString& municipality) {
  auto item = [&records](const char* key, int n) { return records[QLatin1String(key)].value(n - 1); };
  PlainPage& A = f.a;
  PlainPage& B = f.b;
  B.n[49] = mainB0;
  B.n[50] = mainB11;
  B.n[63] = A.n[37];
  B.n[57] = A.r[40];
  B.n[58] = text(w(item("H00 B", 11)) + w(item("I00 B", 11)));
  B.n[52] = text(-w(B.n[58]));
  B.n[51] = text(-w(A.r[40]));
  B.n[59] = text(-w(B.n[53]));
  B.n[55] = text(range(B.n, 49, 54));
  B.n[61] = A.a[15] == kTick ? QString() : percentOf(w(B.n[55]), B.n[63].toDouble());
  B.n[56] = text(-w(B.n[61]));
  B.n[60] = text(-w(B.n[54]));
  if (B.d[11].toDouble() != 0) B.n[62] = text(-w(A.r[50]));
  B.r[45] = text(range(B.n, 57, 62));
  B.a[2] = municipality;
  auto clear = [&B](int first, int last) {
    for (int i = first; i <= last; ++i) B.n[std::size_t(i)].clear();
  };
  if (blank(B.a[7])) {
    clear(0, 14);
    clear(25, 30);
  }
  if (blank(B.a[8])) {
    clear(15, 19);
    B.n[32].clear();
  }
  if (blank(B.a[9])) {
    clear(20, 24);
    B.n[34].clear();
  }
  for (int i = 0; i <= 4; ++i) B.r[std::size_t(i)] = text(range(B.n, 5 * i, 5 * i + 4));
  B.r[10] = text(range(B.r, 0, 2));
  for (int i = 0; i <= 4; ++i) {
    B.r[std::size_t(11 + i)] = text(range(B.n, i, 10 + i, 5));
    B.r[std::size_t(16 + i)] = percentageText(w(B.r[std::size_t(11 + i)]), w(B.r[10]), 3);
    B.r[std::size_t(21 + i)] = percentageText(w(B.n[std::size_t(15 + i)]), w(B.r[3]), 3);
    B.r[std::size_t(26 + i)] = percentageText(w(B.n[std::size_t(20 + i)]), w(B.r[4]), 3);
  }
  for (const int first : {16, 21, 26}) {
    for (int i = 0; i <= 4; ++i) {
      if (blank(B.r[std::size_t(first + i)])) continue;
      double others = 0;
      for (int k = 0; k <= 4; ++k)
        if (k != i) others += B.r[std::size_t(first + k)].toDouble();
      B.r[std::size_t(first + i)] = text(100 - others);
      break;
    }
  }
  for (const int i : {41, 43, 45}) negative(B.n[std::size_t(i)]);
  if (!blank(B.n[48])) B.n[45] = B.n[48];
  if (!blank(B.n[45])) B.n[43] = text(total({&B.n[45], &B.n[46]}));
  if (!blank(B.n[43])) B.n[41] = text(total({&B.n[43], &B.n[44]}));
  B.r[44] = B.n[48];
  for (int i = 0; i <= 2; ++i) {
    const QString g = B.n[std::size_t(42 + 2 * i)];
    const QString h = B.n[std::size_t(41 + 2 * i)];
    if (g.toDouble() <= 0) B.r[std::size_t(41 + i)] = g;
    else if (B.n[41].toDouble() <= 0) B.r[std::size_t(41 + i)] = text(std::min(w(g), std::fabs(h.toDouble())));
    else B.r[std::size_t(41 + i)].clear();
  }
  A.d[5] = QStringLiteral("0");
  for (int i = 0; i <= 4; ++i) {
    A.d[std::size_t(6 + i)] = municipalityNumber(B.a[std::size_t(2 + i)]);
    if (A.d[std::size_t(6 + i)].isEmpty()) B.a[std::size_t(2 + i)].clear();
  }
}

// A fund category: whether it counts, its rate and its group (0 none, 1 other, 2 real estate).
struct Category {
  bool counted = false;
  double rate = 0;
  int group = 1;
};

Category categoryOf(const QString& text) {
  static const struct {
    const char* text;
    double rate;
    int group;
  } table[] = {{"Beteiligungspapiere < 20%", 0, 0},
               {"Beteiligungspapiere 20% - 50%", 35, 1},
               {"Beteiligungspapiere 50% - 80%", 65, 1},
               {"Beteiligungspapiere > 80%", 90, 1},
               {"Immobilien > 80%", 100, 2}};
  for (const auto& row : table)
    if (text == QLatin1String(row.text)) return {true, row.rate, row.group};
  return {};
}

QString counted(double amount, const Category& c) { return c.counted ? percentOf(amount, c.rate) : QString(); }

}  // namespace

void plainHD(PlainForm& f, const Records& records, const QString& mainB0, const QString& mainB11,
             const QString& municipality) {
  hdPageA(f, records);
  hdPageB(f, records, mainB0, mainB11, municipality);
}

void plainHH(PlainForm& f) {
  PlainPage& A = f.a;
  PlainPage& B = f.b;
  std::array<Category, 6> cat;
  for (int k = 0; k < 6; ++k) cat[std::size_t(k)] = categoryOf(A.a[std::size_t(3 * k + 2)]);
  std::array<double, 6> other{}, real{};
  auto totalsOf = [&](int k) -> double* {
    const int g = cat[std::size_t(k)].group;
    return g == 2 ? real.data() : g == 1 ? other.data() : nullptr;
  };
  for (int k = 0; k < 6; ++k) {
    const std::size_t n = std::size_t(11 * k);
    const std::size_t r = std::size_t(3 * k);
    negative(A.n[n + 2]);
    A.r[r] = text(total({&A.n[n], &A.n[n + 1], &A.n[n + 2]}));
    A.r[r + 1] = text(total({&A.n[n + 3], &A.n[n + 4]}));
    A.r[r + 2] = text(total({&A.r[r], &A.r[r + 1]}));
  }
  for (int i = 0; i <= 6; ++i) A.r[std::size_t(21 + i)] = text(range(A.n, i, i + 55, 11));
  for (int i = 0; i <= 2; ++i) A.r[std::size_t(18 + i)] = text(range(A.r, i, i + 15, 3));
  for (int k = 0; k < 6; ++k) {
    const std::size_t n = std::size_t(11 * k);
    const std::size_t r = std::size_t(8 * k + 28);
    const Category& c = cat[std::size_t(k)];
    A.a[std::size_t(3 * k + 1)] = A.a[std::size_t(3 * k)];
    B.a[std::size_t(6 * k)] = A.a[std::size_t(3 * k)];
    B.a[std::size_t(6 * k + 1)] = A.a[std::size_t(3 * k)];
    B.a[std::size_t(6 * k + 2)] = A.a[std::size_t(3 * k + 2)];
    A.r[r] = A.n[n + 1];
    A.r[r + 1] = text(-w(A.n[n + 5]));
    A.r[r + 3] = text(w(A.n[n + 2]) - w(A.n[n + 6]));
    A.r[r + 2] = text(w(A.n[n + 8]) - total({&A.n[n + 7], &A.r[r], &A.r[r + 1], &A.r[r + 3]}));
    A.n[n + 9] = counted(A.n[n + 7].toDouble(), c);
    A.n[n + 10] = counted(A.n[n + 8].toDouble(), c);
    for (std::size_t j = 0; j <= 3; ++j) A.r[r + 4 + j] = counted(A.r[r + j].toDouble(), c);
    if (double* t = totalsOf(k)) {
      t[0] += w(A.n[n + 9]);
      t[5] += w(A.n[n + 10]);
      for (std::size_t j = 0; j <= 3; ++j) t[1 + j] += w(A.r[r + 4 + j]);
    }
  }
  for (std::size_t i = 0; i <= 3; ++i) {
    A.r[76 + i] = text(range(A.r, int(28 + i), int(68 + i), 8));
    A.r[80 + i] = text(other[1 + i]);
    A.r[84 + i] = text(real[1 + i]);
    A.r[88 + i] = text(w(A.r[76 + i]) - (other[1 + i] + real[1 + i]));
  }
  for (std::size_t i = 0; i <= 1; ++i) {
    A.r[92 + i] = text(range(A.n, int(7 + i), int(62 + i), 11));
    A.r[94 + i] = text(other[5 * i]);
    A.r[96 + i] = text(real[5 * i]);
    A.r[98 + i] = text(w(A.r[92 + i]) - (other[5 * i] + real[5 * i]));
  }
  other = {};
  real = {};
  for (int k = 0; k < 6; ++k) {
    const std::size_t n = std::size_t(11 * k);
    const std::size_t r = std::size_t(5 * k);
    B.r[r] = text(w(A.n[n + 7]) - total({&A.n[n], &A.n[n + 3]}));
    B.r[r + 1] = text(w(A.n[n + 8]) - w(A.r[std::size_t(3 * k + 2)]));
    B.r[r + 2] = text(w(B.r[r + 1]) - w(B.r[r]));
    B.r[r + 3] = text(total({&A.n[n + 4], &A.n[n + 5], &A.n[n + 6]}));
    B.r[r + 4] = text(total({&B.r[r + 2], &B.r[r + 3]}));
    if (cat[std::size_t(k)].group == 2) {
      real[0] += w(B.r[r + 4]);
      B.a[std::size_t(6 * k + 3)].clear();
      B.a[std::size_t(6 * k + 4)].clear();
      B.a[std::size_t(6 * k + 5)] = kTick;
    } else {
      other[0] += w(counted(B.r[r + 4].toDouble(), cat[std::size_t(k)]));
    }
  }
  for (int i = 0; i <= 4; ++i) B.r[std::size_t(30 + i)] = text(range(B.r, i, i + 25, 5));
  B.r[35] = B.r[34];
  B.r[36] = text(other[0]);
  B.r[37] = text(real[0]);
  B.r[38] = text(w(B.r[35]) - (other[0] + real[0]));
  other = {};
  real = {};
  for (int k = 0; k < 6; ++k) {
    const std::size_t n = std::size_t(11 * k);
    const std::size_t q = std::size_t(6 * k);
    const std::size_t r = std::size_t(6 * k + 39);
    const Category& c = cat[std::size_t(k)];
    B.r[r] = A.n[n + 7];
    B.r[r + 1] = A.n[n + 8];
    B.r[r + 3] = A.n[n + 9];
    B.r[r + 4] = A.n[n + 10];
    if (B.a[q + 4] == kTick) {
      B.n[q].clear();
      B.n[q + 2].clear();
    } else if (B.a[q + 3] == kTick) {
      for (std::size_t j = 0; j <= 2; ++j) B.n[q + j].clear();
    }
    const Mode mode = B.a[q + 5] == kTick ? Mode::Quarterly : B.a[q + 4] == kTick ? Mode::HalfYearly : Mode::Yearly;
    for (std::size_t j = 0; j <= 2; ++j) B.n[q + 3 + j] = counted(B.n[q + j].toDouble(), c);
    B.r[r + 5] = average(mode, B.r[r + 3], B.n[q + 3], B.n[q + 4], B.n[q + 5], B.r[r + 4]);
    std::array<double, 6>& t = c.group == 2 ? real : other;
    t[0] += w(B.r[r + 3]);
    t[4] += w(B.r[r + 4]);
    t[5] += w(B.r[r + 5]);
    for (std::size_t j = 0; j <= 2; ++j) t[1 + j] += w(B.n[q + 3 + j]);
  }
  B.r[78] = text(other[0]);
  B.r[79] = text(other[4]);
  B.r[80] = text(other[5]);
  B.r[81] = text(real[0]);
  B.r[82] = text(real[4]);
  B.r[83] = text(real[5]);
  for (std::size_t i = 0; i <= 2; ++i) {
    B.r[87 + i] = text(other[1 + i]);
    B.r[90 + i] = text(real[1 + i]);
  }
}

void plainHI(PlainForm& f) {
  PlainPage& A = f.a;
  PlainPage& B = f.b;
  constexpr int kBlock = 45;
  constexpr int kNegative[] = {2, 6, 21, 23, 30, 32, 39, 40, 41};
  auto blk = [&A](int j, int offset) -> QString& { return A.n[std::size_t(kBlock * j + offset)]; };
  for (int j = 0; j < 3; ++j) {
    const std::size_t r = std::size_t(3 * j);
    A.a[std::size_t(2 * j + 1)] = A.a[std::size_t(2 * j)];
    B.a[std::size_t(5 * j)] = A.a[std::size_t(2 * j)];
    B.a[std::size_t(5 * j + 1)] = A.a[std::size_t(2 * j)];
    for (const int o : kNegative)
      if (o < 9) negative(blk(j, o));
    A.r[r] = text(total({&blk(j, 0), &blk(j, 1), &blk(j, 2)}));
    A.r[r + 1] = text(total({&blk(j, 3), &blk(j, 4), &blk(j, 5)}));
    A.r[r + 2] = text(total({&A.r[r], &A.r[r + 1]}));
  }
  for (int i = 0; i <= 8; ++i) A.r[std::size_t(9 + i)] = text(range(A.n, i, i + 2 * kBlock, kBlock));
  for (int i = 0; i <= 2; ++i) A.r[std::size_t(18 + i)] = text(range(A.r, i, i + 6, 3));
  for (int j = 0; j < 3; ++j) {
    for (const int o : kNegative)
      if (o >= 9) negative(blk(j, o));
    for (int i = 0; i <= 8; ++i) blk(j, 9 + i) = text(total({&blk(j, 18 + i), &blk(j, 27 + i), &blk(j, 36 + i)}));
    for (int r = 0; r <= 3; ++r) {
      const int first = kBlock * j + 9 + 9 * r;
      const std::size_t target = std::size_t(12 * j + 3 * r + 21);
      A.r[target] = text(range(A.n, first, first + 5));
      A.r[target + 1] = text(range(A.n, first + 6, first + 8));
      A.r[target + 2] = text(total({&A.r[target], &A.r[target + 1]}));
    }
  }
  for (int r = 0; r <= 3; ++r) {
    for (int i = 0; i <= 8; ++i)
      A.r[std::size_t(57 + 9 * r + i)] = text(range(A.n, 9 * r + 9 + i, 9 * r + 9 + i + 2 * kBlock, kBlock));
    for (int k = 0; k <= 2; ++k) A.r[std::size_t(93 + 3 * r + k)] = text(range(A.r, 3 * r + 21 + k, 3 * r + 45 + k, 12));
  }
  for (int j = 0; j < 3; ++j) {
    const std::size_t r = std::size_t(5 * j);
    B.r[r] = text(total({&blk(j, 9), &blk(j, 15)}) - total({&blk(j, 0), &blk(j, 3)}));
    B.r[r + 1] = text(w(A.r[std::size_t(12 * j + 23)]) - w(A.r[std::size_t(3 * j + 2)]));
    B.r[r + 2] = text(w(B.r[r + 1]) - w(B.r[r]));
    B.r[r + 3] = text(total({&blk(j, 4), &blk(j, 5), &blk(j, 6), &blk(j, 7), &blk(j, 8)}));
    B.r[r + 4] = text(total({&B.r[r + 2], &B.r[r + 3]}));
  }
  for (int i = 0; i <= 4; ++i) B.r[std::size_t(15 + i)] = text(range(B.r, i, i + 10, 5));
  B.r[20] = B.r[19];
  B.r[21] = text(total({&A.r[68], &A.r[74]}));
  B.r[22] = text(total({&A.r[69], &A.r[73]}));
  B.r[23] = text(total({&A.r[77], &A.r[78], &A.r[82], &A.r[83]}));
  B.r[24] = text(w(B.r[20]) - total({&B.r[21], &B.r[22], &B.r[23]}));
  for (int j = 0; j < 3; ++j)
    for (int r = 0; r <= 3; ++r)
      B.r[std::size_t(25 + 4 * j + r)] = text(total({&blk(j, 9 * r + 9), &blk(j, 9 * r + 15)}));
  for (int k = 0; k <= 11; ++k) B.r[std::size_t(41 + k)] = A.r[std::size_t(3 * k + 23)];
  for (int r = 0; r <= 3; ++r) {
    B.r[std::size_t(37 + r)] = text(total({&A.r[std::size_t(9 * r + 57)], &A.r[std::size_t(9 * r + 63)]}));
    B.r[std::size_t(53 + r)] = A.r[std::size_t(3 * r + 95)];
  }
  for (int j = 0; j < 3; ++j) {
    const int n = 12 * j;
    for (int i = 0; i <= 2; ++i) B.n[std::size_t(n + i)] = text(range(B.n, n + 3 + i, n + 9 + i, 3));
    const Mode mode = B.a[std::size_t(5 * j + 4)] == kTick   ? Mode::Quarterly
                      : B.a[std::size_t(5 * j + 3)] == kTick ? Mode::HalfYearly
                                                              : Mode::Yearly;
    for (int k = 0; k <= 1; ++k) {
      const std::size_t q = std::size_t(n + 3 + 3 * k);
      B.r[std::size_t(2 * j + 57 + k)] = average(mode, B.r[std::size_t(4 * j + 26 + k)], B.n[q], B.n[q + 1], B.n[q + 2],
                                                 B.r[std::size_t(4 * j + 42 + k)]);
    }
  }
  for (int r = 0; r <= 3; ++r)
    for (int k = 0; k <= 2; ++k) B.r[std::size_t(65 + 3 * r + k)] = text(range(B.n, 3 * r + k, 3 * r + k + 24, 12));
  B.r[63] = text(total({&B.r[57], &B.r[59], &B.r[61]}));
  B.r[64] = text(total({&B.r[58], &B.r[60], &B.r[62]}));
}

}  // namespace bench_fl
