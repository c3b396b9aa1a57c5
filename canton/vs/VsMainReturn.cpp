// The Valais main return: the taxpayer header from the master data, the equity and the loss
// offset of the last seven business years in two columns (page D), the profit chain (page B),
// the capital chain (page C), the Valais shares from the intercantonal sheet's record and the
// six-item hand-over record.
#include "canton/vs/VsMainReturn.h"
#include "canton/vs/VsLossOffset.h"

#include "canton/common/HandOverRecord.h"
#include "core/Currency.h"
#include "core/Numbers.h"

#include <array>

namespace canton::vs {
namespace {

using core::Currency;

constexpr int kLossRows = 7;

const QString& otherWhenBlank(const QString& value, const QString& other) {
  return value.trimmed().isEmpty() ? other : value;
}

class MainReturn : public Sheet {
 public:
  using Sheet::Sheet;

  VsMainReturnResult run() {
    header();
    equity();
    for (int i = 0; i < kLossRows; ++i)
      if (on(kD, i)) n(kD, 11 + i) = n(kD, 19 + i);
    lossOffset(0);
    lossOffset(1);
    profit();
    capital();

    VsMainReturnResult result;
    result.federalProfit = n(kB, 23);
    result.profit = n(kB, 25);
    result.place = a(kD, 8);
    handover::Record record;
    record << n(kB, 0).trimmed() << otherWhenBlank(n(kB, 26), n(kB, 25)).trimmed()
           << otherWhenBlank(n(kB, 23), r(kB, 3)).trimmed() << n(kB, 25).trimmed()
           << otherWhenBlank(n(kC, 12), r(kC, 1)).trimmed() << r(kC, 1).trimmed();
    result.record = record.text();
    return result;
  }

 private:
  // Item n of the intercantonal sheet's record: 1 the Valais capital, 2 the Valais profit,
  // 4 the profit outside the canton.
  QString allocation(int item) const { return Sheet::item(QStringLiteral("SAA"), kA, item); }

  void header() {
    a(kA, 0) = master("RegisterNr");
    for (int line = 0; line <= 4; ++line) a(kA, 1 + line) = in().address(line);
    a(kA, 32) = master("BeginnGJahr");
    a(kA, 33) = master("EndeGJahr");
    a(kA, 6) = master("UID").remove(QStringLiteral("CHE-"));
    if (on(kA, 1)) {
      const bool representative = !master("VerName").trimmed().isEmpty();
      a(kA, 19) = master(representative ? "VerName" : "Zustandig");
      a(kA, 20) = master(representative ? "VerTel" : "TelGSt");
      a(kA, 34) = master(representative ? "VerEmail" : "EmailSt");
    }
    if (on(kA, 2)) {
      a(kA, 21) = master("Bank");
      a(kA, 23) = master("Filiale");
      a(kA, 31) = master("IBANNr");
    }
  }

  void equity() {
    n(kD, 27) = n(kC, 0);
    n(kD, 1) = n(kB, 1);
    n(kD, 8) = n(kB, 16);
    n(kD, 9) = n(kB, 17);
    n(kD, 2) = sumN(kD, 0, 1);
    a(kD, 0) = core::FN_Prozent(n(kD, 3), n(kD, 27), 9, 2);
    r(kD, 0) = core::FnAdd({sumN(kD, 3, 6), sumN(kD, 8, 10)});
    r(kD, 1) = core::FN_Diff(n(kD, 2), r(kD, 0));
  }

  // Column c: the years at N(11 + 8c) … N(17 + 8c), the offset at N(18 + 8c) while its link
  // D(7 + c) is on; the losses at R(2 + 2c) and the loss still to carry at R(3 + 2c).
  void lossOffset(int c) {
    const int first = 11 + 8 * c;
    std::array<const QString*, kLossRows> years{};
    for (int i = 0; i < kLossRows; ++i) years[i] = &n(kD, first + i);
    const LossOffset result = offsetLosses(years, n(kD, first + kLossRows), on(kD, 7 + c));
    r(kD, 2 + 2 * c) = result.losses;
    r(kD, 3 + 2 * c) = result.remaining;
  }

  void profit() {
    r(kB, 0) = sumN(kB, 1, 14);
    r(kB, 1) = sumN(kB, 15, 21);
    r(kB, 2) = core::FN_Diff(r(kB, 0), r(kB, 1));
    n(kB, 22) = r(kD, 5);
    r(kB, 3) = core::FnAdd({r(kB, 2), n(kB, 22)});
    if (notZero(d(kB, 23))) n(kB, 23) = core::FnAdd({r(kB, 2), r(kD, 3)});
    if (on(kB, 28)) n(kB, 28) = allocation(4);
    if (on(kB, 27)) n(kB, 27) = core::FNDiff(n(kB, 23), n(kB, 28));
    if (on(kB, 25)) n(kB, 25) = core::FnAdd({r(kB, 3), n(kB, 24)});
    if (on(kB, 26)) n(kB, 26) = allocation(2);
    a(kB, 7) = core::FN_Prozent(n(kB, 26), n(kB, 25), 9, 2);
  }

  void capital() {
    a(kC, 0) = master("EndeGJahr");
    if (on(kC, 1)) n(kC, 1) = core::FnAdd({n(kC, 15), n(kD, 5)});
    if (on(kC, 4)) n(kC, 4) = core::FnAdd({n(kC, 16), n(kD, 6)});
    const Currency balance = rnum(kD, 1);
    if (on(kC, 6)) n(kC, 7) = balance < Currency() ? QString() : r(kD, 1);
    if (on(kC, 11)) n(kC, 11) = balance < Currency() ? magnitude(r(kD, 1)) : QString();
    r(kC, 0) = sumN(kC, 0, 10);
    r(kC, 1) = core::Fn_Max(core::FN_Diff(r(kC, 0), n(kC, 11)), n(kC, 0));
    if (on(kC, 12)) n(kC, 12) = allocation(1);
    a(kC, 4) = core::FN_Prozent(n(kC, 12), r(kC, 1), 9, 2);
  }
};

}  // namespace

VsMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in) {
  VsMainReturnResult result;
  runSheetOnCopy<MainReturn>(mainForm, in, [&result](MainReturn& sheet) { result = sheet.run(); });
  return result;
}

}  // namespace canton::vs
