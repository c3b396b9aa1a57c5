// Allegato 8 step by step on the open sheet.
#include "canton/ti/TiAllocation.h"

#include "core/Dates.h"
#include "core/DayCounts.h"
#include "core/DecimalFactor.h"
#include "core/Numbers.h"

#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>

namespace canton::ti {
namespace {

using core::Currency;

constexpr int kColumns = 4;
constexpr int kSheets = 7;
// ticked() compares with this text exactly, so a field holding any other text counts as not
// ticked.
const QString kTicked = QStringLiteral("ü");

QString written(Currency amount) { return core::RmNull(QVariant::fromValue(amount)); }

// A distribution over the four columns of a row: the amount of each column (none: the column
// keeps its value), which column may take the remainder, whether the other columns count
// rounded, the total and the value of the continuation sheets' records that counts as theirs.
struct Distribution {
  // 'R' addresses the r arrays; any other letter falls to the n arrays (see field()).
  char kind = 'N';
  int page = 0;
  int first = 0;
  std::function<std::optional<QString>(int j)> amount;
  // Asked only after the amounts are written, so it may read the very fields being distributed.
  std::function<bool(int j)> qualifies;
  bool rounded = false;
  QString total;
  int recordValue = 0;
  // The remainder written as FNDiff of the total (an amount that may be 0 but not empty).
  bool asDifference = false;
};

// One run over one open sheet. Page A's results, quota_ among them, feed page B, so pageA() has to
// run first.
class Allocation {
 public:
  explicit Allocation(Sheet& s) : s_(s), sheet_(sheetOf(s.in().group)) {}

  void run() {
    s_.a(kA, 0) = s_.master("RegisterNr");
    s_.a(kA, 1) = s_.master("NameSt");
    if (s_.a(kB, 11).trimmed().isEmpty()) s_.a(kB, 11) = s_.in().place;
    if (main()) {
      s_.a(kA, 2) = QStringLiteral("Ticino");
    } else {
      // A continuation sheet takes its bases from the main sheet's record on each run, so whatever
      // these fields held before is overwritten.
      s_.n(kA, 58) = mainItem(kA, 2);
      s_.n(kA, 59) = mainItem(kA, 3);
      s_.n(kA, 61) = mainItem(kA, 4);
      for (int i = 0; i <= 9; ++i) s_.a(kA, 46 + i) = mainItem(kA, 5 + i);
    }
    // The dates are normalised before pageA() counts the days between fields 10 to 13 and 14 to
    // 17.
    for (const auto& [from, to] : {std::pair{10, 17}, {22, 29}, {38, 45}})
      for (int i = from; i <= to; ++i) normaliseDate(s_.a(kA, i));
    pageA();
    pageB();
  }

 private:
  bool main() const { return sheet_ == 0; }
  QString group(int k) const { return QStringLiteral("SA%1").arg(k); }
  QString mainItem(int page, int n) const { return s_.item(group(0), page, n); }
  bool ticked(int page, int i) { return s_.a(page, i) == kTicked; }
  bool above0(const QString& text) const { return amountIn(text) > Currency(); }
  QString& field(char kind, int page, int i) { return kind == 'R' ? s_.r(page, i) : s_.n(page, i); }

  static void normaliseDate(QString& entry) {
    // A blank entry stays as it is; pageA() takes a blank start or end as a quota of 0.
    if (entry.trimmed().isEmpty()) return;
    entry = core::Is_Datum(entry, true, QString(), QStringLiteral("DD.MM.YYYY"));
  }

  // The sheet's own values plus the named value of every other sheet's record.
  QString total(int page, int from, int to, int step, int recordValue) {
    // The sheet's own record is left out because its current values are already in the sum; adding
    // it would count them twice. On sheet 2 the records 0, 1, 3, 4, 5 and 6 are added.
    QStringList parts{s_.sumN(page, from, to, step)};
    for (int k = 0; k < kSheets; ++k)
      if (k != sheet_) parts << s_.item(group(k), page, recordValue);
    return core::FnAdd(parts);
  }

  // The amount by the time quota of column j, in whole units.
  QString byTime(const QString& amount, int j) const {
    // With a quota of 0.5 an amount of 1000 gives 500; a column without both dates has quota 0.
    return core::Trm(core::AufRunden(core::timesFactor(amountIn(amount), quota_[static_cast<std::size_t>(j)])));
  }

  // Writes the amounts, then on the main sheet replaces the first qualifying column with whatever
  // the total leaves after all the others. With a total of 100, columns of 33.333, 33.333, 33.333
  // and 0, and nothing on the other sheets, the first becomes 100 - 66.666 = 33.334.
  void distribute(const Distribution& d) {
    for (int j = 0; j < kColumns; ++j)
      if (const std::optional<QString> value = d.amount(j)) field(d.kind, d.page, d.first + j) = *value;
    // Only the main sheet corrects; the continuation sheets keep their own amounts.
    if (!main()) return;
    int first = -1;
    for (int j = 0; j < kColumns && first < 0; ++j)
      if (d.qualifies(j)) first = j;
    // Without a qualifying column there is nowhere to put the remainder, so the amounts stay as
    // written.
    if (first < 0) return;
    Currency others;
    for (int j = 0; j < kColumns; ++j) {
      if (j == first) continue;
      const Currency amount = amountIn(field(d.kind, d.page, d.first + j));
      // Rounding applies to this sheet's columns only; the values from the records below are added
      // as they stand.
      others += d.rounded ? core::AufRunden(amount) : amount;
    }
    for (int k = 1; k < kSheets; ++k) others += amountIn(s_.item(group(k), d.page, d.recordValue));
    field(d.kind, d.page, d.first + first) =
        d.asDifference ? core::FNDiff(d.total, others.toString()) : written(amountIn(d.total) - others);
  }

  // A distribution whose first column is the lowest with an amount above 0.
  Distribution onAmounts(char kind, int page, int first, std::function<std::optional<QString>(int)> amount, bool rounded,
                         const QString& total, int recordValue) {
    Distribution d{kind, page, first, std::move(amount), {}, rounded, total, recordValue};
    // Reads the field after the amounts are written, so a column that kept its earlier value can
    // qualify too.
    d.qualifies = [this, kind, page, first](int j) { return above0(field(kind, page, first + j)); };
    return d;
  }
  // A distribution of 100 per cent, whose first column is the lowest whose base is above 0.
  Distribution quotas(int page, int first, std::function<QString(int)> quota, std::function<QString(int)> base,
                      int recordValue) {
    Distribution d{'R', page, first, [quota](int j) { return std::optional<QString>(quota(j)); }, {}, false,
                   QStringLiteral("100"), recordValue};
    // Tests the base and not the quota, so a column with a small positive base qualifies even
    // where its quota comes out as 0.
    d.qualifies = [this, base](int j) { return above0(base(j)); };
    return d;
  }

  // The steps build on each other: column sums need the distributed rows, quotas need the column
  // sums, and the next distribution needs the corrected quotas. Moving a block up makes it read
  // the values of the previous run.
  void pageA() {
    // Row r lies in fields 4r to 4r+3 and its total in 52+r: fields 8 to 11 add up to field 54,
    // with value 17 of the other sheets' records.
    for (int r = 0; r <= 4; ++r) s_.n(kA, 52 + r) = total(kA, 4 * r, 4 * r + 3, 1, 15 + r);
    s_.n(kA, 57) = total(kA, 20, 23, 1, 30);
    for (int j = 0; j < kColumns; ++j) {
      const QString& start = s_.a(kA, 10 + j);
      const QString end = s_.a(kA, 14 + j).trimmed();
      quota_[static_cast<std::size_t>(j)] =
          !start.trimmed().isEmpty() && !end.isEmpty() ? core::FnAnzahlTage(start, end, Currency::fromInt(360)) / 360.0 : 0;
    }
    // The flags guard the calculated rows: while one is off, its distribution does not run and the
    // fields keep what they hold.
    if (s_.on(kA, 1))
      distribute(onAmounts('N', kA, 24, [this](int j) {
        // An unticked column gets an empty text and is thereby cleared, unlike the row from field
        // 36, where it keeps its entry.
        return std::optional<QString>(ticked(kA, 6 + j) ? byTime(s_.n(kA, 58), j) : QString());
      }, true, s_.n(kA, 58), 24));
    s_.r(kA, 0) = s_.sumN(kA, 52, 58);
    // Column j adds every fourth field from j to 24+j, for the first column 0, 4, 8 and so on to
    // 24; the row distributed just above is the last of them.
    for (int j = 0; j < kColumns; ++j) s_.r(kA, 1 + j) = s_.sumN(kA, j, 24 + j, 4);
    distribute(quotas(kA, 6, [this](int j) { return core::FN_Prozent(s_.r(kA, 1 + j), s_.r(kA, 0), 9, 3); },
                      [this](int j) { return s_.r(kA, 1 + j); }, 25));
    if (s_.on(kA, 2))
      distribute(onAmounts('N', kA, 28, [this](int j) {
        return std::optional<QString>(core::FN_Prozent_Von(s_.n(kA, 59), s_.r(kA, 6 + j), 9, 0));
      }, false, s_.n(kA, 59), 26));
    s_.n(kA, 60) = total(kA, 32, 35, 1, 20);
    if (s_.on(kA, 3))
      distribute(onAmounts('N', kA, 36, [this](int j) -> std::optional<QString> {
        // No value here leaves the entry of an unticked column standing, and that entry still
        // counts when the remainder is worked out.
        if (!ticked(kA, 6 + j)) return std::nullopt;
        return byTime(s_.n(kA, 61), j);
      }, true, s_.n(kA, 61), 27));
    s_.r(kA, 10) = core::FnAdd({s_.r(kA, 0), s_.sumN(kA, 59, 61)});
    s_.n(kA, 62) = total(kA, 40, 43, 1, 21);
    s_.r(kA, 15) = core::FnAdd({s_.r(kA, 10), s_.n(kA, 62)});
    for (int j = 0; j < kColumns; ++j) {
      s_.r(kA, 11 + j) = core::FnAdd({s_.r(kA, 1 + j), s_.sumN(kA, 28 + j, 36 + j, 4)});
      s_.r(kA, 16 + j) = core::FnAdd({s_.r(kA, 11 + j), s_.n(kA, 40 + j)});
    }
    // A second set of quotas, on the columns' final sums; it distributes field 64 below and serves
    // page B when no method is chosen.
    distribute(quotas(kA, 21, [this](int j) { return core::FN_Prozent(s_.r(kA, 16 + j), s_.r(kA, 15), 9, 3); },
                      [this](int j) { return s_.r(kA, 16 + j); }, 28));
    s_.n(kA, 63) = total(kA, 44, 47, 1, 22);
    if (!main()) s_.n(kA, 64) = mainItem(kA, 23);
    else if (s_.on(kA, 4) && s_.in().mainForm) s_.n(kA, 64) = s_.in().mainForm->VR(kC, 5);
    if (s_.on(kA, 5))
      distribute(onAmounts('N', kA, 48, [this](int j) {
        return std::optional<QString>(core::FN_Prozent_Von(s_.n(kA, 64), s_.r(kA, 21 + j), 9, 0));
      }, false, s_.n(kA, 64), 29));
  }

  void pageB() {
    for (int i = 0; i <= 3; ++i) s_.a(kB, i) = s_.a(kA, 2 + i);
    // The method fields 6 to 8 come from the main sheet before they are read below, so a
    // continuation sheet follows the main sheet's method.
    if (!main()) {
      s_.n(kB, 106) = mainItem(kB, 1);
      s_.n(kB, 74) = mainItem(kB, 2);
      s_.a(kB, 4) = mainItem(kB, 3);
      for (int i = 6; i <= 11; ++i) s_.a(kB, i) = mainItem(kB, i - 1);
      s_.n(kB, 70) = mainItem(kB, 25);
      s_.n(kB, 72) = mainItem(kB, 26);
      s_.n(kB, 75) = mainItem(kB, 28);
    } else {
      if (s_.on(kB, 3) && s_.in().mainForm) s_.n(kB, 70) = s_.in().mainForm->VR(kB, 4);
      if (s_.on(kB, 4)) s_.n(kB, 72) = ticked(kB, 9) ? s_.item(QStringLiteral("B00"), kA, 3) : QString();
    }
    const bool byEmployees = ticked(kB, 6);
    const bool byQuota = ticked(kB, 7);
    const bool byCapital = ticked(kB, 8);
    // This asks for three blank fields, not for missing ticks: other text in one of them means
    // neither a method nor the case without one.
    const bool noMethod = s_.a(kB, 6).trimmed().isEmpty() && s_.a(kB, 7).trimmed().isEmpty() && s_.a(kB, 8).trimmed().isEmpty();

    // Cleared on each run, so nothing remains from an earlier run once the capital method is no
    // longer ticked.
    for (int i = 55; i <= 59; ++i) s_.n(kB, i).clear();
    if (byCapital) {
      for (int j = 1; j <= 4; ++j)
        if (ticked(kA, 5 + j) || ticked(kA, 17 + j)) s_.n(kB, 55 + j) = core::FNDiff(s_.r(kA, 15 + j), s_.n(kA, 43 + j));
      s_.n(kB, 55) = total(kB, 56, 59, 1, 22);
    }
    if (s_.on(kB, 1)) {
      const Currency capital = amountIn(s_.r(kA, 15));
      for (int j = 0; j < kColumns; ++j) {
        QString& target = s_.n(kB, 31 + j);
        if (noMethod) {
          target = core::FN_Prozent_Von(s_.n(kB, 106), s_.r(kA, 21 + j), 9, 0);
        } else if (capital > Currency()) {
          const double larger = core::FnMax(s_.n(kA, 20 + j), s_.n(kA, 44 + j));
          // The larger of the two page A amounts counts: with 500 to distribute, amounts of 200
          // and 150 and a capital of 1000, the column gets 500 * 200 / 1000 = 100. A capital of 0
          // or less never reaches this division.
          const Currency part = amountIn(s_.n(kB, 106)) * Currency::fromDouble(larger) / capital;
          target = part == Currency() ? QString() : part.toString();
        } else {
          target.clear();
        }
      }
    }
    if (s_.on(kB, 2)) {
      if (!byEmployees) {
        for (int i = 45; i <= 49; ++i) s_.n(kB, i).clear();
      } else {
        s_.n(kB, 45) = s_.n(kB, 72);
        distribute(onAmounts('N', kB, 46, [this](int j) { return std::optional<QString>(byTime(s_.n(kB, 45), j)); }, true,
                             s_.n(kB, 45), 20));
      }
    }
    // Field 5l is the total of the four after it. Rows 9 and 11 are skipped because fields 45 and
    // 55 are set above under their own conditions. The loop follows the calculation of fields 31
    // to 34, which row 6 adds up.
    for (int l = 0; l <= 13; ++l)
      if (l != 9 && l != 11) s_.n(kB, 5 * l) = total(kB, 5 * l + 1, 5 * l + 4, 1, 11 + l);
    // Index 0 is the total column and 1 to 4 are the sheet's four columns, so the same differences
    // are formed for both.
    for (int j = 0; j <= 4; ++j) {
      s_.r(kB, j) = core::FNDiff(s_.sumN(kB, j, j + 5, 5), s_.sumN(kB, j + 10, j + 30, 5));
      s_.r(kB, j + 5) = core::FNDiff(s_.sumN(kB, j + 35, j + 40, 5), s_.n(kB, j + 45));
      s_.r(kB, j + 20) = s_.sumN(kB, j + 55, j + 65, 5);
    }
    // Needs the results just formed in r, and must precede the distribution of r 31, which reads
    // its quotas.
    quotaMethods(byEmployees, byQuota, byCapital);

    s_.n(kB, 86) = total(kB, 87, 90, 1, 34);
    s_.n(kB, 73) = s_.n(kB, 86);
    s_.n(kB, 71) = s_.r(kB, 0);
    // From here the amount narrows step by step: with r 30 at 1000 and 10 per cent in field 74,
    // field 75 becomes 100 and r 31 becomes 900.
    s_.r(kB, 30) = core::FNDiff(s_.n(kB, 70), s_.sumN(kB, 71, 73));
    if (main() && s_.on(kB, 5)) s_.n(kB, 75) = core::FN_Prozent_Von(s_.r(kB, 30), s_.n(kB, 74), 9, 0);
    s_.r(kB, 31) = core::FNDiff(s_.r(kB, 30), s_.n(kB, 75));
    s_.n(kB, 76) = s_.r(kB, 31);
    if (s_.on(kB, 6)) {
      if (noMethod) {
        s_.n(kB, 77) = main() ? s_.r(kB, 31) : QString();
        for (int i = 78; i <= 80; ++i) s_.n(kB, i).clear();
      } else {
        // The quotas of the first method ticked, in this order.
        const int quota = byEmployees ? 11 : byQuota ? 16 : 26;
        // Qualifies on any amount other than 0, because r 31 can be negative and its shares then
        // are too.
        Distribution d{'N', kB, 77, [this, quota](int j) {
                         return std::optional<QString>(core::FN_Prozent_Von(s_.r(kB, 31), s_.r(kB, quota + j), 9, 0));
                       }, [this](int j) { return amountIn(s_.n(kB, 77 + j)) != Currency(); }, false, s_.r(kB, 31), 32, true};
        distribute(d);
      }
    }
    s_.n(kB, 81) = s_.n(kB, 75);
    if (s_.on(kB, 7))
      distribute(onAmounts('N', kB, 82, [this](int j) { return std::optional<QString>(byTime(s_.n(kB, 81), j)); }, true,
                           s_.n(kB, 81), 33));
    for (int j = 0; j <= 4; ++j) s_.n(kB, 91 + j) = s_.r(kB, j);
    s_.n(kB, 96) = s_.n(kB, 72);
    if (s_.on(kB, 8))
      distribute(onAmounts('N', kB, 97, [this](int j) { return std::optional<QString>(byTime(s_.n(kB, 96), j)); }, true,
                           s_.n(kB, 96), 36));
    // Has to follow the rows from 77 to 100, which it adds up by column, and precede the sums
    // below, which include its result.
    if (s_.on(kB, 9)) lossOffset();
    for (int j = 0; j <= 4; ++j) s_.r(kB, 32 + j) = s_.sumN(kB, 76 + j, 101 + j, 5);
  }

  // Each ticked method gets its own quotas, even when several are ticked; those of an unticked one
  // are cleared.
  void quotaMethods(bool byEmployees, bool byQuota, bool byCapital) {
    if (!byEmployees) {
      for (int i = 11; i <= 14; ++i) s_.r(kB, i).clear();
    } else {
      // Negative results count as 0 in the base and get quota 0. Results of 300, -100, 100 and 0
      // give a base of 400 and quotas of 75, 0, 25 and 0.
      Currency positive;
      for (int j = 0; j < kColumns; ++j) positive += std::max(amountIn(s_.r(kB, 6 + j)), Currency());
      const QString base = written(positive);
      distribute(quotas(kB, 11, [this, base](int j) {
        return above0(s_.r(kB, 6 + j)) ? core::FN_Prozent(s_.r(kB, 6 + j), base, 9, 3) : QStringLiteral("0");
      }, [this](int j) { return s_.r(kB, 6 + j); }, 29));
    }
    if (!byQuota) {
      for (int i = 16; i <= 19; ++i) s_.r(kB, i).clear();
    } else {
      distribute(quotas(kB, 16, [this](int j) { return core::FN_Prozent(s_.n(kB, 51 + j), s_.n(kB, 50), 9, 3); },
                        [this](int j) { return s_.n(kB, 51 + j); }, 30));
    }
    if (!byCapital) {
      for (int i = 26; i <= 29; ++i) s_.r(kB, i).clear();
    } else {
      distribute(quotas(kB, 26, [this](int j) { return core::FN_Prozent(s_.r(kB, 21 + j), s_.r(kB, 20), 9, 3); },
                        [this](int j) { return s_.r(kB, 21 + j); }, 31));
    }
  }

  // The losses of some cantons set off against the profits of the others, over all sheets.
  void lossOffset() {
    std::array<Currency, kColumns> p{};
    Currency plus;
    Currency minus;
    for (int j = 0; j < kColumns; ++j) {
      p[static_cast<std::size_t>(j)] = amountIn(s_.sumN(kB, 77 + j, 97 + j, 5));
      (p[static_cast<std::size_t>(j)] < Currency() ? minus : plus) += p[static_cast<std::size_t>(j)];
    }
    for (int k = 0; k < kSheets; ++k) {
      if (k == sheet_) continue;
      plus += amountIn(s_.item(group(k), kB, 38));
      minus += amountIn(s_.item(group(k), kB, 39));
    }
    // With only profits or only losses there is nothing to set off, and entries of an earlier run
    // are removed.
    if (plus == Currency() || minus == Currency()) {
      for (int i = 102; i <= 105; ++i) s_.n(kB, i).clear();
      return;
    }
    // The smaller side is cancelled in full and the larger bears it in proportion. Columns of 300,
    // 100, -100 and 0 give plus 400 and minus -100, hence entries of -75, -25, 100 and 0. Columns
    // of 100, -300, -100 and 0 give -100, 75, 25 and 0. Equal sides take the second branch. The
    // rounded shares get no remainder correction.
    const bool profitsLarger = plus > Currency() - minus;
    for (int j = 0; j < kColumns; ++j) {
      const Currency pj = p[static_cast<std::size_t>(j)];
      const bool negative = pj < Currency();
      QString& target = s_.n(kB, 102 + j);
      if (profitsLarger) target = negative ? written(Currency() - pj) : written(core::AufRunden(minus * pj / plus));
      else target = negative ? written(core::AufRunden(plus * pj / minus)) : written(Currency() - pj);
    }
  }

  Sheet& s_;
  const int sheet_;
  // Fraction of a 360-day year for each column, set in pageA() and read by byTime() on both pages.
  std::array<double, kColumns> quota_{};
};

}  // namespace

void KalkFormSAOn(Sheet& s) { Allocation(s).run(); }

}  // namespace canton::ti
