// The Basel-Stadt schedule layouts: every key of the table through the layer, against the same
// layout strings built with plain string appends for each call.
#include "canton/bs/BsCantonLayer.h"

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

// The broken bar closes each cell of a layout string, the last one too. The literals below spell
// the same character out.
const QChar kSep(0xA6);

// Split once and kept, so after the first call the loops pay just for the layouts.
const QStringList& scheduleKeys() {
  static const QStringList keys = QStringLiteral(
      "SJ0SJAVA007 SS0SSAVA007 SJ0SJAVA009 SS0SSAVA009 SJ0SJAVA029 SS0SSAVA029 SJ0SJBVA000 SS0SSBVA000 SJ0SJBVA020 "
      "SS0SSBVA020 SJ0SJBVA027 SS0SSBVA027 WJ0WJAVA007 WJ0WJAVA039 WJ0WJAVA059 WJ0WJBVA000 VV0VVBVD005 VV0VVBVA068 "
      "AEAAEAVA007 AEAAEAVA023 AEAAEAVA029 AEAAEAVA047").split(QLatin1Char(' '));
  return keys;
}

// Pads the number to three digits: kind A with index 7 gives A007, and with the suffix _0 it gives
// A007_0.
QString code(char kind, int index, const char* suffix = "") {
  return QLatin1Char(kind) + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')) + QLatin1String(suffix);
}

// A line count of 1 is written as an empty cell: head(2, 2, 1) gives 2¦2¦¦ and head(8, 5, 2) gives
// 8¦5¦2¦.
QString head(int rows, int columns, int lines) {
  return QString::number(rows) + kSep + QString::number(columns) + kSep + (lines == 1 ? QString() : QString::number(lines)) +
         kSep;
}

// An entry takes four A numbers and three N numbers for its seven cells. From text 7 and amount 0
// the first entry reads A007, A008, A009, N000, A010, N001, N002, and the second starts at A011
// and N003.
void securities(QString& s, int entries, int text0, int amount0, const char* suffix = "") {
  for (int k = 0; k < entries; ++k)
    s += code('A', text0 + 4 * k, suffix) + kSep + code('A', text0 + 1 + 4 * k, suffix) + kSep +
         code('A', text0 + 2 + 4 * k, suffix) + kSep + code('N', amount0 + 3 * k, suffix) + kSep +
         code('A', text0 + 3 + 4 * k, suffix) + kSep + code('N', amount0 + 1 + 3 * k, suffix) + kSep +
         code('N', amount0 + 2 + 3 * k, suffix) + kSep;
}

// An entry fills ten cells, two lines of five columns, which is why the row count in the head is
// twice the number of entries. The third text number comes late, between the two amounts: from
// text 9 and amount 2 the cells are A009, A010, three literal C cells, A012, A013, N002, A011,
// N003.
void debts(QString& s, int entries, int text0, int amount0) {
  for (int k = 0; k < entries; ++k)
    s += code('A', text0 + 5 * k) + kSep + code('A', text0 + 1 + 5 * k) + kSep + QStringLiteral("C¦C¦C¦") +
         code('A', text0 + 3 + 5 * k) + kSep + code('A', text0 + 4 + 5 * k) + kSep + code('N', amount0 + 2 * k) + kSep +
         code('A', text0 + 2 + 5 * k) + kSep + code('N', amount0 + 1 + 2 * k) + kSep;
}

// Each column counts on with its own step. The AEAVA023 layout uses 2 for the texts and 1 for the
// amounts: A023 with N068, then A025 with N069.
void pairs(QString& s, int entries, char kind0, int base0, int step0, char kind1, int base1, int step1) {
  for (int k = 0; k < entries; ++k) s += code(kind0, base0 + step0 * k) + kSep + code(kind1, base1 + step1 * k) + kSep;
}

QString plainLayout(const QString& key) {
  // Drops the three leading characters of the key, so SJ0SJAVA007 becomes SJAVA007. What remains
  // still differs between the SJ and SS keys, hence the two comparisons in those branches.
  const QString k = key.mid(3, 8);
  QString s;
  if (k == QLatin1String("SJAVA007") || k == QLatin1String("SSAVA007")) {
    s = head(2, 2, 1);
    pairs(s, 2, 'A', 7, 1, 'N', 0, 1);
  } else if (k == QLatin1String("SJAVA009") || k == QLatin1String("SSAVA009")) {
    s = head(8, 5, 2);
    debts(s, 4, 9, 2);
  } else if (k == QLatin1String("SJAVA029") || k == QLatin1String("SSAVA029")) {
    s = head(6, 5, 2);
    debts(s, 3, 29, 10);
  } else if (k == QLatin1String("SJBVA000") || k == QLatin1String("SSBVA000")) {
    s = head(8, 5, 2);
    debts(s, 4, 0, 0);
  } else if (k == QLatin1String("SJBVA020") || k == QLatin1String("SSBVA020")) {
    s = head(7, 2, 1);
    pairs(s, 7, 'A', 20, 1, 'N', 8, 1);
  } else if (k == QLatin1String("SJBVA027") || k == QLatin1String("SSBVA027")) {
    s = head(7, 6, 1);
    for (int e = 0; e < 7; ++e)
      s += code('A', 27 + e) + kSep + code('N', 15 + 3 * e) + kSep + code('N', 16 + 3 * e) + kSep + QStringLiteral("G¦G¦") +
           code('N', 17 + 3 * e) + kSep;
  } else if (k == QLatin1String("WJAVA007")) {
    s = head(8, 7, 1);
    securities(s, 8, 7, 0);
  } else if (k == QLatin1String("WJAVA039")) {
    // Goes on where the block before it ended: eight entries use 32 text and 24 amount numbers, so
    // the next are A039 and N024. The block at 59 follows in the same way after five more entries.
    s = head(5, 7, 1);
    securities(s, 5, 39, 24);
  } else if (k == QLatin1String("WJAVA059")) {
    s = head(5, 7, 1);
    securities(s, 5, 59, 39);
  } else if (k == QLatin1String("WJBVA000")) {
    s = head(14, 7, 1);
    securities(s, 14, 0, 0);
  } else if (k == QLatin1String("VVBVD005")) {
    // The 33 rows are 15 entries with the suffix _0, 17 without it and the literal last row. That
    // row has seven cells as well, with D005, D006 and D007 in the columns where the entries have
    // their amounts.
    s = head(33, 7, 1);
    securities(s, 15, 7, 0, "_0");
    securities(s, 17, 0, 0);
    s += QStringLiteral("¦¦¦D005¦¦D006¦D007¦");
  } else if (k == QLatin1String("VVBVA068")) {
    s = head(9, 3, 1);
    for (int e = 0; e < 9; ++e) s += code('A', 68 + 2 * e) + kSep + code('A', 69 + 2 * e) + kSep + code('N', 51 + e) + kSep;
  } else if (k == QLatin1String("AEAVA007")) {
    s = head(7, 7, 1);
    for (int e = 0; e < 7; ++e)
      s += code('A', 7 + 2 * e) + kSep + code('N', e) + kSep + code('N', 11 + e) + kSep + code('D', 8 + e) + kSep +
           code('A', 8 + 2 * e) + kSep + code('D', 15 + e) + kSep + code('D', 22 + e) + kSep;
  } else if (k == QLatin1String("AEAVA023")) {
    s = head(3, 2, 1);
    pairs(s, 3, 'A', 23, 2, 'N', 68, 1);
  } else if (k == QLatin1String("AEAVA029")) {
    s = head(7, 4, 1);
    for (int e = 0; e < 7; ++e)
      s += code('A', 29 + 2 * e) + kSep + code('A', 64 + e) + kSep + code('A', 30 + 2 * e) + kSep + code('N', 52 + e) + kSep;
  } else if (k == QLatin1String("AEAVA047")) {
    s = head(4, 3, 1);
    for (int e = 0; e < 4; ++e) s += code('A', 47 + 2 * e) + kSep + code('A', 48 + 2 * e) + kSep + code('N', 61 + e) + kSep;
  }
  // A key that matches no branch gives an empty string.
  return s;
}

void Pair_BsScheduleTargets_Ours(benchmark::State& state) {
  canton::bs::BsCantonLayer layer;
  // Compares the two sides once before timing, so the pair can't measure different results. After
  // SkipWithError the timed loop below does not run.
  for (const QString& key : scheduleKeys())
    if (layer.AufstellungFeldZiel(key) != plainLayout(key)) state.SkipWithError("the plain layout differs");
  for (auto _ : state)
    for (const QString& key : scheduleKeys()) benchmark::DoNotOptimize(layer.AufstellungFeldZiel(key));
}
BENCHMARK(Pair_BsScheduleTargets_Ours);

void Pair_BsScheduleTargets_Baseline(benchmark::State& state) {
  for (auto _ : state)
    for (const QString& key : scheduleKeys()) benchmark::DoNotOptimize(plainLayout(key));
}
BENCHMARK(Pair_BsScheduleTargets_Baseline);

}  // namespace
