// The tax allocation "Steuerausscheidung" and its six supplementary sheets. The allocation's
// page B and a sheet's page A share the rows table, the allocation's page C and a sheet's page
// B the factors table; each of the seven adds the saved records of the other six, so that every
// one shows the grand totals.
#include "canton/common/Percentage.h"
#include "canton/common/SheetCalcContext.h"
#include "canton/common/SheetInputs.h"
#include "canton/zh/ZhCantonLayer.h"
#include "canton/zh/ZhTaxSheets.h"
#include "core/Blanks.h"
#include "core/Numbers.h"
#include "federal/SharedSteps.h"

#include <functional>
#include <vector>

namespace canton::zh {
namespace {

using core::Currency;

const QString kAllocation = QStringLiteral("SAA");
constexpr int kSheets = 6;
const QString kTick = QStringLiteral("ü");

// The saved record of page A of another of the seven, and its item of the further values of
// the first group (the allocation and the sheets number their records differently there).
struct OtherRecord {
  QString group;
  int furtherItem;
};

// A quota: part in % of whole, as the table writes it.
using Quota = std::function<QString(const QString& part, const QString& whole)>;

// The records that the open one adds: the allocation's sees the six sheets, a sheet the
// allocation's and the five other sheets.
std::vector<OtherRecord> othersOf(int ownSheet, bool fromAllocation) {
  std::vector<OtherRecord> others;
  if (!fromAllocation) others.push_back({kAllocation, 18});
  for (int i = 0; i < kSheets; ++i)
    if (fromAllocation || i != ownSheet) others.push_back({QStringLiteral("SL%1").arg(i), 20});
  return others;
}

class Tables {
 public:
  Tables(Sheet& s, std::vector<OtherRecord> others) : s_(s), others_(std::move(others)) {}

  // Four rows of seven and five values, a further value per row and the totals row, with the
  // quotas of each row in the first group and in both.
  void rows(int page, const Quota& quota) {
    for (int c = 0; c <= 6; ++c) {
      QString& total = s_.n(page, 48 + c);
      total = columnOf(page, c);
      for (const OtherRecord& other : others_) total = sum({total, item(other, c + 1)});
    }
    s_.n(page, 67) = s_.sumN(page, 63, 66);
    for (const OtherRecord& other : others_) s_.n(page, 67) = sum({s_.n(page, 67), item(other, other.furtherItem)});
    for (int r = 0; r <= 4; ++r) s_.r(page, 5 * r) = sum({s_.sumN(page, 12 * r, 12 * r + 6), s_.n(page, 63 + r)});
    quotas(page, 1, 20, quota);
    for (int c = 0; c <= 4; ++c) {
      QString& total = s_.n(page, 55 + c);
      total = columnOf(page, 7 + c);
      for (const OtherRecord& other : others_) total = sum({total, item(other, c + 8)});
    }
    for (int r = 0; r <= 4; ++r) s_.r(page, 5 * r + 2) = s_.sumN(page, 12 * r + 7, 12 * r + 11);
    for (int r = 0; r <= 4; ++r) s_.r(page, 5 * r + 3) = sum({s_.r(page, 5 * r), s_.r(page, 5 * r + 2)});
    s_.r(page, 21) = s_.sumN(page, 55, 59);
    s_.r(page, 22) = sum({s_.r(page, 20), s_.r(page, 21)});
    quotas(page, 4, 22, quota);
  }

  // Four factor lines over four places with their line totals, the column totals and the
  // places' quotas; and the one line of the second method with its quotas.
  void factors(int page, const Quota& quota) {
    for (int r = 0; r <= 3; ++r) {
      QString& total = s_.n(page, 5 * r + 4);
      total = s_.sumN(page, 5 * r, 5 * r + 3);
      for (const OtherRecord& other : others_) total = sum({total, item(other, 13 + r)});
    }
    for (int c = 0; c <= 4; ++c) s_.n(page, 20 + c) = s_.sumN(page, c, c + 15, 5);
    placeQuotas(page, 20, 24, 25, quota);
    QString& second = s_.n(page, 34);
    second = s_.sumN(page, 30, 33);
    for (const OtherRecord& other : others_) second = sum({second, item(other, 17)});
    placeQuotas(page, 30, 34, 35, quota);
  }

 private:
  QString item(const OtherRecord& other, int n) const { return s_.item(other.group, kA, n); }
  QString columnOf(int page, int c) { return s_.sumN(page, c, c + 36, 12); }

  // The quotas of rows 0 to 3 at 5r + offset, of their value at 5r + offset - 1 over the
  // computed total; emptied when the total is 0.
  void quotas(int page, int offset, int totalIndex, const Quota& quota) {
    const QString total = s_.r(page, totalIndex);
    for (int r = 0; r <= 3; ++r) {
      QString& target = s_.r(page, 5 * r + offset);
      target = notZero(total) ? quota(s_.r(page, 5 * r + offset - 1), total) : QString();
    }
  }

  void placeQuotas(int page, int first, int totalIndex, int target, const Quota& quota) {
    const QString total = s_.n(page, totalIndex);
    for (int c = 0; c <= 3; ++c) s_.n(page, target + c) = notZero(total) ? quota(s_.n(page, first + c), total) : QString();
  }

  Sheet& s_;
  std::vector<OtherRecord> others_;
};

QString allocationQuota(const QString& part, const QString& whole) { return core::FN_Prozent(part, whole, 9, 3); }

// 100 less the fourth place's quota, as plain number text.
QString hundredLess(const QString& quota) { return plain(Currency::fromInt(100) - amountIn(quota)); }

Currency percentOf(Sheet& s, int page, int amount, int rate) {
  return s.num(page, amount) * s.num(page, rate) / Currency::fromInt(100);
}

}  // namespace

void taxAllocation(Sheet& s) {
  const SheetInputs& in = s.in();
  federal::FillTaxpayerHeader(s.arrays(), SheetCalcContext(in, QStringLiteral("ZH")), 2, -1, -1, kA);
  s.a(kA, 0) = s.master("RegisterNr");
  s.a(kA, 1) = in.municipality;
  if (core::isBlank(s.a(kA, 41))) s.a(kA, 41) = QString::number(in.year - 1);
  for (int i = 0; i <= 2; ++i) s.a(kC, i) = s.a(kB, i);

  Tables tables(s, othersOf(0, true));
  tables.rows(kB, allocationQuota);

  // The capital and the canton's share of it, the company's from the main return in memory,
  // an association's from its saved return.
  if (notZero(s.d(kB, 60)))
    s.n(kB, 60) = in.kapital ? (in.mainForm ? in.mainForm->VN(kC, 46) : QString()) : s.item(QStringLiteral("VJA"), kA, 4);
  s.n(kB, 61) = s.r(kB, 4);
  s.n(kB, 62) = core::FN_Prozent_Von(s.n(kB, 60), s.n(kB, 61), 9, 0);

  // Neither box ticked chooses the first method.
  if (core::isBlank(s.a(kC, 4)) && core::isBlank(s.a(kC, 5))) s.a(kC, 4) = kTick;
  const bool firstMethod = s.a(kC, 4) == kTick;
  if (s.on(kC, 2))
    for (int j = 0; j <= 3; ++j) s.n(kC, j) = firstMethod ? s.r(kB, 5 * j + 3) : QString();
  tables.factors(kC, allocationQuota);
  const bool firstQuotas = !core::isBlank(s.n(kC, 25)) || !core::isBlank(s.n(kC, 26));
  s.n(kC, 29) = firstQuotas ? hundredLess(s.n(kC, 28)) : QString();
  s.n(kC, 39) = hundredLess(s.n(kC, 38));

  if (notZero(s.d(kC, 40)))
    s.n(kC, 40) = in.kapital ? (in.mainForm ? in.mainForm->VN(kB, 53) : QString()) : s.item(QStringLiteral("VJA"), kA, 5);
  s.n(kC, 41) = whole(percentOf(s, kC, 40, 49));
  s.n(kC, 42) = whole(s.num(kC, 40) - s.num(kC, 41));
  if (s.on(kC, 0)) s.n(kC, 50) = firstMethod ? s.n(kC, 25) : s.n(kC, 35);
  s.n(kC, 43) = whole(percentOf(s, kC, 42, 50));
  s.n(kC, 45) = sum({s.n(kC, 43), s.n(kC, 44)});
  if (s.on(kC, 1)) s.n(kC, 51) = firstMethod ? s.n(kC, 29) : s.n(kC, 39);
  s.n(kC, 46) = whole(percentOf(s, kC, 42, 51));
  s.n(kC, 48) = sum({s.n(kC, 46), s.n(kC, 47)});

  s.n(kD, 7) = rdiff(s.n(kD, 0), s.sumN(kD, 1, 6));
  s.n(kD, 15) = rdiff(s.n(kD, 8), s.sumN(kD, 9, 14));
}

void allocationSheet(Sheet& s) {
  for (int i = 0; i <= 2; ++i) s.a(kB, i) = s.a(kA, i);
  s.a(kB, 4) = s.a(kA, 6);
  // The sheet's own contribution is its current values, never its saved record.
  Tables tables(s, othersOf(sheetOf(s.in().group), false));
  tables.rows(kA, [](const QString& part, const QString& whole) { return Percentage(amountIn(part), amountIn(whole), u"0.000"); });
  if (s.on(kB, 1))
    for (int j = 0; j <= 3; ++j) s.n(kB, j) = s.r(kA, 5 * j + 3);
  tables.factors(kB, [](const QString& part, const QString& whole) { return plain(amountIn(PlainPercentage(amountIn(part), amountIn(whole)))); });
}

void ZhCantonLayer::KalkFormSA() { runSheet("SA", taxAllocation); }
void ZhCantonLayer::KalkFormSL() { runSheet("SL", allocationSheet); }

}  // namespace canton::zh
