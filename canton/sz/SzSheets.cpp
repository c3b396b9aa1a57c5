// The Schwyz sheets: depreciation and loss offset, the association return, the debt and
// securities lists and the sector accounts.
#include "canton/sz/SzSheets.h"

#include "canton/common/SheetCalcContext.h"
#include "canton/sz/SzMainReturn.h"
#include "core/Currency.h"
#include "core/Numbers.h"
#include "federal/SharedSteps.h"

#include <QStringList>

#include <algorithm>

namespace canton::sz {
namespace {

using core::Currency;

// Group keys that association() passes to s.item; kSecurities also tells securities() whether the
// open sheet is the first of its series.
const QString kDepreciation = QStringLiteral("AAA");
const QString kSecurities = QStringLiteral("WJ0");
const QString kSectors = QStringLiteral("SRA");

// The client's letter address on one line.
QString addressText(const Sheet& s) {
  QStringList lines;
  // An empty address line still adds its separating space, so the text can hold double blanks.
  for (int i = 0; i <= 4; ++i) lines << s.in().address(i);
  return lines.join(QLatin1Char(' '));
}

void headWithPid(Sheet& s, int page, int first) {
  s.a(page, first) = addressText(s);
  s.a(page, first + 1) = s.master("PID");
}

// Page A of AA and AK: the head and, per column, the two blocks of three years, each less its
// depreciation and then its second deduction.
void assetColumns(Sheet& s) {
  // For column 0, N000, N006 and N012 less N018 give R000, and R000 less N024 gives R006; the
  // second block runs the same way from N030 to R018. UebernahmeFormAA carries R006 to R011 and
  // R018 to R023 into the next year's opening cells, so their positions must match there.
  headWithPid(s, kA, 0);
  for (int j = 0; j <= 5; ++j) {
    s.r(kA, j) = core::FN_Diff(s.sumN(kA, j, j + 12, 6), s.n(kA, j + 18));
    s.r(kA, j + 6) = core::FN_Diff(s.r(kA, j), s.n(kA, j + 24));
    s.r(kA, j + 12) = core::FN_Diff(s.sumN(kA, j + 30, j + 42, 6), s.n(kA, j + 48));
    s.r(kA, j + 18) = core::FN_Diff(s.r(kA, j + 12), s.n(kA, j + 54));
  }
}

// One column of the seven-year loss table: the losses, the offsets of later profits against
// the losses still open, and the loss left after the offset (N020 or N021 as typed or proposed).
void lossColumn(Sheet& s, int c) {
  // Losses are negative amounts, and the years run from the oldest to the newest. With -100, 30,
  // 50 and -20 the losses come to -120, the offsets to 30 + 50 = 80 and the remainder goes -100,
  // -70, -20, -40.
  QString losses;
  QString offsets;
  QString remainder;
  for (int j = 0; j <= 6; ++j) {
    const QString& year = s.n(kB, 2 * j + 4 + c);
    if (amountIn(year) < Currency()) {
      losses = core::FnAdd({losses, year});
      remainder = core::FnAdd({remainder, year});
    } else {
      // A profit offsets at most what is still open at that point: 150 after a loss of 100 counts
      // as 100. A profit before the first loss offsets nothing, because the remainder is capped at
      // zero and never turns into a credit for later losses.
      const QString open = plain(amountIn(remainder) < Currency() ? -amountIn(remainder) : amountIn(remainder));
      offsets = core::FnAdd({offsets, core::Fn_Min(year, open)});
      remainder = plain(std::min(Currency(), amountIn(core::FnAdd({remainder, year}))));
    }
  }
  s.r(kB, 4 + c) = losses;
  // With the link off, the typed offset stays and the next line computes the remaining loss from
  // it instead of from the proposal.
  if (s.on(kB, 8 + c)) s.n(kB, 20 + c) = offsets;
  s.r(kB, 6 + c) = core::Fn_Min(QStringLiteral("0"), core::FnAdd({s.r(kB, 4 + c), s.n(kB, 20 + c)}));
}

bool depreciation(Sheet& s) {
  assetColumns(s);
  s.r(kB, 0) = core::FN_Diff(s.n(kB, 0), s.n(kB, 2));
  s.r(kB, 1) = core::FN_Diff(s.n(kB, 1), s.n(kB, 3));
  s.r(kB, 2) = core::FN_Prozent(s.r(kB, 0), s.n(kB, 0), 10, 1);
  s.r(kB, 3) = core::FN_Prozent(s.r(kB, 1), s.n(kB, 1), 10, 1);
  // A linked year takes its first column from the second, so D001 copies N005 into N004. This must
  // come before lossColumn(s, 0), which reads those cells.
  for (int j = 0; j <= 6; ++j)
    if (s.on(kB, j + 1)) s.n(kB, 2 * j + 4) = s.n(kB, 2 * j + 5);
  lossColumn(s, 0);
  lossColumn(s, 1);
  return !s.r(kB, 6).trimmed().isEmpty() || !s.r(kB, 7).trimmed().isEmpty();
}

// The profit (or, with `capital`, the capital) less the allocation sheets' shares of item n.
QString lessAllocation(const Sheet& s, const QString& amount, int n) {
  QString rest = amount;
  for (int sheet = 0; sheet <= 6; ++sheet) rest = core::FNDiff(rest, s.item(QStringLiteral("SS%1").arg(sheet), kA, n));
  return rest;
}

QString association(Sheet& s) {
  const QString place = s.a(kD, 18);
  for (int i = 0; i <= 4; ++i) s.a(kA, i) = s.in().address(i);
  s.a(kA, 6) = s.in().municipality;
  s.a(kA, 7) = s.master("PID");
  s.a(kA, 18) = s.master("BeginnGJahr");
  s.a(kA, 19) = s.master("EndeGJahr");
  s.a(kA, 25) = s.master("VerName");
  s.a(kA, 26) = s.master("VerAdresse");
  s.a(kA, 27) = s.master("VerPLZ") + QLatin1Char(' ') + s.master("VerOrt");

  // Each row holds the target field, then the page and item of the securities list it is read
  // from.
  const int securities[][3] = {{6, kA, 3}, {7, kA, 3}, {8, kB, 3}, {9, kB, 3}};
  for (const auto& [i, page, n] : securities)
    if (notZero(s.d(kB, i))) s.n(kB, i) = s.item(kSecurities, page, n);
  // Copies the second column into the first where linked. N006 and N008 are left out because the
  // step above fills them from the securities list, and a copy would overwrite that.
  for (int i = 0; i <= 40; i += 2)
    if (i != 6 && i != 8 && s.onTrimmed(kB, i)) s.n(kB, i) = s.n(kB, i + 1);
  // Even cells form the first column and odd cells the second. The totals come after the link
  // steps because they add the cells those steps fill.
  s.r(kB, 0) = s.sumN(kB, 0, 12, 2);
  s.r(kB, 1) = s.sumN(kB, 1, 13, 2);
  s.r(kB, 2) = s.sumN(kB, 14, 32, 2);
  s.r(kB, 3) = s.sumN(kB, 15, 33, 2);
  s.r(kB, 4) = s.sumN(kB, 34, 38, 2);
  s.r(kB, 5) = s.sumN(kB, 35, 39, 2);
  // The excess never falls below zero: with R004 at 300 and N040 at 500, R006 is 0 and R008 is
  // reduced by R002 alone.
  s.r(kB, 6) = core::Fn_Max(QStringLiteral("0"), core::FNDiff(s.r(kB, 4), s.n(kB, 40)));
  s.r(kB, 7) = core::Fn_Max(QStringLiteral("0"), core::FNDiff(s.r(kB, 5), s.n(kB, 41)));
  s.r(kB, 8) = core::FNDiff(s.r(kB, 0), core::FnAdd({s.r(kB, 2), s.r(kB, 6)}));
  s.r(kB, 9) = core::FNDiff(s.r(kB, 1), core::FnAdd({s.r(kB, 3), s.r(kB, 7)}));
  if (notZero(s.d(kB, 42))) s.n(kB, 42) = s.item(kDepreciation, kB, 3);
  if (notZero(s.d(kB, 43))) s.n(kB, 43) = s.item(kDepreciation, kB, 4);
  s.r(kB, 10) = core::FnAdd({s.r(kB, 8), s.n(kB, 42)});
  s.r(kB, 11) = core::FnAdd({s.r(kB, 9), s.n(kB, 43)});
  // With the sector accounts ticked, both taxable profits are their result.
  const bool sectors = s.a(kD, 6) == QString(QChar(252));
  // Without the tick, the base is R010 or R011, so both must be computed before this step.
  if (notZero(s.d(kB, 44))) s.n(kB, 44) = sectors ? s.item(kSectors, kB, 1) : lessAllocation(s, s.r(kB, 10), 45);
  if (notZero(s.d(kB, 45))) s.n(kB, 45) = sectors ? s.item(kSectors, kB, 1) : lessAllocation(s, s.r(kB, 11), 46);

  const int carried[][3] = {{24, kA, 1}, {25, kA, 2}, {26, kB, 1}, {27, kB, 2}};
  for (const auto& [i, page, n] : carried)
    if (notZero(s.d(kC, i))) s.n(kC, i) = s.item(kSecurities, page, n);
  s.r(kC, 0) = s.sumN(kC, 0, 32, 2);
  s.r(kC, 1) = s.sumN(kC, 1, 33, 2);
  s.r(kC, 2) = s.sumN(kC, 34, 48, 2);
  s.r(kC, 3) = s.sumN(kC, 35, 49, 2);
  s.r(kC, 4) = core::FNDiff(s.r(kC, 0), s.r(kC, 2));
  s.r(kC, 5) = core::FNDiff(s.r(kC, 1), s.r(kC, 3));
  if (s.on(kC, 50)) s.n(kC, 50) = allocationSum(s, 43);
  // Adds item 44 less item 43 of each sheet SS0 to SS6; a sheet with 900 and 600 contributes 300.
  if (s.on(kC, 51)) {
    QString total;
    for (int sheet = 0; sheet <= 6; ++sheet) {
      const QString group = QStringLiteral("SS%1").arg(sheet);
      total = core::FnAdd({total, core::FNDiff(s.item(group, kA, 44), s.item(group, kA, 43))});
    }
    s.n(kC, 51) = total;
  }
  // Only the second column's result is carried on, first less N050 and then less N051.
  s.r(kC, 6) = core::FNDiff(s.r(kC, 5), s.n(kC, 50));
  s.r(kC, 7) = core::FNDiff(s.r(kC, 6), s.n(kC, 51));
  return place;
}

void debts(Sheet& s) {
  headWithPid(s, kA, 0);
  s.r(kA, 0) = s.sumN(kA, 0, 8, 2);
  s.r(kA, 1) = s.sumN(kA, 1, 9, 2);
  s.r(kA, 2) = s.sumN(kA, 10, 18, 2);
  s.r(kA, 3) = s.sumN(kA, 11, 19, 2);
  s.r(kB, 0) = s.sumN(kB, 0, 8, 2);
  s.r(kB, 1) = s.sumN(kB, 1, 9, 2);
  // From N010 on, page B no longer alternates between two columns; each total covers a consecutive
  // run of cells.
  s.r(kB, 2) = s.sumN(kB, 10, 24);
  s.r(kB, 3) = s.sumN(kB, 25, 34);
}

// The total of item k of a page's records of the follow-up sheets WJ1 to WJ3, each item taken
// as a whole number.
QString followUpTotal(const Sheet& s, int page, int k) {
  Currency total;
  for (int sheet = 1; sheet <= 3; ++sheet) total = total + amountIn(whole(amountIn(s.item(QStringLiteral("WJ%1").arg(sheet), page, k))));
  return core::Trm(total);
}

void securities(Sheet& s) {
  s.a(kA, 80) = addressText(s);
  s.a(kA, 81) = s.master("PID");
  // Only the first sheet collects from the others. The carried cells must be filled before the
  // totals below, whose steps of three up to N060 to N062 include them.
  if (s.in().group.trimmed() == kSecurities) {
    for (int k = 1; k <= 3; ++k) {
      if (notZero(s.d(kA, 59 + k))) s.n(kA, 59 + k) = followUpTotal(s, kA, k);
      if (notZero(s.d(kB, 53 + k))) s.n(kB, 53 + k) = followUpTotal(s, kB, k);
    }
    const int federal[][2] = {{57, 1}, {58, 2}, {59, 4}};
    for (const auto& [i, n] : federal)
      if (notZero(s.d(kB, i))) s.n(kB, i) = s.item(QStringLiteral("DA2"), kA, n);
  }
  for (const int page : {kA, kB})
    for (int c = 0; c <= 2; ++c) s.r(page, c) = s.sumN(page, c, 60 + c, 3);
}

// The tax rate of the sector accounts' reduced share, by the return's kind.
QString proposedRate(const Sheet& s) {
  // Without a main form the kind is empty. A capital return of any kind not named here gets an
  // empty rate, which clears a linked N108.
  const QString kind = s.in().mainForm ? s.in().mainForm->VA(kD, 0).trimmed() : QString();
  if (!s.in().kapital || kind == QLatin1String("Domizilgesellschaft")) return QStringLiteral("10");
  if (kind == QLatin1String("Gemischte Gesellschaft")) return QStringLiteral("15");
  return {};
}

// 100 less a percentage, as a plain number.
QString remainderOf100(const QString& percent) { return (Currency::fromInt(100) - amountIn(percent)).toString(); }

void sectors(Sheet& s) {
  s.a(kA, 0) = s.master("NameSt");
  s.a(kA, 1) = s.master("PID");
  s.a(kA, 2) = QString::number(s.in().year - 1);
  federal::FillPlaceDate(s.arrays(), SheetCalcContext(s.in(), QStringLiteral("SZ")), 2, kB, 0);
  if (s.on(kB, 1)) s.n(kB, 108) = proposedRate(s);
  // The differences come first because R018 and R023 add them up. With R017 at 1000 and R018 at
  // 600, R020 becomes 60 and R021 the remaining 40.
  for (int i = 0; i <= 16; ++i) s.r(kA, i) = core::FNDiff(s.n(kA, 2 * i), s.n(kA, 2 * i + 1));
  s.r(kA, 17) = s.sumN(kA, 0, 10, 2);
  s.r(kA, 19) = s.sumN(kA, 1, 11, 2);
  s.r(kA, 18) = s.sumR(kA, 0, 5);
  s.r(kA, 20) = core::FN_Prozent(s.r(kA, 18), s.r(kA, 17), 9, 3);
  s.r(kA, 21) = remainderOf100(s.r(kA, 20));
  s.r(kA, 22) = s.sumN(kA, 12, 32, 2);
  s.r(kA, 24) = s.sumN(kA, 13, 33, 2);
  s.r(kA, 23) = s.sumR(kA, 6, 16);
  s.r(kA, 25) = core::FN_Prozent(s.r(kA, 23), s.r(kA, 22), 9, 3);
  s.r(kA, 26) = remainderOf100(s.r(kA, 25));
  for (int i = 0; i <= 23; ++i) {
    if (i == 2 || i == 3) {
      s.n(kB, 54 + i).clear();
      s.n(kB, 27 + i) = s.n(kB, i);
    } else {
      s.n(kB, 54 + i) = core::FNDiff(s.n(kB, i), core::FnAdd({s.n(kB, 27 + i), s.n(kB, 81 + i)}));
    }
  }
  // Each block yields three running results and a final amount in its cell 26. For b = 2 these are
  // R006 to R008 and N080, built from N054 to N079, so the split above must be finished first.
  for (int b = 0; b <= 3; ++b) {
    const int g = 27 * b;
    const int l = 3 * b;
    s.r(kB, l) = s.sumN(kB, g, g + 1);
    s.r(kB, l + 1) = core::FnAdd({s.r(kB, l), s.sumN(kB, g + 2, g + 12)});
    s.r(kB, l + 2) = core::FNDiff(s.r(kB, l + 1), s.sumN(kB, g + 13, g + 23));
    s.n(kB, g + 26) = core::FNDiff(s.r(kB, l + 2), s.sumN(kB, g + 24, g + 25));
  }
  const QString both = core::FnAdd({s.r(kB, 8), s.r(kB, 11)});
  s.r(kB, 12) = core::FN_Prozent(s.r(kB, 8), both, 9, 3);
  s.r(kB, 13) = core::FN_Prozent(s.r(kB, 11), both, 9, 3);
  // Uses N080 from the loop and the rate in N108, proposed or typed: 80000 at 10 percent gives
  // 8000, which R014 adds to the fourth block's N107.
  s.n(kB, 109) = core::FN_Prozent_Von(s.n(kB, 80), s.n(kB, 108), 9, 0);
  s.r(kB, 14) = core::FnAdd({s.n(kB, 107), s.n(kB, 109)});
}

}  // namespace

bool KalkFormAAOn(core::ValueArrays& pages, const SheetInputs& in) {
  bool changed = false;
  // The callback's result leaves through the captured variable, as in KalkFormVJOn; the routines
  // without a result are passed directly.
  runOnCopy(pages, in, [&](Sheet& s) { changed = depreciation(s); });
  return changed;
}

void KalkFormAKOn(core::ValueArrays& pages, const SheetInputs& in) { runOnCopy(pages, in, assetColumns); }

QString KalkFormVJOn(core::ValueArrays& pages, const SheetInputs& in) {
  QString place;
  runOnCopy(pages, in, [&](Sheet& s) { place = association(s); });
  return place;
}

void KalkFormSJOn(core::ValueArrays& pages, const SheetInputs& in) { runOnCopy(pages, in, debts); }
void KalkFormWJOn(core::ValueArrays& pages, const SheetInputs& in) { runOnCopy(pages, in, securities); }
void KalkFormSROn(core::ValueArrays& pages, const SheetInputs& in) { runOnCopy(pages, in, sectors); }

}  // namespace canton::sz
