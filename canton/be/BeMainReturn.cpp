// The Bern main return: the layout of older returns moved to page C, the header from the master
// data, the totals of the Einlageblätter 10 and 11, the losses carried forward, the profit and
// capital with the Bern share from the intercantonal allocation, the profit converted to a year
// of 360 days, the participations, the capital page and the 26-item hand-over record.
#include "canton/be/BeMainReturn.h"
#include "canton/be/BeSheetSteps.h"

#include "canton/common/ProratedProfit.h"
#include "core/Currency.h"
#include "core/Numbers.h"

namespace canton::be {
namespace {

using core::Currency;

// The exact sum of item `n` of the records of the groups, as whole-number text.
QString exactItemSum(const Sheet& s, const QStringList& groups, int n) {
  Currency total;
  for (const QString& group : groups) total = total + amountIn(s.item(group, kA, n));
  return whole(total);
}

// A source switch that reads as 1: the company's own value.
bool ownValue(const QString& source) { return amountIn(source) == Currency::fromInt(1); }

class MainReturn : public Sheet {
 public:
  using Sheet::Sheet;

  BeMainReturnResult run() {
    migrateLayout();
    header();
    profit();
    capital();
    BeMainReturnResult result;
    result.record = record();
    result.place = a(kD, 27);
    return result;
  }

 private:
  // Returns of the year's first layout kept these fields on page B.
  void migrateLayout() {
    if (in().year != 2015) return;
    auto move = [](QString& from, QString& to) {
      if (from.trimmed().isEmpty()) return;
      to = from;
      from.clear();
    };
    for (int i = 0; i <= 9; ++i) move(n(kB, 25 + i), n(kC, 29 + i));
    move(n(kB, 49), n(kC, 39));
    move(a(kB, 18), a(kC, 12));
    move(a(kB, 19), a(kC, 13));
  }

  void header() {
    a(kA, 64) = QString::number(in().year - 1);
    if (!on(kA, 100)) return;
    a(kA, 5) = in().municipality;
    a(kA, 6) = master("RegisterNr");
    a(kA, 19) = master("BeginnGJahr");
    a(kA, 20) = master("EndeGJahr");
    if (!master("VerName").trimmed().isEmpty()) {
      a(kA, 0) = master("VerName");
      a(kA, 1) = master("VerAdresse");
      a(kA, 2) = master("VerPLZ") + QLatin1Char(' ') + master("VerOrt");
      a(kA, 3).clear();
      a(kA, 4).clear();
      for (int line = 0; line <= 4; ++line) a(kA, 59 + line) = in().address(line);
    } else {
      for (int line = 0; line <= 4; ++line) {
        a(kA, line) = in().address(line);
        a(kA, 59 + line).clear();
      }
    }
  }

  void profit() {
    const QStringList e0 = series("E0", 10);
    const QStringList e1 = series("EE", 4);
    const std::pair<int, int> e0Items[] = {{1, 1}, {3, 4}, {4, 6}};
    for (const auto& [field, item] : e0Items)
      if (nonZero(d(kB, field))) n(kB, field) = itemSum(*this, e0, item);
    const std::pair<int, int> e1Items[] = {{5, 1}, {6, 2}, {8, 3}};
    for (const auto& [field, item] : e1Items)
      if (nonZero(d(kB, field))) n(kB, field) = exactItemSum(*this, e1, item);

    r(kB, 0) = diff(sumN(kB, 0, 8), sumN(kB, 9, 11));
    n(kB, 12) = losses(35);
    r(kB, 1) = sum({r(kB, 0), n(kB, 12)});
    const QString profitShare = item(QStringLiteral("E20"), kA, 27);
    if (nonZero(d(kB, 13))) n(kB, 13) = ownValue(d(kB, 151)) ? r(kB, 1) : shareOf(profitShare, r(kB, 1));
    // A damaged day count reads as the year of 360 days, as the reader presets it.
    if (nonZero(d(kB, 14))) n(kB, 14) = ProrateToYear(r(kB, 1), d(kB, 150), 1).rateSetting;
    n(kB, 20) = losses(42);
    if (on(kB, 25)) {
      QString joined;
      for (int i = 16; i <= 20; ++i) joined += n(kB, i);
      n(kB, 15) = joined.trimmed().isEmpty() ? QString() : r(kB, 0);
    }
    r(kB, 2) = sumN(kB, 15, 19);
    r(kB, 3) = sum({r(kB, 2), n(kB, 20)});
    if (nonZero(d(kB, 21))) n(kB, 21) = ownValue(d(kB, 152)) ? r(kB, 3) : shareOf(profitShare, r(kB, 1));
    if (nonZero(d(kB, 24))) n(kB, 24) = item(QStringLiteral("E30"), kA, 9);
    if (nonZero(d(kB, 23))) n(kB, 23) = item(QStringLiteral("E30"), kA, 10);
  }

  // The seven years from B.VN(first).
  QString losses(int first) {
    QStringList years;
    for (int i = first; i < first + 7; ++i) years << n(kB, i);
    return cappedRunningSum(years);
  }

  void capital() {
    n(kC, 30) = n(kB, 0);
    n(kC, 31) = sumN(kC, 29, 30);
    n(kC, 39) = core::FN_Prozent(n(kC, 32), n(kC, 0), 9, 3);
    r(kC, 6) = diff(n(kC, 31), sumN(kC, 32, 38));
    const std::pair<int, int> added[] = {{2, 25}, {5, 26}, {6, 27}};
    for (const auto& [field, from] : added)
      if (on(kC, field)) n(kC, field) = sum({n(kC, from), n(kC, from + 9)});
    n(kC, 7) = r(kC, 6);
    const QStringList e0 = series("E0", 10);
    const std::pair<int, int> e0Items[] = {{8, 2}, {9, 3}, {10, 5}};
    for (const auto& [field, item] : e0Items)
      if (nonZero(d(kC, field))) n(kC, field) = itemSum(*this, e0, item);
    const QString total = sum({sumN(kC, 0, 12), n(kC, 28)});
    if (on(kC, 160)) n(kC, 24) = core::Fn_Max(sum({n(kC, 0), n(kC, 1)}), total);
    if (nonZero(d(kC, 13)))
      n(kC, 13) = ownValue(d(kC, 151)) ? n(kC, 24) : shareOf(item(QStringLiteral("E20"), kA, 28), n(kC, 24));
    if (on(kC, 14)) n(kC, 16) = sumN(kC, 17, 20).isEmpty() ? QString() : total;
    r(kC, 3) = sumN(kC, 16, 20);
  }

  QString record() {
    handover::Record out;
    out << a(kA, 19).trimmed() << a(kA, 20).trimmed() << r(kB, 1) << r(kB, 3) << d(kB, 1) << d(kB, 2) << n(kB, 13)
        << n(kB, 14) << n(kB, 21) << n(kB, 22) << n(kB, 23) << d(kB, 0) << n(kC, 0) << n(kC, 24) << n(kC, 13) << r(kC, 2)
        << (amountIn(d(kC, 1)) == Currency() ? n(kC, 24) : r(kC, 3)) << r(kC, 2) << n(kB, 24) << n(kB, 23) << QString()
        << n(kB, 13) << n(kB, 14) << n(kB, 21) << n(kC, 13) << n(kC, 24);
    return out.text();
  }
};

}  // namespace

QString cappedRunningSum(const QStringList& amounts) {
  Currency running;
  for (const QString& amount : amounts) {
    running = running + core::AufRunden(amountIn(amount));
    if (running > Currency()) running = Currency();
  }
  return whole(running);
}

BeMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in) {
  FormFields(mainForm, in.group + in.formCode).checkAmounts();
  core::ValueArrays work = mainForm;
  MainReturn sheet(work, in);
  BeMainReturnResult result = sheet.run();
  mainForm = std::move(work);
  return result;
}

}  // namespace canton::be
