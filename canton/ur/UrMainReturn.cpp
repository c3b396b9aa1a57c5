// The Uri main return: the head and address block from the master data, the loss table of the
// last years in a federal and a cantonal column, the pairs of page B (the even field federal,
// the odd one cantonal) with their totals, the taxable profits of the profit dialog, the
// rate-determining profit over the business year's days, the participation deductions of the
// first participation sheet, the equity of page C and the eight-item hand-over record.
#include "canton/ur/UrMainReturn.h"

#include "core/Currency.h"
#include "core/DecimalText.h"
#include "core/Numbers.h"

namespace canton::ur {
namespace {

using core::Currency;

// The smaller of 0 and the amount as a plain number, "0" for zero.
QString lowerOfZero(const QString& amount) { return core::decimalText(core::FnMin(QStringLiteral("0"), amount)); }
class MainReturn : public Sheet {
 public:
  MainReturn(core::ValueArrays& arrays, const SheetInputs& in, const std::function<void(const QString&)>& pid)
      : Sheet(arrays, in), pid_(pid) {}

  UrMainReturnResult run() {
    head();
    losses();
    pairs();
    profit();
    equity();
    UrMainReturnResult result;
    result.profit = n(kB, 47);
    result.federalProfit = n(kB, 46);
    result.place = a(kD, 23);
    handover::Record record;
    const Currency half = Currency::fromRaw(amountIn(sum({r(kC, 3), r(kC, 5)})).raw() / 2);
    record << n(kB, 0) << n(kB, 53) << n(kB, 52) << n(kB, 47) << n(kB, 49) << n(kB, 46) << n(kC, 45) << half.toString();
    result.record = record.text();
    return result;
  }

 private:
  void head() {
    QString pid = master("PID");
    if (pid.trimmed().isEmpty()) {
      pid = master("RegisterNr");
      pid_(pid);
    }
    a(kA, 0) = in().municipality;
    a(kA, 1) = pid;
    if (!a(kA, 42).isEmpty()) {
      a(kA, 2) = master("VerName");
      const QString place = master("VerPLZ") + QLatin1Char(' ') + master("VerOrt");
      if (!master("VerVorname").trimmed().isEmpty()) {
        a(kA, 3) = master("VerVorname");
        a(kA, 4) = master("VerAdresse");
        a(kA, 5) = place;
      } else {
        a(kA, 3) = master("VerAdresse");
        a(kA, 4) = place;
        a(kA, 5).clear();
      }
      a(kA, 6).clear();
    } else {
      for (int line = 0; line <= 4; ++line) a(kA, 2 + line) = in().address(line);
    }
    if (on(kA, 37)) {
      const bool concerning = a(kA, 42) == QStringLiteral("ü");
      a(kA, 43) = concerning ? QStringLiteral("Betrifft:") : QString();
      for (int line = 0; line <= 4; ++line) a(kA, 37 + line) = concerning ? in().address(line) : QString();
    }
    a(kA, 18) = master("BeginnGJahr");
    a(kA, 19) = master("EndeGJahr");
    if (on(kA, 1)) {
      a(kA, 30) = master("VerName");
      a(kA, 31) = master("VerAdresse");
      a(kA, 32) = master("VerPLZ") + QLatin1Char(' ') + master("VerOrt");
      a(kA, 33) = master("VerTel");
    }
  }

  // Column 0 is D.VN0 to D.VN7, column 1 D.VN9 to D.VN16: the losses L, the loss used U and
  // the balance B, which never becomes positive; the offset of a column goes to D.VN8 or
  // D.VN17 while its switch (D.VD9 or D.VD8) is on.
  void losses() {
    for (int k = 0; k <= 6; ++k)
      if (on(kD, k)) n(kD, k + 9) = n(kD, k);
    for (int c = 0; c <= 1; ++c) {
      QString lost;
      QString used;
      QString balance;
      for (int j = 0; j <= 7; ++j) {
        const QString& v = n(kD, 9 * c + j);
        if (amountIn(v) < Currency()) {
          lost = sum({lost, v});
          balance = sum({balance, v});
        } else {
          used = sum({used, core::Fn_Min(v, magnitude(balance))});
          balance = lowerOfZero(sum({balance, v}));
        }
      }
      r(kD, 2 * c) = lost;
      if (on(kD, 9 - c)) n(kD, 9 * c + 8) = used;
      r(kD, 2 * c + 1) = core::Fn_Min(QStringLiteral("0"), sum({r(kD, 2 * c), n(kD, 9 * c + 8)}));
    }
  }

  // Each linked pair takes its federal value from the cantonal one; pair 40 has no link.
  void pairs() {
    for (int i = 0; i <= 42; i += 2)
      if (i != 40 && on(kB, i)) n(kB, i) = n(kB, i + 1);
    r(kB, 0) = sumN(kB, 0, 26, 2);
    r(kB, 1) = sumN(kB, 1, 27, 2);
    n(kB, 40).clear();
    r(kB, 2) = sumN(kB, 28, 42, 2);
    r(kB, 3) = sumN(kB, 29, 43, 2);
    r(kB, 4) = core::Trm(rnum(kB, 0) - rnum(kB, 2));
    r(kB, 5) = core::Trm(rnum(kB, 1) - rnum(kB, 3));
    n(kB, 44) = r(kD, 1);
    n(kB, 45) = r(kD, 3);
    r(kB, 6) = sum({r(kB, 4), n(kB, 44)});
    r(kB, 7) = sum({r(kB, 5), n(kB, 45)});
  }

  void profit() {
    if (notZero(d(kB, 46))) {
      n(kB, 46) = isOne(d(kB, 150)) ? r(kB, 6) : d(kB, 153);
      n(kB, 47) = isOne(d(kB, 151)) ? r(kB, 7) : d(kB, 154);
    }
    if (notZero(d(kB, 49))) {
      if (!notZero(d(kB, 152))) d(kB, 152) = QStringLiteral("360");
      n(kB, 49) = core::Trm(core::RatioRounded(num(kB, 47), Currency::fromInt(360), amountIn(d(kB, 152)), 4));
    }
    if (notZero(d(kB, 52))) n(kB, 52) = item(QStringLiteral("ABA"), kA, 4);
    if (notZero(d(kB, 53))) n(kB, 53) = item(QStringLiteral("ABA"), kA, 5);
  }

  void equity() {
    for (int i = 11; i <= 26; ++i)
      if (i != 18 && on(kC, i)) n(kC, i) = n(kC, i + 16);
    if (on(kC, 1)) n(kC, 1) = num(kB, 1) > Currency() ? n(kB, 1) : n(kB, 0);
    r(kC, 0) = sumN(kC, 0, 1);
    a(kC, 0) = core::FN_Prozent(n(kC, 2), n(kC, 27), 9, 2);
    r(kC, 1) = sumN(kC, 2, 10);
    r(kC, 2) = core::FNDiff(r(kC, 0), r(kC, 1));
    if (rnum(kC, 2) > Currency()) {
      n(kC, 34) = r(kC, 2);
      n(kC, 44).clear();
    } else {
      n(kC, 34).clear();
      n(kC, 44) = core::Trm(-rnum(kC, 2));
    }
    if (on(kC, 18)) {
      n(kC, 18) = n(kC, 34);
      n(kC, 43) = n(kC, 44);
    }
    r(kC, 3) = sumN(kC, 11, 26);
    r(kC, 4) = sumN(kC, 27, 42);
    r(kC, 5) = core::FNDiff(r(kC, 3), n(kC, 43));
    if (num(kC, 11) > rnum(kC, 5)) r(kC, 5) = n(kC, 11);
    r(kC, 6) = core::FNDiff(r(kC, 4), n(kC, 44));
    if (num(kC, 27) > rnum(kC, 6)) r(kC, 6) = n(kC, 27);
    if (notZero(d(kC, 45))) n(kC, 45) = isOne(d(kC, 150)) ? r(kC, 6) : d(kC, 153);
  }

  std::function<void(const QString&)> pid_;
};

}  // namespace

UrMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in,
                                       const std::function<void(const QString&)>& pid) {
  FormFields(mainForm, in.group + in.formCode).checkAmounts();
  core::ValueArrays work = mainForm;
  MainReturn sheet(work, in, pid);
  UrMainReturnResult result = sheet.run();
  mainForm = std::move(work);
  return result;
}

}  // namespace canton::ur
