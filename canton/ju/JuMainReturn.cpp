// The Jura declaration of capital companies: page A from the master data, the closing dates of
// the year before, the sums and differences of page D, the linked fields of pages B and C, the
// share of form 117 applied to the capital, the loss carry-forward of the last seven years in
// two columns, the profit and capital totals and the seven-item hand-over record.
#include "canton/ju/JuMainReturn.h"

#include "canton/common/HandOverRecord.h"
#include "canton/ow/OwMainReturn.h"
#include "core/Currency.h"
#include "core/Dates.h"
#include "core/Numbers.h"

#include <QDate>

namespace canton::ju {
namespace {

using core::Currency;

// Where an on() flag is set, the calculated or linked value replaces the field; where it is off,
// what the user entered stays and still enters the totals.
class MainReturn : public Sheet {
 public:
  MainReturn(core::ValueArrays& arrays, const SheetInputs& in) : Sheet(arrays, in) {}

  // The order matters: pageB takes page D's result from pageDSums and the loss offset from losses,
  // and losses reads the second-column years that pageCLinks has just linked. pageCTotals comes
  // late, so the steps before it see the capital of the run before.
  JuMainReturnResult run() {
    masterData();
    dateDefaults();
    pageDSums();
    pageCLinks();
    capitalShare();
    losses();
    pageB();
    // These four lie inside the ranges pageCTotals adds (0 to 16 and 19 to 35), and pageCLinks may
    // just have filled 32 and 33, so they are emptied between the two steps.
    for (const int i : {13, 14, 32, 33}) n(kC, i).clear();
    pageCTotals();
    pageDEnd();
    JuMainReturnResult result;
    result.place = a(kD, 22);
    result.profit = r(kB, 6);
    result.secondProfit = r(kB, 7);
    handover::Record record;
    record << QString() << n(kB, 54).trimmed() << n(kB, 55).trimmed() << n(kB, 50).trimmed() << n(kB, 50).trimmed()
           << n(kB, 52).trimmed() << n(kC, 17).trimmed();
    result.record = record.text();
    return result;
  }

 private:
  void masterData() {
    for (int line = 0; line <= 4; ++line) a(kA, 1 + line) = in().address(line);
    a(kA, 0) = master("RegisterNr");
    a(kA, 36) = in().municipality;
    if (on(kA, 1)) {
      QString line = master("VerName").trimmed();
      for (const char* column : {"VerAdresse", "VerPLZ", "VerOrt", "VerEmail"}) {
        const QString value = master(column).trimmed();
        if (!value.isEmpty()) line += QLatin1Char(' ') + value;
      }
      a(kA, 21) = line;
      a(kA, 20) = master("VerTel").trimmed();
    }
    a(kA, 13) = master("BeginnGJahr");
    a(kA, 14) = master("EndeGJahr");
  }

  void dateDefaults() {
    // For the year 2024 this gives 31.12.2023; only a blank date field takes it.
    const QString closing = QStringLiteral("31.12.") + QString::number(in().year - 1);
    for (const int page : {kB, kC})
      if (a(page, 0).trimmed().isEmpty()) a(page, 0) = closing;
  }

  void pageDSums() {
    for (int i = 0; i <= 7; ++i)
      if (on(kD, i + 1)) n(kD, i + 16) = sum({n(kD, i), n(kD, i + 8)});
    // Both columns run the same chain, eight fields apart. With 500 in field 28 and 800 in field
    // 29, x is -300: field 30 is emptied and field 31 gets 300, so at most one of the two is
    // filled.
    for (const int c : {0, 8}) {
      n(kD, c + 26) = rdiff(n(kD, c + 24), n(kD, c + 25));
      n(kD, c + 28) = rdiff(n(kD, c + 26), n(kD, c + 27));
      const QString x = rdiff(n(kD, c + 28), n(kD, c + 29));
      if (amountIn(x) >= Currency()) {
        n(kD, c + 30) = x;
        n(kD, c + 31).clear();
      } else {
        n(kD, c + 30).clear();
        n(kD, c + 31) = wholeMagnitude(x);
      }
    }
  }

  void pageCLinks() {
    // Field 36 is left out because it follows the capital total, not field 17.
    for (int i = 19; i <= 37; ++i)
      if (i != 36 && on(kC, i)) n(kC, i) = n(kC, i - 19);
    for (int i = 45; i <= 51; ++i)
      if (on(kC, i)) n(kC, i) = n(kC, i - 7);
    if (on(kC, 61)) n(kC, 61) = n(kC, 60);
    if (on(kC, 63)) n(kC, 63) = n(kC, 62);
    // C.VR2 and C.VR0 still hold the previous run's totals here.
    if (on(kC, 36)) n(kC, 36) = r(kC, 2);
  }

  void capitalShare() {
    if (!on(kC, 1)) return;
    // A blank item from form 117 leaves the capital unreduced.
    const QString share = item(QStringLiteral("CAA"), kA, 1);
    n(kC, 17) = share.isEmpty()
                    ? r(kC, 0)
                    : plain(core::RatioRounded(amountIn(share), amountIn(r(kC, 0)), Currency::fromInt(100), 0));
  }

  void losses() {
    for (int k = 0; k <= 1; ++k) {
      QStringList years;
      for (int j = 0; j <= 6; ++j) years << n(kC, 38 + 7 * k + j);
      // The first column covers fields 38 to 44, the second 45 to 51.
      const ow::LossColumn column = ow::lossCarryForward(years);
      r(kC, k + 4) = column.lost;
      if (on(kC, 52 + k)) n(kC, 52 + k) = column.offset;
      r(kC, k + 6) = min0(sum({r(kC, k + 4), n(kC, 52 + k)}));
    }
  }

  void pageB() {
    // Fields 18 and 20 have sources of their own in the column loop below.
    for (int i = 17; i <= 33; ++i)
      if (i != 18 && i != 20 && on(kB, i)) n(kB, i) = n(kB, i - 17);
    for (int i = 43; i <= 47; ++i)
      if (on(kB, i)) n(kB, i) = n(kB, i - 8);
    // Field 40 has no counterpart in the second column, so 48 follows 41 and the usual distance of
    // eight does not hold.
    if (on(kB, 48)) n(kB, 48) = n(kB, 41);
    if (on(kB, 3)) {
      n(kB, 54) = item(QStringLiteral("ABA"), kB, 1);
      n(kB, 55) = item(QStringLiteral("ABA"), kB, 2);
    }
    for (int k = 0; k <= 1; ++k) {
      if (on(kB, 7)) n(kB, 17 * k + 1) = item(QStringLiteral("AAA"), kA, 1);
      if (on(kB, 4)) n(kB, 17 * k + 3) = n(kD, 30 + 8 * k);
      if (on(kB, 5)) n(kB, 34 + 8 * k) = n(kD, 31 + 8 * k);
      if (on(kB, 1)) n(kB, 49 + 2 * k) = r(kC, 6 + k);
      r(kB, k) = sumN(kB, 17 * k, 17 * k + 16);
      // The deductions are fields 34 to 41 in the first column but 42 to 48 in the second, which
      // is one shorter; hence the factors 8 and 7.
      r(kB, 2 + 2 * k) = sumN(kB, 34 + 8 * k, 41 + 7 * k);
      if (on(kB, 8)) n(kB, 56 + k) = rdiff(r(kB, k), r(kB, 2 + 2 * k));
      r(kB, 6 + k) = sum({n(kB, 56 + k), n(kB, 49 + 2 * k)});
      if (on(kB, 6)) n(kB, 50 + 2 * k) = r(kB, 6 + k);
    }
    // Needs the finished loop: r(kB, 6) and field 50 are set there. A remainder shows only when
    // field 50 was entered by hand.
    if (on(kB, 2)) n(kB, 53) = rdiff(r(kB, 6), n(kB, 50));
  }

  void pageCTotals() {
    for (int k = 0; k <= 1; ++k) {
      r(kC, 2 * k + 1) = sum({sumN(kC, 19 * k, 19 * k + 16), sum({n(kC, 60 + k), n(kC, 62 + k)})});
      // The first field of the column is the floor: with 100000 there, a total of 150000 and a
      // deduction of 70000, the capital is 100000 and not 80000.
      r(kC, 2 * k) = core::Fn_Max(n(kC, 19 * k), rdiff(r(kC, 2 * k + 1), n(kC, 19 * k + 18)));
    }
  }

  void pageDEnd() {
    for (int i = 0; i <= 3; ++i) {
      n(kD, 4 * i + 42) = sum({n(kD, 4 * i + 40), n(kD, 4 * i + 41)});
      a(kD, 23 + i) = quietDate(a(kD, 23 + i));
    }
  }
};

}  // namespace

QString quietDate(QString entry) {
  if (entry.trimmed().isEmpty()) return QString();
  const QString date = core::Is_Datum(entry, true, QString(), QStringLiteral("DD.MM.YYYY"), 1);
  // A calendar check on top of the format: 31.02.2024 is no valid date and becomes empty.
  return QDate::fromString(date, QStringLiteral("dd.MM.yyyy")).isValid() ? date : QString();
}

JuMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in) {
  JuMainReturnResult result;
  runSheetOnCopy<MainReturn>(mainForm, in, [&](MainReturn& sheet) { result = sheet.run(); });
  return result;
}

}  // namespace canton::ju
