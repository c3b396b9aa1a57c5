// The two Neuchâtel returns: the company main return GH on its own arrays and the association
// return VJ on the general arrays. Both take page A from the master data, carry the losses of the
// seven previous years in two columns (page D) and compute the profit (page B) and the capital
// (page C).
#include "canton/ne/NeForms.h"

#include "canton/common/HandOverRecord.h"
#include "canton/ow/OwMainReturn.h"
#include "core/Currency.h"
#include "core/Numbers.h"

namespace canton::ne {
namespace {

using core::Currency;

// The text indexes of page A that the two returns fill from the master data.
struct HeaderFields {
  int municipality;
  int yearStart;
  int yearEnd;
};

class NeSheet : public Sheet {
 public:
  using Sheet::Sheet;

 protected:
  void header(const HeaderFields& at) {
    for (int line = 0; line <= 4; ++line) a(kA, 1 + line) = in().address(line);
    a(kA, 0) = master("RegisterNr");
    a(kA, at.municipality) = in().municipality;
    if (on(kA, 1)) {
      a(kA, 6) = master("VerName").trimmed();
      a(kA, 7) = master("VerAdresse").trimmed();
      a(kA, 8) = master("VerPLZ").trimmed() + QLatin1Char(' ') + master("VerOrt").trimmed();
      a(kA, 9) = master("VerTel").trimmed();
    }
    a(kA, at.yearStart) = master("BeginnGJahr");
    a(kA, at.yearEnd) = master("EndeGJahr");
    n(kA, 12) = sumN(kA, 0, 11);
  }

  // Seven years per column, the second column's years following the first's while linked; the
  // offset of each column written while its link is on, and the loss still to carry.
  void lossTable() {
    for (int i = 0; i <= 6; ++i)
      if (on(kD, i)) n(kD, i + 8) = n(kD, i);
    for (int c = 0; c <= 1; ++c) {
      QStringList years;
      for (int j = 0; j <= 6; ++j) years << n(kD, 8 * c + j);
      const ow::LossColumn column = ow::lossCarryForward(years);
      r(kD, 2 * c) = column.lost;
      if (on(kD, 8 - c)) n(kD, 8 * c + 7) = column.offset;
      r(kD, 2 * c + 1) = core::Fn_Min(QStringLiteral("0"), sum({r(kD, 2 * c), n(kD, 8 * c + 7)}));
    }
  }
};

class MainReturn : public NeSheet {
 public:
  using NeSheet::NeSheet;

  NeMainReturnResult run() {
    header({.municipality = 36, .yearStart = 19, .yearEnd = 20});
    lossTable();
    profit();
    participation();
    capital();
    NeMainReturnResult result;
    result.place = a(kD, 10);
    result.profit = r(kB, 4);
    result.secondProfit = r(kB, 8);
    handover::Record record;
    record << QString() << n(kB, 22).trimmed() << n(kB, 44).trimmed() << rdiff(r(kB, 4), n(kB, 21))
           << r(kB, 3).trimmed() << r(kB, 8).trimmed() << n(kC, 29).trimmed();
    result.record = record.text();
    return result;
  }

 private:
  void profit() {
    for (int i = 23; i <= 41; ++i)
      if (i != 29 && on(kB, i)) n(kB, i) = n(kB, i - 23);
    if (on(kB, 7)) {
      n(kB, 6) = item(QStringLiteral("CPA"), kA, 2);
      n(kB, 29) = n(kB, 6);
    }
    n(kB, 19) = r(kD, 1);
    n(kB, 42) = r(kD, 3);
    r(kB, 0) = sumN(kB, 0, 12);
    r(kB, 5) = sumN(kB, 23, 35);
    r(kB, 1) = sumN(kB, 13, 18);
    r(kB, 6) = sumN(kB, 36, 41);
    r(kB, 2) = rdiff(r(kB, 0), r(kB, 1));
    r(kB, 7) = rdiff(r(kB, 5), r(kB, 6));
    n(kB, 20) = sum({r(kB, 2), n(kB, 19)});
    n(kB, 43) = sum({r(kB, 7), n(kB, 42)});
    if (d(kB, 1) != QLatin1String("0")) {
      // The rate-determining profit of a short year on 360 days; a loss as it stands. Without
      // days the profit leaves the previous value.
      const Currency profit = amountIn(n(kB, 20));
      const Currency days = amountIn(d(kB, 6));
      if (profit >= Currency() && days > Currency()) r(kB, 3) = whole((profit * 360 / days).trunc());
      else if (profit < Currency()) r(kB, 3) = n(kB, 20);
    }
    if (notZero(d(kB, 2))) {
      // The taxable profit of each column, or the amount of a separate statement.
      r(kB, 4) = on(kB, 150) ? n(kB, 20) : d(kB, 153);
      r(kB, 8) = on(kB, 151) ? n(kB, 43) : d(kB, 154);
    }
  }

  void participation() {
    const QString deduction = item(QStringLiteral("ABA"), kB, 1);
    if (on(kB, 3)) n(kB, 22) = deduction;
    if (on(kB, 4)) n(kB, 44) = deduction;
  }

  void capital() {
    r(kC, 0) = sumN(kC, 0, 1);
    r(kC, 1) = sumN(kC, 2, 10);
    r(kC, 2) = rdiff(r(kC, 0), r(kC, 1));
    if (amountIn(r(kC, 2)) >= Currency()) {
      n(kC, 18) = r(kC, 2);
      n(kC, 28).clear();
    } else {
      n(kC, 28) = wholeMagnitude(r(kC, 2));
      n(kC, 18).clear();
    }
    for (int i = 31; i <= 45; ++i)
      if (on(kC, i)) n(kC, i) = n(kC, i - 20);
    if (on(kC, 38)) n(kC, 48) = n(kC, 28);
    if (on(kC, 3)) {
      n(kC, 26) = item(QStringLiteral("CPA"), kA, 1);
      n(kC, 46) = n(kC, 26);
    }
    // The totals above have used the previous value; the next calculation takes the new one.
    if (on(kC, 4)) n(kC, 1) = n(kB, 0).trimmed().isEmpty() ? n(kB, 23) : n(kB, 0);
    n(kC, 27) = sumN(kC, 11, 26);
    n(kC, 47) = sumN(kC, 31, 46);
    r(kC, 3) = rdiff(n(kC, 27), n(kC, 28));
    r(kC, 4) = rdiff(n(kC, 47), n(kC, 48));
    if (d(kC, 1) != QLatin1String("0")) n(kC, 29) = r(kC, 3);
  }
};

class AssociationReturn : public NeSheet {
 public:
  using NeSheet::NeSheet;

  QString run() {
    const QString place = a(kD, 16);
    header({.municipality = 34, .yearStart = 20, .yearEnd = 21});
    lossTable();
    profit();
    capital();
    return place;
  }

 private:
  void profit() {
    for (int i = 26; i <= 46; ++i)
      if (on(kB, i)) n(kB, i) = n(kB, i - 26);
    n(kB, 23) = r(kD, 1);
    n(kB, 48) = r(kD, 3);
    r(kB, 0) = sumN(kB, 0, 6);
    r(kB, 5) = sumN(kB, 26, 32);
    r(kB, 1) = sumN(kB, 7, 16);
    r(kB, 6) = sumN(kB, 33, 42);
    r(kB, 2) = sumN(kB, 17, 19);
    r(kB, 7) = sumN(kB, 43, 45);
    n(kB, 21) = core::Fn_Max(QStringLiteral("0"), rdiff(r(kB, 2), n(kB, 20)));
    n(kB, 47) = core::Fn_Max(QStringLiteral("0"), rdiff(r(kB, 7), n(kB, 46)));
    r(kB, 3) = rdiff(r(kB, 0), sum({r(kB, 1), n(kB, 21)}));
    r(kB, 8) = rdiff(r(kB, 5), sum({r(kB, 6), n(kB, 47)}));
    r(kB, 4) = rdiff(sum({r(kB, 3), n(kB, 23)}), n(kB, 22));
    r(kB, 9) = sum({r(kB, 8), n(kB, 48)});
    if (on(kB, 1)) n(kB, 24) = r(kB, 4);
    if (on(kB, 2)) {
      n(kB, 25) = r(kB, 4);
      n(kB, 49) = r(kB, 9);
    }
  }

  void capital() {
    for (int i = 1; i <= 43; i += 2)
      if (i != 15 && i != 17 && on(kC, i + 100)) n(kC, i) = n(kC, i - 1);
    if (on(kC, 1)) {
      n(kC, 14) = item(QStringLiteral("WJ0"), kA, 2);
      n(kC, 15) = n(kC, 14);
    }
    if (on(kC, 2)) {
      n(kC, 16) = item(QStringLiteral("WJ0"), kB, 2);
      n(kC, 17) = n(kC, 16);
    }
    r(kC, 0) = sumN(kC, 0, 24, 2);
    r(kC, 1) = sumN(kC, 1, 25, 2);
    r(kC, 2) = sumN(kC, 26, 42, 2);
    r(kC, 3) = sumN(kC, 27, 43, 2);
    r(kC, 4) = rdiff(r(kC, 0), sum({r(kC, 2), n(kC, 44)}));
    r(kC, 5) = rdiff(r(kC, 1), r(kC, 3));
    n(kC, 46) = rdiff(r(kC, 4), n(kC, 45));
  }
};

}  // namespace

NeMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in) {
  NeMainReturnResult result;
  runSheetOnCopy<MainReturn>(mainForm, in, [&](MainReturn& sheet) { result = sheet.run(); });
  return result;
}

QString KalkFormVJOn(core::ValueArrays& arrays, const SheetInputs& in) {
  QString place;
  runSheetOnCopy<AssociationReturn>(arrays, in, [&](AssociationReturn& sheet) { place = sheet.run(); });
  return place;
}

}  // namespace canton::ne
