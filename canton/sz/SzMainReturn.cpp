// The Schwyz main return: the head of page A, the profit of page B, the capital of page C, the
// company kind of page D and the main return's record.
#include "canton/sz/SzMainReturn.h"

#include "canton/common/HandOverRecord.h"
#include "core/Currency.h"
#include "core/Numbers.h"

namespace canton::sz {
namespace {

using core::Currency;

const QString kDepreciation = QStringLiteral("AAA");
const QString kParticipation = QStringLiteral("ABA");

void head(Sheet& s) {
  for (int i = 0; i <= 4; ++i) s.a(kA, i) = s.in().address(i);
  s.a(kA, 6) = s.in().municipality;
  s.a(kA, 7) = s.master("PID");
  s.a(kA, 20) = s.master("BeginnGJahr");
  s.a(kA, 21) = s.master("EndeGJahr");
  s.a(kA, 27) = s.master("VerName");
  s.a(kA, 28) = s.master("VerAdresse");
  // With both parts empty the field still holds the single blank.
  s.a(kA, 29) = s.master("VerPLZ") + QLatin1Char(' ') + s.master("VerOrt");
}

// The canton column (R000 to R003) and the federal column (R005 to R008) of page B.
void profit(Sheet& s) {
  // Copies federal fields into the canton column: 0-7 from 24-31, 8-19 from 33-44, 20 from 46. The
  // gap at 32 is filled through N051 below; 45 has no canton field here.
  for (int i = 0; i <= 20; ++i) {
    if (!s.on(kB, i)) continue;
    const int from = i <= 7 ? i + 24 : i <= 19 ? i + 25 : 46;
    s.n(kB, i) = s.n(kB, from);
  }
  if (s.on(kB, 51)) s.n(kB, 51) = s.n(kB, 32);
  // N051 stands apart from the run 0-13 but belongs to the same sum: with it the canton column has
  // 15 addends, like 24-38 in the federal one.
  s.r(kB, 0) = core::FnAdd({s.n(kB, 51), s.sumN(kB, 0, 13)});
  s.r(kB, 5) = s.sumN(kB, 24, 38);
  s.r(kB, 1) = s.sumN(kB, 14, 20);
  s.r(kB, 6) = s.sumN(kB, 39, 46);
  s.r(kB, 2) = core::FNDiff(s.r(kB, 0), s.r(kB, 1));
  s.r(kB, 7) = core::FNDiff(s.r(kB, 5), s.r(kB, 6));
  // The offsets must be in place before R003 and R008 add them.
  if (notZero(s.d(kB, 21))) s.n(kB, 21) = s.item(kDepreciation, kB, 3);
  if (notZero(s.d(kB, 47))) s.n(kB, 47) = s.item(kDepreciation, kB, 4);
  s.r(kB, 3) = core::FnAdd({s.r(kB, 2), s.n(kB, 21)});
  s.r(kB, 8) = core::FnAdd({s.r(kB, 7), s.n(kB, 47)});
  // Both shares are fetched before N052 and N053 subtract them; item 46 serves the federal column,
  // item 45 the canton one.
  if (s.on(kB, 48)) s.n(kB, 48) = allocationSum(s, 46);
  if (s.on(kB, 22)) s.n(kB, 22) = allocationSum(s, 45);
  if (s.on(kB, 52)) s.n(kB, 52) = core::FNDiff(s.r(kB, 3), s.n(kB, 22));
  if (s.on(kB, 53)) s.n(kB, 53) = core::FNDiff(s.r(kB, 8), s.n(kB, 48));
  if (notZero(s.d(kB, 23))) s.n(kB, 23) = s.item(kParticipation, kB, 1);
  if (notZero(s.d(kB, 50))) s.n(kB, 50) = s.item(kParticipation, kB, 1);
}

// Page C: the capital with the profit carried over from page B and the allocation shares.
void capital(Sheet& s) {
  // Each odd field takes the even one after it. 23 is left out because it receives the result of
  // N042 further down.
  for (int i = 11; i <= 35; i += 2)
    if (i != 23 && s.on(kC, i)) s.n(kC, i) = s.n(kC, i + 1);
  if (s.on(kC, 48)) s.n(kC, 48) = s.n(kC, 47);
  s.r(kC, 0).clear();
  s.r(kC, 1).clear();
  // Only a blank N024 falls back to N000; a written zero counts as filled.
  if (s.on(kC, 40)) s.n(kC, 40) = s.n(kB, 24).trimmed().isEmpty() ? s.n(kB, 0) : s.n(kB, 24);
  if (s.on(kC, 41)) s.n(kC, 41) = core::FnAdd({s.n(kC, 0), s.n(kC, 40)});
  // Fields 5 to 7 lie inside the sum 1-8, so they are carried over or cleared before R002 is
  // formed.
  s.n(kC, 6) = s.n(kB, 40);
  s.n(kC, 7) = s.n(kB, 41);
  s.n(kC, 5).clear();
  s.r(kC, 2) = s.sumN(kC, 1, 8);
  if (s.on(kC, 42)) s.n(kC, 42) = core::FNDiff(s.n(kC, 41), s.r(kC, 2));
  // Both possible targets are emptied first, so a result that changed its sign leaves no old
  // amount behind.
  for (const int i : {23, 24})
    if (s.on(kC, i)) s.n(kC, i).clear();
  if (s.on(kC, 37)) {
    s.n(kC, 37).clear();
    s.n(kC, 38).clear();
  }
  // Zero or more goes to N023 and N024, a negative result to N037 and N038 without its sign: -500
  // becomes 500 there.
  const Currency result = amountIn(s.n(kC, 42));
  if (result >= Currency()) {
    for (const int i : {23, 24})
      if (s.on(kC, i)) s.n(kC, i) = s.n(kC, 42);
  } else if (s.on(kC, 37)) {
    s.n(kC, 37) = plain(-result);
    s.n(kC, 38) = s.n(kC, 37);
  }
  // These two lie within the odd and even sums that follow, so they must be empty by then.
  s.n(kC, 33).clear();
  s.n(kC, 34).clear();
  if (s.on(kC, 45)) s.n(kC, 45) = core::FnAdd({s.sumN(kC, 11, 35, 2), s.n(kC, 48)});
  if (s.on(kC, 46)) s.n(kC, 46) = core::FnAdd({s.sumN(kC, 12, 36, 2), s.n(kC, 47)});
  // N011 is the lower limit: with N011 100, N045 300 and N037 500 the difference is -200 and N043
  // becomes 100. N044 does the same with N012.
  if (s.on(kC, 43)) s.n(kC, 43) = core::Fn_Max(s.n(kC, 11), core::FNDiff(s.n(kC, 45), s.n(kC, 37)));
  if (s.on(kC, 44)) s.n(kC, 44) = core::Fn_Max(s.n(kC, 12), core::FNDiff(s.n(kC, 46), s.n(kC, 38)));
  // What is left of N044 after item 44 of each sheet SS0 to SS6 has been taken off in turn.
  if (notZero(s.d(kC, 39))) {
    QString rest = s.n(kC, 44);
    for (int sheet = 0; sheet <= 6; ++sheet)
      rest = core::FNDiff(rest, s.item(QStringLiteral("SS%1").arg(sheet), kA, 44));
    s.n(kC, 39) = rest;
  }
}

// The order matters: capital() reads page B fields that profit() has just filled, and the record
// takes fields from both.
SzMainReturnResult run(Sheet& s) {
  head(s);
  profit(s);
  capital(s);
  SzMainReturnResult result;
  result.place = s.a(kD, 16);
  // The comparison is exact apart from outer blanks; any other text leaves both flags false.
  const QString kind = s.a(kD, 0).trimmed();
  result.holding = kind == QLatin1String("Holdinggesellschaft");
  result.mixed = kind == QLatin1String("Gemischte Gesellschaft");
  result.profit = s.n(kB, 52);
  handover::Record record;
  // The four empty items hold places 4 to 7, so the later ones keep their positions; N053 is
  // stored twice, at 11 and 13.
  record << s.n(kB, 0) << s.n(kB, 16) << s.n(kB, 17) << QString() << QString() << QString() << QString()
         << s.n(kB, 50) << s.n(kB, 23) << s.n(kC, 44) << s.n(kB, 53) << s.n(kB, 52) << s.n(kB, 53) << s.n(kC, 39);
  result.record = record.text();
  return result;
}

}  // namespace

QString allocationSum(const Sheet& s, int n) {
  QString total;
  for (int sheet = 0; sheet <= 6; ++sheet) total = core::FnAdd({total, s.item(QStringLiteral("SS%1").arg(sheet), kA, n)});
  return total;
}

SzMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in) {
  SzMainReturnResult result;
  runOnCopy(mainForm, in, [&](Sheet& s) { result = run(s); });
  return result;
}

}  // namespace canton::sz
