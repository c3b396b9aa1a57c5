// The participations: each participation's result after a flat administration share and its
// share of the financing costs, the later sheets' results collected on the first sheet and
// turned into the participation-deduction percentages, and the table of page D.
#include "canton/bs/BsCantonLayer.h"
#include "canton/bs/BsSheetForms.h"

#include "canton/common/SheetInputs.h"
#include "canton/common/Percentage.h"
#include "core/Numbers.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <array>
#include <utility>

namespace canton::bs {
namespace {

const QString kFirstSheet = QStringLiteral("ABA");
const char* const kLaterSheets[] = {"AB1", "AB2", "AB3"};

// x percent of y with three decimals ("25.000"); "" for a zero or empty y.
QString pct(const QString& x, const QString& y) { return core::FN_Prozent(x, y, 9, 3); }

// rate percent of the amount, rounded to whole units; "" for a rate or result of 0.
QString percentOf(const QString& amount, const QString& rate) { return core::FN_Prozent_Von(amount, rate, 9, 0); }

// What remains of a result after the administration share and the financing costs: a gain
// into `gain`, a loss as a positive amount into `loss`, the other one emptied.
void split(const QString& result, const QString& share, const QString& costs, QString& gain, QString& loss) {
  gain.clear();
  loss.clear();
  const core::Currency x = amountIn(rdiff(result, sum({share, costs})));
  const QString magnitude = whole(x < core::Currency() ? -x : x);
  if (x > core::Currency())
    gain = magnitude;
  else
    loss = magnitude;
}

void pageB(BsSheet& s) {
  // The share of the last row in the total uses the total as the previous call left it.
  s.a(kB, 10) = pct(s.n(kB, 27), sum({s.n(kB, 25), s.n(kB, 27)}));
  s.n(kB, 25) = s.sumN(kB, 20, 24);
  for (int i = 0; i <= 4; ++i) {
    const core::Currency base = s.num(kB, i);
    const core::Currency part = s.num(kB, 5 + i);
    s.n(kB, 10 + i) = base > core::Currency() && part > core::Currency() ? PlainPercentage(part, base) : QString();
  }
  for (int i = 0; i <= 5; ++i) s.a(kB, 11 + i) = pct(s.n(kB, 20 + i), s.n(kB, 26));
  s.r(kB, 0) = rdiff(s.n(kB, 28), s.n(kB, 34));
  const bool administration = s.on(kB, 3);
  const bool financing = s.on(kB, 4);
  for (int i = 1; i <= 5; ++i) {
    s.r(kB, i) = rdiff(s.n(kB, 28 + i), s.n(kB, 34 + i));
    if (administration) s.n(kB, 45 + i) = max0(percentOf(s.r(kB, i), QStringLiteral("5")));
    if (financing) s.n(kB, 40 + i) = percentOf(s.n(kB, 51), s.a(kB, 10 + i));
    split(s.r(kB, i), s.n(kB, 45 + i), s.n(kB, 40 + i), s.r(kB, 12 + i), s.r(kB, 18 + i));
  }
  s.r(kB, 24) = s.sumR(kB, 12, 17);
  s.r(kB, 25) = s.sumR(kB, 18, 23);
}

void pageC(BsSheet& s) {
  for (int i = 0; i <= 4; ++i) {
    s.r(kC, i) = rdiff(s.n(kC, i), s.n(kC, 5 + i));
    if (s.on(kC, 3 + i)) s.n(kC, 10 + i) = max0(percentOf(s.r(kC, i), QStringLiteral("5")));
    split(s.r(kC, i), s.n(kC, 10 + i), s.n(kC, 15 + i), s.r(kC, 5 + i), s.r(kC, 10 + i));
  }
  s.r(kC, 15) = s.sumR(kC, 5, 9);
  s.r(kC, 16) = s.sumR(kC, 10, 14);
}

// The first sheet collects the later sheets' results as last saved and the main return's
// profits as last calculated, and gives the deduction percentages.
void percentages(BsSheet& s) {
  if (s.onTrimmed(kC, 1)) {
    QString profit = rdiff(s.r(kB, 24), s.r(kB, 25));
    QString other = rdiff(s.r(kC, 15), s.r(kC, 16));
    for (const char* group : kLaterSheets) {
      profit = sum({profit, s.item(QLatin1String(group), kB, 2)});
      other = sum({other, s.item(QLatin1String(group), kC, 1)});
    }
    s.n(kC, 20) = profit;
    s.n(kC, 21) = other;
    core::ValueArrays* gh = s.in().mainForm;
    s.n(kC, 22) = gh ? gh->VR(kB, 3) : QString();
    s.n(kC, 23) = profit;
    s.n(kC, 24) = other;
    s.n(kC, 25) = gh ? gh->VR(kB, 6) : QString();
  }
  s.r(kC, 17) = sum({s.n(kC, 20), s.n(kC, 21)});
  s.r(kC, 18) = pct(s.r(kC, 17), s.n(kC, 22));
  s.r(kC, 19) = sum({s.n(kC, 23), s.n(kC, 24)});
  s.r(kC, 20) = pct(s.r(kC, 19), s.n(kC, 25));
}

// Page D as stored in the older layout (rows of fourteen numbers) becomes rows of eight, once.
void convertPageD(BsSheet& s) {
  std::array<QString, 10> t;
  std::array<QString, 70> n;
  for (int i = 0; i < 10; ++i) t[i] = std::exchange(s.a(kD, i), QString());
  for (int i = 0; i < 70; ++i) n[i] = std::exchange(s.n(kD, i), QString());
  const auto rounded = [&n](int from, int to) {
    QStringList terms;
    for (int i = from; i <= to; ++i) terms << n[i];
    return sum(terms);
  };
  for (int r = 0; r <= 4; ++r) {
    s.a(kD, 4 * r) = t[r];
    s.a(kD, 4 * r + 1) = t[r + 5];
    s.n(kD, 8 * r) = n[14 * r];
    s.n(kD, 8 * r + 1) = n[14 * r + 1];
    s.n(kD, 8 * r + 3) = rounded(14 * r + 2, 14 * r + 8);
    s.n(kD, 8 * r + 4) = rounded(14 * r + 9, 14 * r + 12);
    s.n(kD, 8 * r + 5) = n[14 * r + 13];
  }
  s.d(kD, 3) = QStringLiteral("1");
}

void pageD(BsSheet& s) {
  if (s.d(kD, 3).trimmed().isEmpty()) convertPageD(s);
  if (s.on(kD, 1))
    for (int r = 0; r <= 8; ++r)
      s.n(kD, 8 * r + 6) =
          rdiff(sum({s.n(kD, 8 * r + 2), s.n(kD, 8 * r + 3)}), sum({s.n(kD, 8 * r + 4), s.n(kD, 8 * r + 5)}));
  for (int c = 0; c <= 7; ++c) s.r(kD, c) = s.sumN(kD, c, c + 64, 8);
}

}  // namespace

void participations(BsSheet& s) {
  KopfNameGJahr(s, 0, -1, -1, kA);
  KopfNameGJahr(s, 23, -1, -1, kB);
  KopfRegisterPID(s, 6, 5, 1, kA);
  KopfRegisterPID(s, 27, 22, 1, kB);
  const bool first = s.in().group == kFirstSheet;
  if (!first) {
    s.n(kB, 26) = s.item(kFirstSheet, kB, 1);
    s.n(kB, 51) = s.item(kFirstSheet, kB, 3);
  }
  pageB(s);
  pageC(s);
  if (first) {
    percentages(s);
  } else {
    for (int i = 20; i <= 25; ++i) s.n(kC, i).clear();
    for (int i = 17; i <= 20; ++i) s.r(kC, i).clear();
  }
  pageD(s);
}

// The sheet is the one last read: the parent update reads and computes the first sheet while
// a later one is the open page.
void BsCantonLayer::KalkFormAB() {
  BsInputs in = sheetInputs("AB");
  const QString read = core::gTaxForm().curDBField;
  if (read.startsWith(QLatin1String("AB")) && sheetOf(read) <= 3) in.group = read;
  runOnCopy(core::valueStore().pages, in, participations);
}

}  // namespace canton::bs
