/*
 * Calculates the main return by rewriting its fields in place, each addressed by a key such as
 * BVN048 or by page, array letter and number. The amounts are checked before the first write, and
 * then the steps run in a fixed order because they talk to each other only through those fields.
 * The loss chains leave their totals for the profit step, and the capital step reads profit fields
 * that may have just been copied or replaced. The result is collected last, partly from single
 * fields and partly as one record text whose items are known by their position.
 */
#include "canton/zg/ZgMainReturn.h"

#include "canton/common/FormFields.h"
#include "canton/common/HandOverRecord.h"
#include "core/Currency.h"
#include "core/DayCounts.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"

#include <initializer_list>

namespace canton::zg {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

using core::Currency;

// The number text of a positive amount, "" for 0 or less.
QString positiveOrEmpty(Currency value) { return value > Currency() ? value.toString() : QString(); }

class MainReturn {
 public:
  MainReturn(core::ValueArrays& arrays, const ZgCalcInputs& in) : f_(arrays, QStringLiteral("GHSGH")), in_(in) {}

  ZgMainReturnResult run() {
    f_.checkAmounts();
    kindOfTaxation();
    pageA();
    clearOtherKinds();
    lossChains();
    profit();
    capital();
    ZgMainReturnResult result;
    result.profitKanton = f_["BVN048"];
    result.profitBund = f_["BVR006"];
    result.record = record();
    result.place = f_["DVA024"];
    result.gradSt = gradSt();
    // Set after the result has been filled, so BVD221 shows "0" for a canton profit of -500 while
    // profitKanton still carries -500.
    f_["BVD221"] = f_.num("BVN048") < Currency() ? QStringLiteral("0") : f_["BVN048"];
    return result;
  }

 private:
  QString master(const char* column) const { return in_.master(QLatin1String(column)); }
  QString blItem(int page) const { return in_.item(QStringLiteral("BLA"), page, 1); }
  QString sum(int page, int from, int to) { return core::FnGHAdd(f_.arrays().VN.row(page), from, to, 1, false); }
  bool anyKind() { return !(f_["DVA007"] + f_["DVA008"] + f_["DVA009"] + f_["DVA010"]).trimmed().isEmpty(); }
  // A holding without either sub-option, or a domicile company without its two answers, has
  // no taxable profit of the canton of its own.
  bool withoutCantonProfit() {
    return (f_.ticked("DVA008") && f_.blank("DVA011") && f_.blank("DVA012")) ||
           (f_.ticked("DVA009") && f_.blank("DVA032") && f_.blank("DVA025"));
  }

  // A return without any mark gets DVA007, so the code chain below finds a kind for it. The chain
  // tests the marks in order and the first one wins. A ticked DVA008 gives 33 while DVA011 is
  // blank and 35 otherwise.
  void kindOfTaxation() {
    if (!anyKind()) f_["DVA007"] = QStringLiteral("ü");
    f_["AVD010"] = QStringLiteral("Fiskaro Version ") + in_.version;
    QString& code = f_["AVD171"];
    code.clear();
    if (f_.ticked("DVA007")) code = QStringLiteral("30");
    else if (f_.ticked("DVA008")) code = f_.blank("DVA011") ? QStringLiteral("33") : QStringLiteral("35");
    else if (f_.ticked("DVA009")) code = QStringLiteral("41");
    else if (f_.ticked("DVA010")) code = QStringLiteral("43");
  }

  void representative(const char* name, const char* address, const char* phone, const char* email) {
    f_[name] = master("VerName") + QLatin1Char(' ') + master("VerVorname");
    f_[address] = representativeAddress(in_);
    f_[phone] = master("VerTel");
    f_[email] = master("VerEmail");
  }

  void pageA() {
    for (int line = 0; line <= 4; ++line) f_.at(kA, 'A', 5 + line) = in_.address(line);
    f_["AVA001"] = in_.municipality;
    f_["AVA000"] = master("RegisterNr");
    // The field is replaced only when a number is found for the officer in AVA010; otherwise a
    // number typed by hand stays.
    if (const QString phone = in_.officerPhone(f_["AVA010"]); !phone.trimmed().isEmpty()) f_["AVA011"] = phone;
    if (f_.flag("AVD126")) representative("AVA026", "AVA027", "AVA029", "AVA031");
    if (f_.flag("AVD032")) representative("AVA032", "AVA033", "AVA034", "AVA036");
  }

  void clear(std::initializer_list<int> indices) {
    for (const int i : indices) f_.at(kD, 'A', i).clear();
  }

  // Empties the sub-options on page D that belong to the kinds not chosen. With DVA008, for
  // example, 11 and 12 survive because withoutCantonProfit() and the code in AVD171 depend on
  // them.
  void clearOtherKinds() {
    if (f_.ticked("DVA007")) clear({11, 12, 13, 25, 26, 27, 28, 32, 33});
    else if (f_.ticked("DVA008")) clear({13, 25, 26, 27, 28, 32, 33});
    else if (f_.ticked("DVA009")) clear({11, 12, 13, 27, 28});
    else if (f_.ticked("DVA010")) clear({11, 12, 25, 26, 32, 33});
  }

  // Each amount is added to the running loss, which never rises above 0.
  QString lossChain(QString running, std::initializer_list<int> indices) {
    // The cap applies after every single amount, not to the total, so an early gain can't offset a
    // later loss: -50, 80, -30 runs -50, 0, -30 and leaves -30 open, although the plain sum is 0.
    for (const int i : indices) running = core::Fn_Min(QStringLiteral("0"), core::FnAdd({running, f_.at(kD, 'N', i)}));
    return running;
  }

  void lossChains() {
    f_["DVR000"] = lossChain(QString(), {0, 1, 2, 3, 4, 5, 6});
    f_["DVR001"] = lossChain(core::Fn_Min(QStringLiteral("0"), f_["DVN019"]), {8, 9, 10, 11, 12, 13});
  }

  // The open loss of a chain as a positive amount, "" when none is open.
  QString openLoss(const char* chain) { return positiveOrEmpty(-f_.num(chain)); }

  void profit() {
    // A row flag of "1" copies the amount 24 places further on into the row: flag 203 fills BVN003
    // from BVN027. This has to happen before the sums, which read both columns. Rows with another
    // flag value keep their own amount.
    for (int i = 0; i <= 19; ++i)
      if (f_.at(kB, 'D', 200 + i) == QLatin1String("1")) f_.at(kB, 'N', i) = f_.at(kB, 'N', 24 + i);
    f_["BVR000"] = sum(kB, 0, 12);
    f_["BVR002"] = sum(kB, 13, 19);
    f_["BVR001"] = sum(kB, 24, 36);
    f_["BVR003"] = sum(kB, 37, 43);
    f_["BVR004"] = core::FNDiff(f_["BVR000"], f_["BVR002"]);
    f_["BVR005"] = core::FNDiff(f_["BVR001"], f_["BVR003"]);
    // With the flag set, the open losses replace what was entered; without it, the entry stands.
    // The two lines after this block then empty anything that is zero or negative, so a loss can
    // only lower the profit below.
    if (f_.flag("BVD000")) {
      f_["BVN020"] = openLoss("DVR000");
      f_["BVN044"] = openLoss("DVR001");
    }
    f_["BVN020"] = positiveOrEmpty(f_.num("BVN020"));
    f_["BVN044"] = positiveOrEmpty(f_.num("BVN044"));
    f_["BVN021"] = core::FNDiff(f_["BVR004"], f_["BVN020"]);
    if (f_.flag("BVD002")) f_["BVN045"] = core::FNDiff(f_["BVR005"], f_["BVN044"]);
    f_["BVR006"] = core::FNDiff(f_["BVN021"], f_["BVN022"]);
    const QString divisions = blItem(kC);
    // The later line wins: first the calculated difference, then the result of form BL's page C if
    // it has one, and last the clearing for a return without canton profit, which overrides both.
    if (f_.flag("BVD053")) {
      f_["BVN048"] = core::FNDiff(f_["BVN045"], f_["BVN046"]);
      if (!divisions.trimmed().isEmpty()) f_["BVN048"] = divisions;
      if (withoutCantonProfit()) f_["BVN048"].clear();
    }
    if (f_.flag("BVD001")) {
      f_["BVN047"].clear();
      // BVN047 takes the page D item only while page C has no result, whereas BVN023 takes it in
      // either case.
      if (divisions.trimmed().isEmpty()) f_["BVN047"] = handover::notBelowZero(blItem(kD)).trimmed();
      f_["BVN023"] = handover::notBelowZero(blItem(kD)).trimmed();
      if (withoutCantonProfit()) f_["BVN047"].clear();
    }
  }

  void capital() {
    if (f_.flag("CVD000")) f_["CVN001"] = f_.blank("BVN024") ? f_["BVN000"] : f_["BVN024"];
    f_["CVR000"] = sum(kC, 0, 1);
    f_["CVR001"] = sum(kC, 2, 7);
    if (f_.flag("CVD004")) f_["CVN063"] = core::FNDiff(f_["CVR000"], f_["CVR001"]);
    if (f_.flag("CVD128")) f_["CVN028"] = f_["CVN046"];
    for (int i = 0; i <= 2; ++i)
      if (f_.at(kC, 'D', 129 + i) == QLatin1String("1"))
        f_.at(kC, 'N', 29 + i) = core::FnAdd({f_.at(kC, 'N', 4 + i), f_.at(kC, 'N', 47 + i)});
    if (f_.flag("CVD036")) f_["CVN036"] = core::FnAdd({core::FNDiff(f_["BVN028"], f_["BVN040"]), f_["CVN054"]});
    if (f_.blank("CVA011")) f_["CVA011"] = f_["AVA017"];
    if (f_.blank("CVA003")) f_["CVA003"] = f_["AVA018"];
    // One signed amount is split over two fields. CVN035 lies inside the range summed into CVR005,
    // while CVN044 lies outside it and is subtracted afterwards. With CVN063 at -200, CVN035 is
    // emptied, CVN044 becomes 200 and the sum drops by 200. The split must therefore come before
    // the sums.
    const Currency difference = f_.num("CVN063");
    if (difference > Currency()) {
      f_["CVN035"] = f_["CVN063"];
      f_["CVN044"].clear();
    } else {
      f_["CVN035"].clear();
      f_["CVN044"] = core::Trm(-difference);
    }
    // The same split for the opening amount: CVN053 is part of the sum 46 to 61 and CVN062 is
    // taken off it. Here zero stays on the positive side.
    const Currency opening = f_.num("CVN000");
    if (opening >= Currency()) {
      f_["CVN053"] = f_["CVN000"];
      f_["CVN062"].clear();
    } else {
      f_["CVN053"].clear();
      f_["CVN062"] = (-opening).toString();
    }
    f_["CVR008"] = sum(kC, 46, 61);
    f_["CVR005"] = sum(kC, 28, 43);
    // CVN046 is the lower limit of this total, and CVN028 that of the next one, however large the
    // amount subtracted.
    f_["CVR009"] = core::Fn_Max(f_["CVN046"], core::FNDiff(f_["CVR008"], f_["CVN062"]));
    f_["CVR006"] = core::Fn_Max(f_["CVN028"], core::FNDiff(f_["CVR005"], f_["CVN044"]));
    f_["CVR007"] = core::FNDiff(f_["CVR006"], f_["CVN045"]);
  }

  // The days of the business year on a year of 360; 360 when either date is missing.
  int days() {
    const int counted = core::FnAnzahlTage(master("BeginnGJahr"), master("EndeGJahr"), Currency::fromInt(360));
    // A count of zero or less also becomes 360, which keeps the divisor in rateProfit() above
    // zero.
    return counted > 0 ? counted : 360;
  }

  // The rate-determining profit: the canton's profit of a short or long year on 360 days.
  QString rateProfit() {
    const int d = days();
    const Currency profit = f_.num("BVN045");
    // A full year, a zero and a loss pass through unconverted. Otherwise 50000 earned in 180 days
    // becomes 50000 * 360 / 180 = 100000.
    if (d == 360 || profit <= Currency()) return f_["BVN045"].trimmed();
    return core::AufRunden(profit * 360 / Currency::fromInt(d)).toString();
  }

  QString record() {
    handover::Record r;
    // Readers pick the items by position, so the order is fixed and blank values are passed on too
    // instead of being skipped.
    for (const QString& item : {f_["BVN000"], f_["BVN047"], f_["BVN023"], f_["BVN039"], rateProfit(), f_["BVR006"],
                                f_["BVN048"], f_["CVR004"], f_["CVR006"], f_["CVR007"], f_["AVA010"]})
      r << item.trimmed();
    return r.text();
  }

  int gradSt() {
    if (f_.ticked("DVA010")) return 2;
    if (f_.ticked("DVA008")) return 1;
    if (f_.ticked("DVA009")) return 3;
    return 0;
  }

  FormFields f_;
  // Held by reference: the inputs must outlive this object, which KalkHauptformularOn() ensures by
  // using it within a single call.
  const ZgCalcInputs& in_;
};

}  // namespace

QString representativeAddress(const ZgCalcInputs& in) {
  QString line = in.master(QStringLiteral("VerAdresse")) + QStringLiteral(", ") + in.master(QStringLiteral("VerPLZ")) +
                 QLatin1Char(' ') + in.master(QStringLiteral("VerOrt"));
  // A blank street leaves the comma in front. The removal takes out every comma in the line, and
  // the blank that followed the first one stays at the start.
  if (line.trimmed().startsWith(QLatin1Char(','))) line.remove(QLatin1Char(','));
  return line;
}

ZgMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const ZgCalcInputs& in) {
  return MainReturn(mainForm, in).run();
}

}  // namespace canton::zg
