/*
 * Calculates the main return on its value arrays, page by page, each step reading what earlier
 * steps stored there. The open losses of page D reduce the profit of page B, and page B supplies
 * amounts for the capital of page C. Values from other forms and the master data come in through
 * the callbacks of ShCalcInputs. The work is done on a copy, which replaces the caller's arrays
 * once the whole run has succeeded.
 */
#include "canton/sh/ShMainReturn.h"
#include "canton/sh/ShLossWalk.h"

#include "canton/common/FormFields.h"
#include "canton/common/HandOverRecord.h"
#include "canton/common/Percentage.h"
#include "core/Currency.h"
#include "core/Dates.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"

namespace canton::sh {
namespace {

// Page indices for access by number; the string codes name the same page by their first letter, so
// BVN052 lies on page kB.
constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

using core::Currency;

Currency amountOf(const QString& text) { return handover::amount(text); }

// A percentage capped at 100, "" for 0.
QString capped(const QString& percent) {
  const Currency value = amountOf(percent);
  if (value == Currency()) return QString();
  // The cap works upwards only: 120 becomes 100, while a negative percentage passes through.
  return value > Currency::fromInt(100) ? QStringLiteral("100") : value.toString();
}

class MainReturn {
 public:
  MainReturn(core::ValueArrays& arrays, const ShCalcInputs& in) : f_(arrays, QStringLiteral("GHSGH")), in_(in) {}

  // The order matters: profit() needs DVR001 and DVR003 from lossYears(), capital() needs BVN018
  // after profit() has filled it, and both take AVA018 from pageA() for empty dates.
  ShMainReturnResult run() {
    pageA();
    lossYears();
    profit();
    capital();
    ShMainReturnResult result;
    result.place = f_["DVA014"];
    result.profitKt = f_["BVN052"];
    result.profitDBSt = f_["BVN053"];
    result.record = record();
    // One filled field of the three is enough. When all are blank nothing is called, so an earlier
    // mark is not taken back here.
    if (!(f_["DVA021"] + f_["DVA022"] + f_["DVA023"]).trimmed().isEmpty()) in_.markMitarbeit();
    return result;
  }

 private:
  QString master(const char* column) const { return in_.master(QLatin1String(column)); }
  QString item(const char* group, int page, int n) const { return in_.item(QLatin1String(group), page, n); }
  QString sum(int page, int from, int to) { return core::FnGHAdd(f_.arrays().VN.row(page), from, to, 1, false); }
  // Val of a flag is not 0.
  bool set(std::string_view code) { return f_.num(code) != Currency(); }
  // While DVA021 is ticked, profit() deducts the whole of BVR003 and leaves the quota BVN050
  // empty, and capital() leaves CVN054 empty, each where its link flag allows the calculation.
  bool participationsOff() { return f_.ticked("DVA021"); }
  // The sum of item n of page A of the six tax-allocation sheets, one sheet at a time.
  QString allocated(int n) {
    QString total;
    for (int sheet = 0; sheet <= 5; ++sheet)
      handover::addTo(total, in_.item(QStringLiteral("S%1").arg(sheet, 2, 10, QLatin1Char('0')), kA, n));
    return total;
  }

  void pageA() {
    f_["AVD050"] = f_.ticked("AVA050") ? QStringLiteral("1") : QStringLiteral("0");
    f_["AVA041"] = master("PID");
    if (f_.flag("AVD003")) {
      // A blank AVA005 puts the client's address in A000 to A004 and empties A036 to A040.
      // Otherwise the Ver columns take the first block and the client's address moves to the
      // second. Each branch also clears lines the other one may have filled.
      if (f_.blank("AVA005")) {
        for (int line = 0; line <= 4; ++line) {
          f_.at(kA, 'A', line) = in_.address(line);
          f_.at(kA, 'A', 36 + line).clear();
        }
      } else {
        f_["AVA000"] = master("VerName");
        f_["AVA001"] = master("VerAdresse");
        f_["AVA002"] = master("VerPLZ") + QLatin1Char(' ') + master("VerOrt");
        f_["AVA003"].clear();
        f_["AVA004"].clear();
        for (int line = 0; line <= 4; ++line) f_.at(kA, 'A', 36 + line) = in_.address(line);
      }
    }
    QString& date = f_["AVA015"];
    date = core::Is_Datum(date, true, QString(), QStringLiteral("DD.MM.YYYY"));
    f_["AVA017"] = master("BeginnGJahr");
    f_["AVA018"] = master("EndeGJahr");
    if (f_.flag("AVD001")) {
      f_["AVA028"] = master("VerName");
      f_["AVA029"] = master("VerAdresse");
      f_["AVA030"] = master("VerPLZ") + QLatin1Char(' ') + master("VerOrt");
      f_["AVA031"] = master("VerTel");
    }
    if (f_.flag("AVD002")) {
      // Without a matching row the four fields keep their present contents.
      if (const std::optional<ShCaseWorker> worker = in_.caseWorker()) {
        f_["AVA026"] = worker->name;
        f_["AVA027"] = worker->firstName;
        f_["AVA048"] = worker->phone;
        f_["AVA047"] = worker->email;
      }
    }
  }

  // The seven loss years of a column from its first index.
  ShLosses lossColumn(int first) {
    QStringList years;
    // The index after the seven years holds the offset: first 0 reads N000 to N006 beside N007,
    // first 8 reads N008 to N014 beside N015.
    for (int i = first; i < first + 7; ++i) years << f_.at(kD, 'N', i);
    return lossWalk(years);
  }

  void lossYears() {
    // Linked federal years take the canton value, N008 from N000 up to N014 from N006, before
    // either column is walked.
    for (int i = 0; i <= 6; ++i)
      if (f_.at(kD, 'D', i) == QLatin1String("1")) f_.at(kD, 'N', i + 8) = f_.at(kD, 'N', i);
    const ShLosses canton = lossColumn(0);
    f_["DVR000"] = canton.total;
    // The flags of the two offsets are crossed: DVD008 governs DVN007, and DVD007 governs DVN015,
    // following on from flags 0 to 6 for N008 to N014.
    if (f_.flag("DVD008")) f_["DVN007"] = canton.offset;
    // Stays zero or negative: a total of -100 with 30 offset leaves -70, and a typed offset of 150
    // gives 0.
    f_["DVR001"] = core::Fn_Min(QStringLiteral("0"), core::FnAdd({f_["DVR000"], f_["DVN007"]}));
    const ShLosses federal = lossColumn(8);
    f_["DVR002"] = federal.total;
    if (f_.flag("DVD007")) f_["DVN015"] = federal.offset;
    f_["DVR003"] = core::Fn_Min(QStringLiteral("0"), core::FnAdd({f_["DVR002"], f_["DVN015"]}));
  }

  void profit() {
    // The federal column copies the canton column while its flag is 1, N018 from N000 and so on;
    // this must precede the sums, which would otherwise use old amounts.
    for (int i = 18; i <= 35; ++i)
      if (f_.at(kB, 'D', i) == QLatin1String("1")) f_.at(kB, 'N', i) = f_.at(kB, 'N', i - 18);
    for (int i = 43; i <= 47; ++i)
      if (f_.at(kB, 'D', i) == QLatin1String("1")) f_.at(kB, 'N', i) = f_.at(kB, 'N', i - 7);
    if (f_.flag("BVD102")) f_["BVN059"] = f_["BVN058"];
    if (f_.flag("BVD065")) f_["BVN065"] = f_["BVN064"];
    if (f_.flag("BVD063")) f_["BVN063"] = f_["BVN062"];
    if (f_.blank("BVA000")) f_["BVA000"] = f_["AVA018"];
    if (f_.blank("BVA001")) f_["BVA001"] = f_["AVA018"];

    // Both fields lie inside the ranges summed next, 1 to 17 and 19 to 35, so a stored value would
    // be counted if it stayed.
    f_["BVN016"].clear();
    f_["BVN034"].clear();
    f_["BVR000"] = sum(kB, 1, 17);
    f_["BVR006"] = sum(kB, 19, 35);
    f_["BVR001"] = core::FnAdd({sum(kB, 36, 40), f_["BVN058"], f_["BVN064"], f_["BVN062"]});
    f_["BVR007"] = core::FnAdd({sum(kB, 43, 47), f_["BVN059"], f_["BVN065"], f_["BVN063"]});
    f_["BVR002"] = core::FNDiff(core::FnAdd({f_["BVN000"], f_["BVR000"]}), f_["BVR001"]);
    f_["BVR008"] = core::FNDiff(core::FnAdd({f_["BVN018"], f_["BVR006"]}), f_["BVR007"]);
    // The open losses as positive amounts, "0" when none is open.
    if (f_.flag("BVD041")) {
      f_["BVN041"] = (-f_.num("DVR001")).toString();
      f_["BVN048"] = (-f_.num("DVR003")).toString();
    }
    // With DVR001 at -70, BVN041 is 70 and a result of 500 leaves 430.
    f_["BVR003"] = core::FNDiff(f_["BVR002"], f_["BVN041"]);
    f_["BVR009"] = core::FNDiff(f_["BVR008"], f_["BVN048"]);
    // Three outcomes: the whole of BVR003 when participations are off, BVR003 less the MVA amount
    // when that record has one, otherwise empty.
    if (f_.flag("BVD060")) {
      f_["BVN060"].clear();
      if (participationsOff()) {
        f_["BVN060"] = f_["BVR003"];
      } else if (const QString segment = item("MVA", kA, 1); !segment.isEmpty()) {
        f_["BVN060"] = core::FNDiff(f_["BVR003"], segment);
      }
    }
    f_["BVR010"] = f_["BVR009"];
    if (f_.flag("BVD042")) f_["BVN042"] = allocated(1);
    if (f_.flag("BVD061")) f_["BVN061"] = allocated(2);
    // One flag governs both taxable profits. A BVR003 of 430 with 100 allocated and 30 in BVN060
    // gives 300.
    if (set("BVD052")) {
      f_["BVN052"] = core::FNDiff(f_["BVR003"], core::FnAdd({f_["BVN042"], f_["BVN060"]}));
      f_["BVN053"] = core::FNDiff(f_["BVR009"], f_["BVN061"]);
    }
    const Currency income = amountOf(item("AB0", kB, 1));
    if (set("BVD050")) {
      f_["BVN050"].clear();
      const Currency base = f_.num("BVN052");
      // A zero base leaves the quota empty, since there is nothing to divide by.
      if (!participationsOff() && base != Currency()) f_["BVN050"] = Percentage(income, base, u"0.000");
    }
    // Stands outside the flag test, so a quota typed by the user is capped too.
    f_["BVN050"] = capped(f_["BVN050"]);
    if (set("BVD051")) {
      f_["BVN051"].clear();
      const Currency base = f_.num("BVN053");
      if (base != Currency()) f_["BVN051"] = Percentage(income, base, u"0.000");
    }
    f_["BVN051"] = capped(f_["BVN051"]);
  }

  void capital() {
    if (!f_.blank("CVN013") && f_.blank("CVA002")) f_["CVA002"] = f_["AVA018"];
    if (!f_.blank("CVN032") && f_.blank("CVA003")) f_["CVA003"] = f_["AVA018"];
    // Falls back on the federal amount when the canton one is empty.
    if (f_.flag("CVD001")) f_["CVN001"] = f_["BVN000"].isEmpty() ? f_["BVN018"] : f_["BVN000"];
    f_["CVR000"] = core::FnAdd({f_["CVN000"], f_["CVN001"], sum(kC, 56, 58)});
    f_["CVN007"] = f_["BVN037"];
    f_["CVN008"] = f_["BVN038"];
    // Both lie in the range 2 to 9 summed next, so old contents would be deducted.
    f_["CVN003"].clear();
    f_["CVN006"].clear();
    f_["CVR001"] = sum(kC, 2, 9);
    f_["CVR002"] = core::FNDiff(f_["CVR000"], f_["CVR001"]);
    f_["CVN021"] = f_["CVR002"];
    f_["CVN031"].clear();
    f_["CVN014"].clear();
    // The total never falls below CVN013: with 100 there and -20 in the other fields, the result
    // is 100, not 80.
    f_["CVR004"] = core::Fn_Max(core::FnAdd({sum(kC, 13, 26), f_["CVN030"]}), f_["CVN013"]);
    if (f_.flag("CVD055")) f_["CVN055"] = allocated(3);
    f_["CVR008"] = core::FNDiff(f_["CVR004"], f_["CVN055"]);
    if (set("CVD054")) f_["CVN054"] = participationsOff() ? QString() : item("AB0", kB, 3);
  }

  QString record() {
    // Readers fetch items by position, counted from 1, so the order must stay. BVR003 fills both
    // item 2 and item 7.
    handover::Record r;
    r << f_["BVN018"] << f_["BVR003"] << f_["BVN050"] << f_["BVN051"] << f_["BVN052"] << f_["BVN053"] << f_["BVR003"]
      << sum(kC, 2, 3) << f_["CVR008"] << f_["CVR004"] << f_["CVN054"];
    return r.text();
  }

  FormFields f_;
  const ShCalcInputs& in_;
};

}  // namespace

ShMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const ShCalcInputs& in) {
  FormFields(mainForm, QStringLiteral("GHSGH")).checkAmounts();
  // If the calculation throws, mainForm keeps its old values. The copy does not cover
  // markMitarbeit, which acts outside the arrays and comes last in run().
  core::ValueArrays work = mainForm;
  ShMainReturnResult result = MainReturn(work, in).run();
  mainForm = std::move(work);
  return result;
}

}  // namespace canton::sh
