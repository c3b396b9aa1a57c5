// The Thurgau main return and the out-of-canton return GA: the master data of page A, the
// seven-year loss table of page D, the profit of page B and the capital of page C, the shared
// values they set and the main return's record.
#include "canton/tg/TgMainReturn.h"

#include "canton/common/HandOverRecord.h"
#include "canton/common/SevenYearLossOffset.h"
#include "canton/common/SheetCalcContext.h"
#include "core/Currency.h"
#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "federal/SharedSteps.h"

#include <algorithm>
#include <string>

namespace canton::tg {
namespace {

using core::Currency;

// Page A: the letter address, the business year and, while D001 is linked, the representative
// (the lines move up by one without a first name).
void taxpayerAndRepresentative(Sheet& s) {
  federal::FillTaxpayerHeader(s.arrays(), SheetCalcContext(s.in(), QStringLiteral("TG")), 0, 8, 9, kA);
  // Without the link the representative's lines are left as they stand.
  if (!s.on(kA, 1)) return;
  const QString place = s.master("VerPLZ") + QLatin1Char(' ') + s.master("VerOrt");
  s.a(kA, 28) = s.master("VerName");
  if (!s.master("VerVorname").trimmed().isEmpty()) {
    s.a(kA, 29) = s.master("VerVorname");
    s.a(kA, 30) = s.master("VerAdresse");
    s.a(kA, 31) = place;
    s.a(kA, 49) = s.master("VerTel");
  } else {
    s.a(kA, 29) = s.master("VerAdresse");
    s.a(kA, 30) = place;
    s.a(kA, 31) = s.master("VerTel");
  }
}

// The seven years before the last one, oldest first, over the loss table's columns.
void yearLabels(Sheet& s) {
  // For the year 2015 this gives 2007 in A022 up to 2013 in A028.
  for (int i = 0; i <= 6; ++i) s.a(kD, 22 + i) = QString::number(s.in().year - 8 + i);
}

class MainReturn {
 public:
  explicit MainReturn(Sheet& s) : s_(s) {}

  // The order matters: the loss offset comes before profit(), which reads its results on page D,
  // and profit() before capital(), which needs B023 and the linked C035. The record comes last
  // because it holds values both of them set.
  TgReturnResult run() {
    taxpayerAndRepresentative(s_);
    yearLabels(s_);
    for (int j = 0; j <= 6; ++j)
      if (s_.on(kD, j)) s_.n(kD, 8 + j) = s_.n(kD, j);
    // The link D008 belongs to row 1, D007 to row 2.
    offsetSevenYearLosses(s_, kD, 0, 8, 0);
    offsetSevenYearLosses(s_, kD, 8, 7, 2);
    TgReturnResult result = profit();
    capital();
    result.place = s_.a(kD, 17);
    handover::Record record;
    // The reader takes these items by position, so a new value must not shift the others. Canton
    // profit R4 stands at places 4 and 6, federal profit R9 at 5 and the capital at 7.
    record << s_.n(kB, 23) << s_.n(kB, 22) << s_.n(kB, 42) << s_.r(kB, 4) << s_.r(kB, 9) << s_.r(kB, 4) << s_.n(kC, 57);
    result.record = record.text();
    return result;
  }

 private:
  TgReturnResult profit() {
    Sheet& s = s_;
    s.n(kB, 16).clear();
    // The federal column copies the canton column cell by cell where linked, before either is
    // summed: N023 takes N000 and N038 takes N015. N016 has no federal counterpart, so N039 and
    // N041 use the offset 22 and take N017 and N019.
    for (int i = 23; i <= 38; ++i)
      if (s.on(kB, i)) s.n(kB, i) = s.n(kB, i - 23);
    for (const int i : {39, 41})
      if (s.on(kB, i)) s.n(kB, i) = s.n(kB, i - 22);
    s.r(kB, 0) = s.sumN(kB, 0, 10);
    s.r(kB, 5) = s.sumN(kB, 23, 33);
    s.r(kB, 1) = s.sumN(kB, 11, 17);
    s.r(kB, 6) = s.sumN(kB, 34, 39);
    s.r(kB, 2) = core::FN_Diff(s.r(kB, 0), s.r(kB, 1));
    s.r(kB, 7) = core::FN_Diff(s.r(kB, 5), s.r(kB, 6));
    if (s.on(kB, 0)) {
      s.n(kB, 18) = s.r(kD, 1);
      s.n(kB, 40) = s.r(kD, 3);
    }
    s.r(kB, 3) = core::FnAdd({s.r(kB, 2), s.n(kB, 18)});
    s.r(kB, 8) = core::FnAdd({s.r(kB, 7), s.n(kB, 40)});
    s.r(kB, 4) = core::FN_Diff(s.r(kB, 3), s.sumN(kB, 19, 20));
    s.r(kB, 9) = core::FN_Diff(s.r(kB, 8), s.n(kB, 41));
    if (!notZero(s.d(kB, 152))) s.d(kB, 152) = QStringLiteral("360");
    TgReturnResult result;
    // Only N019 is taken off here, while R4 also loses N020: with R3 1000, N019 100 and N020 50
    // the shared profit is 900 and R4 is 850.
    result.profit = core::FNDiff(s.r(kB, 3), s.n(kB, 19));
    result.federalProfit = s.r(kB, 9);
    if (notZero(s.d(kB, 22))) s.n(kB, 22) = numericItem(s, QStringLiteral("ABA"), kC, 1, kB, 22);
    if (notZero(s.d(kB, 42))) s.n(kB, 42) = numericItem(s, QStringLiteral("A2A"), kB, 1, kB, 42);
    // Fetched here because capital() adds N035 into R4 and may copy it to N050.
    if (s.on(kC, 35)) s.n(kC, 35) = numericItem(s, QStringLiteral("BVA"), kA, 1, kC, 35);
    return result;
  }

  void capital() {
    Sheet& s = s_;
    // The canton profit line is preferred; the federal one steps in only when that is blank.
    if (s.on(kC, 1)) s.n(kC, 1) = s.n(kB, 0).trimmed().isEmpty() ? s.n(kB, 23) : s.n(kB, 0);
    s.n(kC, 33).clear();
    s.n(kC, 40).clear();
    for (const int date : {3, 4})
      if (s.a(kC, date).trimmed().isEmpty()) s.a(kC, date) = s.a(kA, 9);
    // The step of 4 adds one cell from each row, so N068 is N060 plus N064. These column totals
    // must exist before R13 sums them.
    for (int i = 0; i <= 3; ++i) s.n(kC, 68 + i) = s.sumN(kC, 60 + i, 64 + i, 4);
    s.r(kC, 11) = s.sumN(kC, 60, 63);
    s.r(kC, 12) = s.sumN(kC, 64, 67);
    s.r(kC, 13) = s.sumN(kC, 68, 71);
    s.r(kC, 14) = s.r(kC, 13);
    if (s.on(kC, 72)) s.n(kC, 72) = s.r(kC, 14);
    s.r(kC, 0) = s.sumN(kC, 0, 1);
    s.r(kC, 1) = s.sumN(kC, 2, 10);
    s.n(kC, 7) = core::FNDiff(s.r(kC, 0), core::FnAdd({s.sumN(kC, 2, 6), s.sumN(kC, 8, 10)}));
    // N033 raises R4 and N040 lowers R5, so just one of them may carry the balance: N007 of 30
    // puts 30 in N033, and -30 puts 30 in N040. Both were cleared above so that a change of sign
    // leaves no old amount behind.
    if (s.num(kC, 7) > Currency()) s.n(kC, 33) = s.n(kC, 7);
    else s.n(kC, 40) = core::Trm(-s.num(kC, 7));
    // N055 takes N040 and N048 takes N033, so the balance has to be split before this copy.
    for (int i = 41; i <= 55; ++i)
      if (s.on(kC, i)) s.n(kC, i) = s.n(kC, i - 15);
    if (s.on(kC, 59)) s.n(kC, 59) = s.n(kC, 58);
    s.r(kC, 4) = core::FnAdd({s.sumN(kC, 26, 35), s.n(kC, 58), s.r(kC, 14)});
    s.r(kC, 6) = core::FnAdd({s.sumN(kC, 41, 50), s.n(kC, 59), s.n(kC, 72)});
    // The differences on the values as read; a column's capital never below its first value.
    s.r(kC, 5) = core::Trm(std::max(s.rnum(kC, 4) - s.num(kC, 40), s.num(kC, 26)));
    // With R6 100, N055 80 and N041 50 the difference of 20 is lifted to 50.
    s.r(kC, 7) = core::Trm(std::max(s.rnum(kC, 6) - s.num(kC, 55), s.num(kC, 41)));
    if (notZero(s.d(kC, 57))) s.n(kC, 57) = s.r(kC, 5);
  }

  Sheet& s_;
};

// The out-of-canton return has a single profit column and so offsets only one loss row, whose
// result R3 of page D feeds N016. It leaves the result's record unset.
TgReturnResult outOfCanton(Sheet& s) {
  taxpayerAndRepresentative(s);
  yearLabels(s);
  offsetSevenYearLosses(s, kD, 8, 7, 2);
  s.r(kB, 0) = core::FnAdd({s.sumN(kB, 0, 9), s.n(kB, 20)});
  s.r(kB, 1) = s.sumN(kB, 10, 15);
  s.r(kB, 2) = core::FNDiff(s.r(kB, 0), s.r(kB, 1));
  if (s.on(kB, 0)) s.n(kB, 16) = s.r(kD, 3);
  if (s.on(kB, 1)) {
    const QString share = numericItem(s, QStringLiteral("ABA"), kC, 1, kB, 19);
    // A blank share stays blank instead of turning into "0.000"; text that is no number has
    // already thrown in numericItem.
    s.n(kB, 19) = share.trimmed().isEmpty() ? QString() : core::formatPattern(core::amountOf(share), u"0.000");
  }
  s.r(kB, 3) = core::FnAdd({s.r(kB, 2), s.n(kB, 16)});
  s.r(kB, 4) = core::FNDiff(core::FNDiff(s.r(kB, 3), s.n(kB, 17)), s.n(kB, 18));

  s.n(kC, 18).clear();
  s.n(kC, 21).clear();
  if (s.a(kC, 2).trimmed().isEmpty()) s.a(kC, 2) = s.a(kA, 9);
  s.n(kC, 1) = s.n(kB, 0);
  s.r(kC, 0) = core::FnAdd({s.n(kC, 0), s.n(kC, 1)});
  s.r(kC, 1) = s.r(kC, 0);
  s.n(kC, 7) = core::FNDiff(s.r(kC, 0), core::FnAdd({s.sumN(kC, 2, 6), s.sumN(kC, 8, 10)}));
  // Unlike the main return, a zero result is written "0".
  if (s.num(kC, 7) > Currency()) s.n(kC, 18) = s.n(kC, 7);
  else s.n(kC, 21) = (-s.num(kC, 7)).toString();
  for (int i = 0; i <= 3; ++i) s.n(kC, 26 + 3 * i) = core::FnAdd({s.n(kC, 24 + 3 * i), s.n(kC, 25 + 3 * i)});
  // Sums every third cell: R5 is N024, N027, N030 and N033. R7 adds the row totals written just
  // above, so those must come first.
  for (int i = 0; i <= 2; ++i) s.r(kC, 5 + i) = s.sumN(kC, 24 + i, 33 + i, 3);
  s.r(kC, 2) = s.r(kC, 7);
  s.r(kC, 3) = core::FnAdd({s.r(kC, 2), s.sumN(kC, 11, 20), s.n(kC, 39)});
  s.r(kC, 4) = core::Fn_Max(s.n(kC, 11), core::FNDiff(s.r(kC, 3), s.n(kC, 21)));
  // R8 is the numerator of the share: 25 against 80 in N038 gives "31.25". A zero N038 skips the
  // division and leaves A008 unchanged.
  s.r(kC, 8) = core::FnAdd({s.n(kC, 36), s.n(kC, 37)});
  // The share in per cent, the exact quotient rounded once to the two places shown.
  if (notZero(s.n(kC, 38)))
    s.a(kC, 8) = core::formatPattern(core::RatioRounded(s.rnum(kC, 8), Currency::fromInt(100), s.num(kC, 38), 2), u"#0.00");
  s.n(kC, 23) = core::FNDiff(s.r(kC, 4), s.n(kC, 22));

  TgReturnResult result;
  result.place = s.a(kD, 17);
  result.profit = core::FNDiff(s.r(kB, 3), s.n(kB, 17));
  result.federalProfit = result.profit;
  return result;
}

// The routine is a plain function pointer, so a lambda passed here must not capture anything.
TgReturnResult onCopy(core::ValueArrays& arrays, const SheetInputs& in, TgReturnResult (*routine)(Sheet&)) {
  TgReturnResult result;
  runOnCopy(arrays, in, [&](Sheet& s) { result = routine(s); });
  return result;
}

}  // namespace

// Returns a blank or numeric item unchanged and throws a type mismatch for other text, before it
// can enter a sum. The error names the receiving field, not the source: target page 1 and index 22
// give the code "BVN022", the index padded to three digits.
QString numericItem(Sheet& s, const QString& group, int page, int n, int targetPage, int targetIndex) {
  const QString item = s.item(group, page, n);
  if (item.trimmed().isEmpty() || core::isNumeric(item)) return item;
  const std::string code = std::string(1, static_cast<char>('A' + targetPage)) + "VN" +
                           QStringLiteral("%1").arg(targetIndex, 3, 10, QLatin1Char('0')).toStdString();
  throw core::Error(core::errc::kTypeMismatch, s.fields().key(code) + QStringLiteral(": Type mismatch"));
}

TgReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in) {
  return onCopy(mainForm, in, [](Sheet& s) { return MainReturn(s).run(); });
}

TgReturnResult KalkFormGAOn(core::ValueArrays& pages, const SheetInputs& in) { return onCopy(pages, in, outOfCanton); }

}  // namespace canton::tg
