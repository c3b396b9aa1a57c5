// The tax allocation over up to six sheets: each sheet computes its own columns and adds the
// other sheets' parts from their hand-over records, so that every sheet shows the totals over
// all sheets. On the first sheet the first column that qualifies takes the rounding remainder,
// so that the percentages of all sheets add up to exactly 100 and the allocated amounts to
// exactly the totals.
#include "canton/sh/ShSheets.h"

#include "canton/common/Percentage.h"
#include "core/Numbers.h"

#include <array>

namespace canton::sh {
namespace {

using core::Currency;

constexpr int kSheets = 6;
const QString kTicked = QStringLiteral("ü");

QString sheetGroup(int j) { return QStringLiteral("S%1").arg(j, 2, 10, QLatin1Char('0')); }

// The value written as "0.000".
QString threeDecimals(Currency value) { return Percentage(value, Currency::fromInt(100), u"0.000"); }

QString percentOf(const QString& part, const QString& whole) { return core::FN_Prozent(part, whole, 9, 3); }
QString rateOf(const QString& amount, const QString& rate) { return core::FN_Prozent_Von(amount, rate, 9, 0); }

class Allocation {
 public:
  Allocation(Sheet& s, QString nameVorname) : s_(s), name_(std::move(nameVorname)) {
    sheet_ = s.in().group.mid(1, 2).toInt();
  }

  void run() {
    prefill();
    firstBlock();
    baseAmount();
    secondBlock();
    thirdBlock();
    shares();
    profitShares();
  }

 private:
  bool first() const { return sheet_ == 0; }
  QString item(int j, int n) const { return s_.item(sheetGroup(j), kA, n); }
  // A computed value of the main return; "" when none is loaded.
  QString mainValue(int page, int i) const {
    return s_.in().mainForm != nullptr ? s_.in().mainForm->VR(page, i) : QString();
  }

  // The text with item n of every other sheet added, one sheet at a time.
  QString withOthers(QString total, int n) const {
    for (int j = 0; j < kSheets; ++j)
      if (j != sheet_) handover::addTo(total, item(j, n));
    return total;
  }
  // The exact sum of item n of sheets 1 to 5.
  Currency rest(int n) const {
    Currency total;
    for (int j = 1; j < kSheets; ++j) total += amountIn(item(j, n));
    return total;
  }
  // The exact sum of the fields at the indexes other than `skip`.
  Currency others(char kind, std::initializer_list<int> indexes, int skip) {
    Currency total;
    for (const int i : indexes)
      if (i != skip) total += amountIn(kind == 'R' ? s_.r(kA, i) : s_.n(kA, i));
    return total;
  }
  // The first of `count` fields from `from` whose amount is positive; -1 when none is.
  int firstPositive(char kind, int from, int count) {
    for (int c = 0; c < count; ++c)
      if (amountIn(kind == 'R' ? s_.r(kA, from + c) : s_.n(kA, from + c)) > Currency()) return c;
    return -1;
  }
  // On the first sheet: the percentage at `from` + t of the first positive basis becomes 100
  // less the others of this sheet and item n of the other sheets.
  QString remainderPercent(int from, int count, int t, int n) {
    std::initializer_list<int> three = {from, from + 1, from + 2};
    std::initializer_list<int> four = {from, from + 1, from + 2, from + 3};
    const Currency taken = others('R', count == 3 ? three : four, from + t) + rest(n);
    return threeDecimals(Currency::fromInt(100) - taken);
  }

  void prefill() {
    if (s_.a(kB, 5).trimmed().isEmpty()) s_.a(kB, 5) = s_.in().place;
    s_.a(kA, 11) = name_;
    s_.a(kA, 12) = s_.master("PID");
    s_.a(kA, 0) = s_.master("BeginnGJahr");
    s_.a(kA, 1) = s_.master("EndeGJahr");
    if (first() && s_.a(kA, 13).trimmed().isEmpty()) s_.a(kA, 13) = QStringLiteral("SH");
    if (first()) return;
    s_.n(kA, 101) = item(0, 34);
    s_.n(kA, 96) = item(0, 35);
    s_.n(kA, 100) = item(0, 29);
    s_.n(kA, 99) = item(0, 32);
    s_.a(kA, 9) = item(0, 30);
    s_.a(kA, 10) = item(0, 31);
  }

  void firstBlock() {
    for (int i = 0; i <= 5; ++i) s_.r(kA, i) = withOthers(s_.sumN(kA, 4 * i, 4 * i + 2), i + 5);
    for (int c = 0; c <= 2; ++c) s_.r(kA, c + 7) = s_.sumN(kA, c, c + 20, 4);
    s_.r(kA, 6) = s_.sumR(kA, 0, 5);
    for (int c = 0; c <= 2; ++c) s_.r(kA, c + 11) = percentOf(s_.r(kA, c + 7), s_.r(kA, 6));
    s_.r(kA, 85) = QStringLiteral("100");
    if (!first()) return;
    if (const int t = firstPositive('R', 7, 3); t >= 0) {
      const QString percent = remainderPercent(11, 3, t, 25);
      s_.r(kA, t + 11) = core::RmNull(percent);
    }
  }

  void baseAmount() {
    if (first() && s_.on(kA, 1)) {
      s_.n(kA, 101) = s_.in().kapital ? mainValue(kC, 4) : s_.item(QStringLiteral("VJS"), kA, 4);
    }
    const Currency base = s_.num(kA, 101);
    const Currency total = s_.rnum(kA, 6);
    for (int c = 0; c <= 2; ++c) {
      QString& allocated = s_.r(kA, c + 16);
      allocated = total == Currency() ? QString() : plain(core::RatioRounded(base, s_.rnum(kA, c + 7), total, 0));
    }
    if (!first()) return;
    if (const int t = firstPositive('R', 7, 3); t >= 0)
      s_.r(kA, t + 16) = plain(base - (others('R', {16, 17, 18}, t + 16) + rest(33)));
  }

  void secondBlock() {
    if (s_.on(kA, 5))
      for (int i = 0; i <= 3; ++i) s_.n(kA, i + 52) = rateOf(s_.n(kA, i + 36), QStringLiteral("5"));
    if (s_.on(kA, 6)) {
      for (int c = 0; c <= 2; ++c) {
        const bool basis = s_.num(kA, 101) > Currency() && amountIn(s_.sumN(kA, c + 36, c + 40, 4)) > Currency();
        s_.n(kA, c + 56) = basis ? rateOf(s_.n(kA, 100), s_.r(kA, c + 11)) : QString();
      }
      if (first())
        if (const int t = firstPositive('N', 56, 3); t >= 0)
          s_.n(kA, t + 56) = plain(s_.num(kA, 100) - (others('N', {56, 57, 58}, t + 56) + rest(16)));
    }
    for (int i = 0; i <= 7; ++i) s_.r(kA, i + 36) = withOthers(s_.sumN(kA, 4 * i + 36, 4 * i + 38), i + 11);
    for (int c = 0; c <= 2; ++c)
      s_.r(kA, c + 47) = core::FNDiff(s_.sumN(kA, c + 36, c + 40, 4), s_.sumN(kA, c + 44, c + 64, 4));
    s_.r(kA, 46) =
        core::FNDiff(s_.sumR(kA, 36, 37), core::FnAdd({s_.sumR(kA, 38, 40), s_.sumR(kA, 42, 43), s_.n(kA, 100)}));
  }

  void thirdBlock() {
    const bool same = s_.a(kA, 9) == kTicked;
    if (s_.on(kA, 7)) {
      if (same)
        for (int c = 0; c <= 2; ++c) s_.n(kA, c + 76) = s_.r(kA, c + 7);
      else
        for (int i = 76; i <= 79; ++i) s_.n(kA, i).clear();
    }
    for (int i = 0; i <= 2; ++i) s_.r(kA, i + 51) = withOthers(s_.sumN(kA, 4 * i + 76, 4 * i + 78), i + 19);
    for (int c = 0; c <= 2; ++c) s_.r(kA, c + 55) = s_.sumN(kA, c + 76, c + 84, 4);
    s_.r(kA, 54) = s_.sumR(kA, 51, 53);
    s_.r(kA, 86) = same ? QStringLiteral("100") : QString();
    s_.r(kA, 87) = s_.a(kA, 10) == kTicked ? QStringLiteral("100") : QString();
    for (int c = 0; c <= 2; ++c) s_.r(kA, c + 59) = percentOf(s_.r(kA, c + 55), s_.r(kA, 54));
    if (first())
      if (const int t = firstPositive('R', 55, 3); t >= 0) s_.r(kA, t + 59) = remainderPercent(59, 3, t, 26);
  }

  void shares() {
    s_.r(kA, 84) = withOthers(s_.sumN(kA, 106, 108), 22);
    for (int i = 0; i <= 3; ++i) s_.r(kA, i + 63) = percentOf(s_.n(kA, i + 106), s_.r(kA, 84));
    if (first())
      if (const int t = firstPositive('N', 106, 4); t >= 0) s_.r(kA, t + 63) = remainderPercent(63, 4, t, 27);
  }

  void profitShares() {
    if (first() && s_.on(kA, 2)) {
      s_.n(kA, 96) = s_.in().kapital ? mainValue(kB, 3) : s_.item(QStringLiteral("VJS"), kA, 5);
    }
    for (int i = 0; i <= 3; ++i) s_.r(kA, i + 67) = s_.r(kA, i + 46);
    s_.r(kA, 72) = core::FNDiff(s_.n(kA, 96), s_.r(kA, 67));
    if (first() && s_.on(kA, 11)) s_.n(kA, 99) = QStringLiteral("10");
    if (s_.on(kA, 8)) s_.n(kA, 97) = rateOf(s_.r(kA, 72), s_.n(kA, 99));
    s_.r(kA, 73) = core::FNDiff(s_.r(kA, 72), s_.n(kA, 97));
    s_.n(kA, 110) = first() ? s_.n(kA, 97) : QString();
    if (s_.on(kA, 9)) {
      const int percentages = s_.a(kA, 9) == kTicked ? 59 : 63;
      for (int c = 0; c <= 2; ++c) s_.n(kA, c + 88) = rateOf(s_.r(kA, 73), s_.r(kA, c + percentages));
      if (first())
        if (const int t = firstPositive('N', 88, 3); t >= 0) {
          QStringList taken;
          for (int c = 0; c <= 2; ++c)
            if (c != t) taken << s_.n(kA, c + 88);
          for (int j = 1; j < kSheets; ++j) taken << item(j, 23);
          s_.n(kA, t + 88) = core::FNDiff(s_.r(kA, 73), core::FnAdd(taken));
        }
    }
    for (int c = 0; c <= 2; ++c) s_.r(kA, c + 80) = core::FnAdd({s_.r(kA, c + 68), s_.n(kA, c + 88), s_.n(kA, c + 92)});
    s_.r(kA, 80) = core::FnAdd({s_.r(kA, 80), s_.n(kA, 110)});
    s_.r(kA, 79) = withOthers(s_.sumR(kA, 80, 83), 28);
  }

  Sheet& s_;
  QString name_;
  int sheet_ = 0;
};

}  // namespace

void KalkFormSSOn(core::ValueArrays& form, const SheetInputs& in, const QString& nameVorname) {
  runOnCopy(form, in, [&nameVorname](Sheet& s) { Allocation(s, nameVorname).run(); });
}

}  // namespace canton::sh
