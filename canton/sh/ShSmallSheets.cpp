// The smaller forms: the administration companies' split of profit, the depreciation and
// value-adjustment sheets, the debts and securities lists and the summary of the salary
// certificates. Each fills the identity fields and computes its totals.
#include "canton/sh/ShSheets.h"

#include "core/Numbers.h"

namespace canton::sh {
namespace {

using core::Currency;

QString percentOf(const QString& part, const QString& whole, std::int16_t decimals) {
  return core::FN_Prozent(part, whole, 9, decimals);
}
QString rateOf(const QString& amount, const QString& rate) { return core::FN_Prozent_Von(amount, rate, 9, 0); }

// PID, name and business year into the four text fields of the page.
void identity(Sheet& s, int page, int pid, int name, int begin, int end) {
  s.a(page, pid) = s.master("PID");
  s.a(page, name) = s.master("NameSt");
  s.a(page, begin) = s.master("BeginnGJahr");
  s.a(page, end) = s.master("EndeGJahr");
}

// The texts joined by ", " where both are present, else whichever is.
QString joined(const QString& first, const QString& second) {
  if (first.isEmpty()) return second;
  if (second.isEmpty()) return first;
  return first + QStringLiteral(", ") + second;
}

// Works down page A in the order the fields depend on each other: amounts, the two percentages,
// then the results up to field 41. A field behind a flag is stored only while that flag is on;
// otherwise it keeps its value and the later lines compute with it.
void administrationSplit(Sheet& s) {
  identity(s, kA, 0, 1, 2, 3);
  // Fields 10 and 11 have to be summed before the loop, whose last round adds them into field 9.
  // The rounds give 0 = 1 + 2, 3 = 4 + 5, 6 = 7 + 8 and 9 = 10 + 11.
  s.n(kA, 10) = s.sumN(kA, 1, 7, 3);
  s.n(kA, 11) = s.sumN(kA, 2, 8, 3);
  for (int r = 0; r <= 3; ++r) s.n(kA, 3 * r) = s.sumN(kA, 3 * r + 1, 3 * r + 2);
  s.n(kA, 12) = percentOf(s.n(kA, 10), s.n(kA, 9), 3);
  // The second share is the rest to 100 rather than a percentage of its own, so no rounding gap
  // opens between the two: 30 of 120 gives 25 and leaves 75. It stays empty without a total in
  // field 9.
  s.n(kA, 13) = s.n(kA, 9).trimmed().isEmpty()
                    ? QString()
                    : core::RmNull(plain(Currency::fromInt(100) - amountIn(s.n(kA, 12))));
  s.n(kA, 21) = core::FNDiff(core::FnAdd({s.sumN(kA, 14, 15), s.sumN(kA, 17, 20)}), s.n(kA, 16));
  s.n(kA, 29) = core::FNDiff(s.sumN(kA, 24, 25), s.sumN(kA, 26, 28));
  s.n(kA, 23) = core::FNDiff(s.n(kA, 21), s.n(kA, 22));
  // A negative difference in field 23 counts as 0 from here on, in fields 33 and 40.
  s.n(kA, 30) = core::Fn_Max(QStringLiteral("0"), s.n(kA, 23));
  if (s.on(kA, 4)) s.n(kA, 32) = s.n(kA, 29);
  if (s.on(kA, 5)) s.n(kA, 33) = s.n(kA, 30);
  if (s.on(kA, 6)) s.n(kA, 34) = core::FNDiff(s.n(kA, 31), s.sumN(kA, 32, 33));
  if (s.on(kA, 1)) {
    s.n(kA, 35) = rateOf(s.n(kA, 34), s.n(kA, 12));
    s.n(kA, 36) = rateOf(s.n(kA, 34), s.n(kA, 13));
  }
  if (s.on(kA, 2)) s.n(kA, 39) = rateOf(s.n(kA, 35), s.n(kA, 37));
  if (s.on(kA, 7)) s.n(kA, 38) = s.n(kA, 36);
  s.n(kA, 40) = core::FnAdd({s.n(kA, 30), s.n(kA, 38), s.n(kA, 39)});
  if (s.on(kA, 3)) s.n(kA, 41) = core::FnAdd({s.n(kA, 40), s.n(kA, 44)});
}

void depreciation(Sheet& s) {
  identity(s, kA, 0, 1, 24, 25);
  // Each row turns four inputs into four results. Inputs 1000, 200, 100 and 275 give 1200, then
  // 1100, the rate 275 * 100 / 1100 = 25 and the closing value 825, which the takeover brings into
  // next year's opening field.
  for (int r = 0; r <= 7; ++r) {
    s.r(kA, 4 * r) = core::FnAdd({s.n(kA, 4 * r), s.n(kA, 4 * r + 1)});
    s.r(kA, 4 * r + 1) = core::FNDiff(s.r(kA, 4 * r), s.n(kA, 4 * r + 2));
    s.r(kA, 4 * r + 3) = core::FNDiff(s.r(kA, 4 * r + 1), s.n(kA, 4 * r + 3));
    // The base divides below, so a base of 0 leaves the rate empty.
    const Currency base = amountIn(s.r(kA, 4 * r + 1));
    s.r(kA, 4 * r + 2) =
        base == Currency() ? QString() : plain(amountIn(s.n(kA, 4 * r + 3)) * Currency::fromInt(100) / base);
  }
}

void valueAdjustments(Sheet& s) {
  identity(s, kA, 0, 1, 34, 35);
  // Row 1 with 500 and 450 in inputs 2 and 3 gives 50 in result 1 and 10 percent in result 5;
  // inputs 26 and 27 fill results 9 and 13 in the same way.
  for (int r = 0; r <= 3; ++r) {
    s.r(kA, r) = core::FNDiff(s.n(kA, 2 * r), s.n(kA, 2 * r + 1));
    s.r(kA, r + 4) = percentOf(s.r(kA, r), s.n(kA, 2 * r), 2);
    s.r(kA, r + 8) = core::FNDiff(s.n(kA, 2 * r + 24), s.n(kA, 2 * r + 25));
    s.r(kA, r + 12) = percentOf(s.r(kA, r + 8), s.n(kA, 2 * r + 24), 2);
  }
}

void debts(Sheet& s) {
  identity(s, kA, 60, 61, 62, 63);
  for (const int page : {kA, kB}) {
    // Even inputs go into the first total and odd ones into the second, each page for itself.
    s.r(page, 0) = s.sumN(page, 0, 18, 2);
    s.r(page, 1) = s.sumN(page, 1, 19, 2);
  }
}

void securities(Sheet& s) {
  identity(s, kA, 47, 48, 49, 50);
  // The step of 4 picks one column out of 23 rows; the column starting at field 1 has no total.
  s.r(kA, 0) = s.sumN(kA, 0, 88, 4);
  s.r(kA, 1) = s.sumN(kA, 2, 90, 4);
  s.r(kA, 2) = s.sumN(kA, 3, 91, 4);
}

bool salaryCertificates(Sheet& s) {
  identity(s, kA, 37, 38, 39, 40);
  if (s.a(kA, 36).trimmed().isEmpty()) s.a(kA, 36) = s.in().place;
  for (int i = 0; i <= 14; ++i) {
    if (!s.on(kA, i)) continue;
    const QString group = QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0'));
    // Trimmed here because joined() tests only for empty texts, and an item of blanks would leave
    // a stray comma.
    auto item = [&](int n) { return s.item(group, kA, n).trimmed(); };
    s.a(kA, 2 * i) = joined(item(2), item(3));
    s.a(kA, 2 * i + 1) = joined(joined(item(4), item(5)), item(6));
    s.n(kA, i) = s.item(group, kA, 1);
  }
  // The answer rests on the sum of amounts 0 to 4 alone, including those whose flag is off;
  // amounts 5 to 14 do not count.
  return notZero(s.sumN(kA, 0, 4));
}

}  // namespace

void KalkFormMVOn(core::ValueArrays& form, const SheetInputs& in) { runOnCopy(form, in, administrationSplit); }
void KalkFormAAOn(core::ValueArrays& form, const SheetInputs& in) { runOnCopy(form, in, depreciation); }
void KalkFormAROn(core::ValueArrays& form, const SheetInputs& in) { runOnCopy(form, in, valueAdjustments); }
void KalkFormSJOn(core::ValueArrays& form, const SheetInputs& in) { runOnCopy(form, in, debts); }
void KalkFormWJOn(core::ValueArrays& form, const SheetInputs& in) { runOnCopy(form, in, securities); }

bool KalkFormBLOn(core::ValueArrays& form, const SheetInputs& in) {
  bool changed = false;
  runOnCopy(form, in, [&changed](Sheet& s) { changed = salaryCertificates(s); });
  return changed;
}

}  // namespace canton::sh
