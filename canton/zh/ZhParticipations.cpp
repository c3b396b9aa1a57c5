// The participations sheet and the acquisition cost proof: each participation's gross
// difference less the flat 5 % and its financing share, the continuation sheets' net incomes
// collected on the first sheet and related to the main return's profit.
#include "canton/zh/ZhCantonLayer.h"
#include "canton/zh/ZhSheetForms.h"

#include "canton/common/Percentage.h"
#include "canton/common/SheetInputs.h"
#include "core/Blanks.h"
#include "core/Numbers.h"

namespace canton::zh {
namespace {

constexpr int kParticipationsPerSheet = 6;
constexpr int kContinuationSheets = 9;

const core::Currency kHundred = core::Currency::fromInt(100);

// The flat 5 % of a gross difference, rounded half away from zero to whole units.
QString flatShare(const QString& gross) {
  return whole(core::AufRunden(amountIn(gross) * core::Currency::fromRaw(core::Currency::kScale / 20)));
}

// The financing share of a participation: the amount shared out in the relation of its value
// to the sheet's total, rounded to whole units; "" without a total.
QString financingShare(const QString& shared, const QString& value, const QString& total) {
  if (amountIn(total) <= core::Currency()) return {};
  return whole(core::RatioRounded(amountIn(shared), amountIn(value), amountIn(total), 0));
}

void participation(Sheet& s, int r) {
  const core::Currency first = s.num(kA, 5 * r);
  if (first > core::Currency()) s.n(kA, 5 * r + 2) = Percentage(s.num(kA, 5 * r + 1), first, u"0.00");
  const core::Currency total = s.num(kA, 30);
  if (total > core::Currency()) s.a(kA, 4 * r + 3) = Percentage(s.num(kA, 5 * r + 4), total, u"0.00");
  QString& gross = s.n(kA, 5 * r + 34);
  QString& flat = s.n(kA, 5 * r + 35);
  QString& financing = s.n(kA, 5 * r + 36);
  if (s.on(kA, 2)) gross = diff(s.n(kA, 5 * r + 32), s.n(kA, 5 * r + 33));
  if (s.on(kA, 3)) flat = flatShare(gross);
  if (s.on(kA, 4)) financing = financingShare(s.n(kA, 31), s.n(kA, 5 * r + 4), s.n(kA, 30));
  const core::Currency deductions = amountIn(flat) + amountIn(financing);
  const core::Currency net = amountIn(gross) - deductions;
  if (amountIn(gross) >= deductions) {
    s.r(kA, 2 * r) = whole(net);
    s.r(kA, 2 * r + 1).clear();
  } else {
    s.r(kA, 2 * r).clear();
    s.r(kA, 2 * r + 1) = whole(-net);
  }
}

// The deduction in percent of the profit, at most 100, with three decimals.
QString deduction(const QString& netIncome, const QString& profit) {
  const core::Currency ratio = core::RatioRounded(amountIn(netIncome), kHundred, amountIn(profit), 3);
  return ratio < kHundred ? Percentage(amountIn(netIncome), amountIn(profit), u"0.000")
                          : Percentage(kHundred, kHundred, u"0.000");
}

}  // namespace

void participations(Sheet& s, const QString& mainResult) {
  fillPlace(s, 29, kA);
  s.a(kA, 24) = s.master("NameSt");
  s.a(kA, 25) = s.master("Strasse");
  s.a(kA, 26) = postalPlace(s);
  fillYearLabel(s, kA, 27);
  const bool mainSheet = s.in().group == kParticipationsMain;
  if (!mainSheet) {
    s.n(kA, 30) = s.item(kParticipationsMain, kA, 2);
    s.n(kA, 31) = s.item(kParticipationsMain, kA, 3);
  }
  for (int r = 0; r < kParticipationsPerSheet; ++r) participation(s, r);
  s.r(kA, 12) = s.sumR(kA, 0, 10, 2);
  s.r(kA, 13) = s.sumR(kA, 1, 11, 2);
  if (!mainSheet) {
    for (int i = 62; i <= 64; ++i) s.n(kA, i).clear();
    return;
  }
  QStringList netIncomes{s.r(kA, 12)};
  for (int sheet = 1; sheet <= kContinuationSheets; ++sheet)
    netIncomes << s.item(QStringLiteral("BE%1").arg(sheet), kA, 4);
  s.n(kA, 62) = sum(netIncomes);
  if (s.on(kA, 1)) s.n(kA, 63) = mainResult;
  if (!notZero(s.n(kA, 63))) return;
  s.n(kA, 64) = deduction(s.n(kA, 62), s.n(kA, 63));
}

void acquisitionCosts(Sheet& s) {
  fillPlace(s, 11, kA);
  if (s.on(kA, 0)) {
    s.a(kA, 0) = s.master("NameSt");
    s.a(kA, 1) = s.master("Strasse");
    s.a(kA, 2) = postalPlace(s);
  }
  fillYearLabel(s, kA, 3);
  for (int c = 0; c < 5; ++c) {
    if (s.on(kA, 1)) {
      const core::Currency closing = s.num(kA, 10 + c) + amountIn(s.sumN(kA, 15 + c, 50 + c, 5)) -
                                     amountIn(s.sumN(kA, 55 + c, 70 + c, 5));
      s.n(kA, 75 + c) = closing.toString();
    }
    s.r(kA, c) = (s.num(kA, 75 + c) - s.num(kA, 80 + c)).toString();
  }
}

void ZhCantonLayer::KalkFormBE() {
  const QString profit = hauptErgebnis_;
  runSheet("BE", [&profit](Sheet& s) { participations(s, profit); });
}

void ZhCantonLayer::KalkFormNA() { runSheet("NA", acquisitionCosts); }

}  // namespace canton::zh
