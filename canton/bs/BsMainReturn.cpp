/*
 * Calculates the main return of companies on its value arrays and builds the record it hands to
 * other forms. KalkHauptformularOn runs the steps on a sheet, where each step leaves its results
 * in the fields that later steps read, so their order matters. Link flags decide which fields are
 * refilled; a field whose flag is off keeps what it holds. The address, loss and annualising
 * helpers stand outside the class and work on what they are given.
 */
#include "canton/bs/BsMainReturn.h"

#include "canton/common/HandOverRecord.h"
#include "core/Currency.h"

#include <algorithm>

namespace canton::bs {
namespace {

using core::Currency;

// Keeps no figures of its own: everything passes through the sheet it refers to, which must
// outlive it.
class MainReturn {
 public:
  explicit MainReturn(BsSheet& s) : s_(s) {}

  // The federal column is copied before profit() sums it, losses() needs the results of profit(),
  // shortYear() needs R003 of losses(), and record() reads them all.
  BsMainReturnResult run() {
    businessYear();
    if (s_.on(kA, 0)) fillAddresses(s_, 8);
    if (s_.on(kA, 1)) fillRepresentative(s_);
    federalColumn();
    profit();
    losses();
    shortYear();
    capital();
    participations();
    return {record(), s_.a(kD, 37)};
  }

 private:
  // Gives a copy for reading; assignments have to go through s_.n.
  QString n(int page, int i) { return s_.n(page, i); }
  static bool blank(const QString& text) { return text.trimmed().isEmpty(); }

  // Only blank dates are filled, so typed ones survive a recalculation.
  void businessYear() {
    if (blank(s_.a(kB, 13))) s_.a(kB, 13) = s_.master("BeginnGJahr");
    if (blank(s_.a(kB, 14))) s_.a(kB, 14) = s_.master("EndeGJahr");
    if (blank(s_.a(kC, 5))) s_.a(kC, 5) = s_.master("EndeGJahr");
  }

  // The federal column follows the state column row by row (never row 4).
  void federalColumn() {
    // Row 3 goes to N032 under flag 103 and row 21 to N050 under flag 121, the same pairing as the
    // offset 71 in the link table.
    for (int i = 3; i <= 21; ++i) {
      if (i == 4) continue;
      if (s_.on(kB, 100 + i)) s_.n(kB, i + 29) = n(kB, i);
    }
    if (s_.on(kB, 101)) s_.n(kB, 1) = n(kB, 0);
  }

  void profit() {
    if (s_.onTrimmed(kB, 1)) {
      s_.n(kB, 80) = diff(n(kB, 58), n(kB, 59));
      // The federal column subtracts at most a fifth of its positive starting amount.
      const Currency positive = std::max(Currency(), s_.num(kB, 32));
      // Raw 2000 is 0.2. With N032 at 100000, N058 at 30000 and N059 at 25000, only 20000 is
      // subtracted and N081 becomes 10000. A negative N032 makes the limit 0.
      const Currency fifth = positive * Currency::fromRaw(2000);
      s_.n(kB, 81) = whole(s_.num(kB, 58) - std::min(fifth, s_.num(kB, 59)));
    }
    if (s_.onTrimmed(kB, 2)) {
      s_.n(kB, 78) = diff(n(kB, 60), n(kB, 61));
      s_.n(kB, 79) = s_.n(kB, 78);
    }
    // N018 and its federal copy N047 are emptied after the copying and before the sums over their
    // ranges, so neither counts.
    s_.n(kB, 18).clear();
    s_.n(kB, 47).clear();
    s_.r(kB, 1) = sum({s_.sumN(kB, 5, 15), n(kB, 78), n(kB, 80)});
    s_.r(kB, 4) = sum({s_.sumN(kB, 34, 44), n(kB, 79), n(kB, 81)});
    s_.r(kB, 2) = s_.sumN(kB, 16, 23);
    s_.r(kB, 5) = s_.sumN(kB, 45, 50);
    s_.n(kB, 24) = whole(s_.num(kB, 3) + s_.rnum(kB, 1) - s_.rnum(kB, 2));
    s_.n(kB, 51) = whole(s_.num(kB, 32) + s_.rnum(kB, 4) - s_.rnum(kB, 5));
  }

  void losses() {
    if (s_.onTrimmed(kB, 3)) s_.n(kB, 25) = lossOffset(s_, kB, 62);
    s_.n(kB, 26) = neg(n(kB, 26));
    if (s_.onTrimmed(kB, 4)) s_.n(kB, 53) = lossOffset(s_, kB, 70);
    s_.r(kB, 3) = sum({n(kB, 24), n(kB, 25), n(kB, 26)});
    s_.r(kB, 6) = sum({n(kB, 51), n(kB, 53)});
  }

  void shortYear() {
    if (blank(s_.a(kB, 10))) s_.a(kB, 10) = QStringLiteral("360");
    // At the default of 360 days this is simply R003.
    if (s_.on(kB, 27)) s_.n(kB, 27) = annualised(s_.r(kB, 3), s_.a(kB, 10));
    s_.r(kB, 7) = sum({s_.sumN(kB, 69, 75), n(kB, 82)});
  }

  void capital() {
    // These are the two values UebergabeFormHJ stores when the HJ form is saved.
    if (s_.on(kC, 130)) {
      s_.n(kC, 135) = s_.item(QStringLiteral("HJA"), kA, 1);
      s_.n(kC, 45) = s_.item(QStringLiteral("HJA"), kA, 2);
    }
    // Each copy is governed by the flag with its own number: N021 takes N012, N029 takes N020.
    for (int i = 21; i <= 29; ++i)
      if (s_.on(kC, i)) s_.n(kC, i) = n(kC, i - 9);
    for (int i = 127; i <= 128; ++i)
      if (s_.on(kC, i)) s_.n(kC, i) = n(kC, i + 6);
    if (s_.on(kC, 39)) s_.n(kC, 39) = n(kC, 34);

    s_.r(kC, 0) = whole(amountIn(s_.sumN(kC, 0, 5)) + s_.num(kC, 132));
    s_.r(kC, 1) = s_.sumN(kC, 6, 7);
    // Six rows of thirteen values from N047 on, the first five of each summed, with a second
    // group of six values each from N136 on.
    for (int row = 0; row < 6; ++row)
      s_.r(kC, 12 + row) = sum({s_.sumN(kC, 47 + 13 * row, 51 + 13 * row), s_.sumN(kC, 136 + 6 * row, 141 + 6 * row)});
    // The last two row sums, R016 and R017, must be in N030 and N035 before R004 and R005 add them
    // up.
    if (s_.on(kC, 0)) {
      s_.n(kC, 30) = s_.r(kC, 16);
      s_.n(kC, 35) = s_.r(kC, 17);
    }
    s_.r(kC, 2) = whole(amountIn(s_.sumN(kC, 13, 20)) + s_.num(kC, 133) - s_.num(kC, 12));
    s_.r(kC, 3) = rdiff(sum({s_.sumN(kC, 22, 29), n(kC, 127)}), n(kC, 21));
    s_.r(kC, 4) = sum({n(kC, 30), n(kC, 34), s_.r(kC, 2)});
    s_.r(kC, 5) = sum({n(kC, 35), n(kC, 39), s_.r(kC, 3)});
    if (s_.on(kC, 4)) {
      // The larger of this floor and R004 counts, but never less than 0: N017 100000, N012 20000
      // and N013 5000 give 85000, which beats an R004 of 60000.
      const Currency floor = s_.num(kC, 17) - s_.num(kC, 12) + s_.num(kC, 13);
      s_.n(kC, 130) = whole(std::max(Currency(), std::max(floor, s_.rnum(kC, 4))));
    }
    if (s_.on(kC, 1)) {
      // The rate is typed in percent, with or without the sign, hence the division by 100: "50 %"
      // of 200000 is 100000.
      const Currency rate = amountIn(QString(s_.a(kC, 21)).remove(QLatin1Char('%')).trimmed());
      s_.n(kC, 131) = plain(s_.num(kC, 130) * rate / Currency::fromInt(100));
    }
  }

  // The percentages of the participations sheet, only while page D names a participation.
  void participations() {
    QString named;
    for (const int i : {14, 1, 15, 19, 20, 21, 22, 23, 24, 11, 12}) named += n(kD, i);
    for (const int n : {1, 2}) {
      if (!s_.on(kD, n)) continue;
      QString& target = s_.n(kD, 2 + n);
      // Cleared first, so an old percentage disappears once page D names nothing.
      target.clear();
      if (!blank(named)) target = s_.item(QStringLiteral("ABA"), kA, n);
    }
  }

  // A value that is not 0, else its fall-back.
  static const QString& orElse(const QString& value, const QString& fallBack) {
    return notZero(value) ? value : fallBack;
  }

  // Readers fetch items by position, so the order is fixed and repeated values must stay.
  QString record() {
    handover::Record r;
    for (const QString& item : {s_.a(kC, 5), n(kC, 130), s_.r(kC, 5), s_.r(kB, 3), orElse(n(kB, 31), s_.r(kB, 3)),
                                orElse(n(kB, 57), s_.r(kB, 6)), orElse(n(kC, 131), n(kC, 130)), n(kC, 130), n(kC, 45),
                                n(kB, 0), orElse(n(kB, 27), s_.r(kB, 3))})
      r << item.trimmed();
    return r.text();
  }

  BsSheet& s_;
};

}  // namespace

// With a representative named, the letter address fills A000 to A004 and the representative A033
// to A037. Without one, the letter address moves to A033 to A037 and the first block is emptied.
void fillAddresses(BsSheet& s, int municipalityField) {
  const QString name = s.master("VerName");
  if (!name.trimmed().isEmpty()) {
    for (int line = 0; line <= 4; ++line) s.a(kA, line) = s.in().address(line);
    s.a(kA, 33) = name;
    s.a(kA, 34) = s.master("VerVorname");
    s.a(kA, 35) = s.master("VerAdresse");
    s.a(kA, 36) = s.master("VerPLZ") + QLatin1Char(' ') + s.master("VerOrt");
    s.a(kA, 37) = s.master("VerTel");
  } else {
    for (int line = 0; line <= 4; ++line) {
      s.a(kA, 33 + line) = s.in().address(line);
      s.a(kA, line).clear();
    }
  }
  s.a(kA, 5) = s.master("PID");
  s.a(kA, municipalityField) = s.in().municipality;
}

void fillRepresentative(BsSheet& s) {
  // A master-data column that does not exist counts as false, which empties the three fields.
  if (s.masterIsTrue("Vollmacht")) {
    s.a(kA, 27) = s.master("VerName");
    s.a(kA, 31) = s.master("VerAdresse");
    s.a(kA, 32) = s.master("VerPLZ") + QLatin1Char(' ') + s.master("VerOrt") + QLatin1Char(' ') + s.master("VerTel");
  } else {
    for (const int i : {27, 31, 32}) s.a(kA, i).clear();
  }
}

QString lossOffset(BsSheet& s, int page, int first) {
  QString total;
  // The running total passes through min0 after each of the seven rows, not once at the end, so
  // the order of the rows matters.
  for (int i = first; i < first + 7; ++i) total = min0(sum({s.n(page, i), total}));
  return total;
}

QString annualised(const QString& profit, const QString& daysText) {
  const Currency days = amountIn(daysText.trimmed());
  const Currency amount = amountIn(profit);
  // Zero or negative days, a full year and a profit that is not positive return the text
  // unchanged; this also prevents a division by zero. Otherwise 50000 in 180 days becomes 100000.
  if (days <= Currency() || days == Currency::fromInt(360) || amount <= Currency()) return profit;
  return whole(amount * 360 / days);
}

BsMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const BsInputs& in) {
  BsMainReturnResult result;
  // The routine returns nothing, so the result leaves through the captured reference.
  runOnCopy(mainForm, in, [&result](BsSheet& s) { result = MainReturn(s).run(); });
  return result;
}

}  // namespace canton::bs
