// The questionnaire of general and limited partnerships (KL): the result, each partner's
// share of it and of the equity, and two ratios.
#include "canton/common/HandOverRecord.h"
#include "canton/common/Percentage.h"
#include "canton/lu/LuSheetMath.h"
#include "canton/lu/LuSheetRoutines.h"
#include "core/Currency.h"
#include "core/Numbers.h"

namespace canton::lu {
namespace {

constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// The percentage of the amount cut to whole units towards minus infinity; "" for 0.
QString share(const QString& amount, const QString& percent) {
  // Multiplies before dividing: 1000 at 25 percent is 25 000 / 100 = 250. Each share is cut by
  // itself, so four partners at 25 percent of 101 get 25 each and 1 stays undistributed.
  const core::Currency part = handover::amount(amount) * handover::amount(percent) / core::Currency::fromInt(100);
  return core::Trm(part);
}

// The difference as a percentage of the divisor, to four decimals; the field keeps its text
// when the divisor is 0.
void ratio(QString& field, const QString& difference, const QString& divisor) {
  const core::Currency base = handover::amount(divisor);
  if (base == core::Currency()) return;
  field = PlainPercentage(handover::amount(difference), base);
}

// The pages are computed in the order B, C, D because each feeds the next: the partners' shares on
// page C come from BVR002, those on page D from CVR011.
LuSheetResult kl(FormFields& f, const LuSheetInputs& in) {
  const QString prefix = QStringLiteral("KLSKL");
  for (const char* code : {"AVA022", "AVA023", "AVA024", "AVA025"}) checkDate(f, in, prefix, code, QString());
  checkDate(f, in, prefix, "DVA017", QStringLiteral("DD.MM.YYYY"));
  const LuSheetResult result{f["DVA014"], true, false};
  if (f.flag("AVD000")) {
    f["AVA050"] = in.master(QStringLiteral("RegisterNr"));
    f["AVA056"] = in.master(QStringLiteral("PID"));
    f["AVA051"] = in.municipality;
  }
  if (f.flag("AVD001")) addressBlock(f, in, false);
  if (f.flag("AVD003")) {
    f["AVA024"] = in.master(QStringLiteral("BeginnGJahr"));
    f["AVA025"] = in.master(QStringLiteral("EndeGJahr"));
  }

  // BVN001, BVN019 and BVN020 lie inside the ranges summed below, so they are emptied first;
  // otherwise old values would count.
  for (const char* code : {"BVN015", "BVN016", "BVN019", "BVN020", "BVN001"}) f[code].clear();
  f["BVR000"] = vnSum(f, kB, 0, 14);
  f["BVR001"] = vnSum(f, kB, 17, 21);
  f["BVR002"] = core::FNDiff(f["BVR000"], f["BVR001"]);
  f["BVR003"] = core::FnAdd({vnSum(f, kB, 22, 25), f["BVN030"]});
  f["BVR005"] = vnSum(f, kB, 26, 27);
  f["BVR006"] = core::FNDiff(f["BVR005"], f["BVN028"]);
  // BVR005 is left out because it is already contained in BVR006.
  f["BVR004"] = core::FnAdd({f["BVR002"], f["BVR003"], f["BVR006"]});

  for (int partner = 0; partner <= 3; ++partner) {
    // Each partner has a block of four: percentage, share and two further amounts. Partner 2 has
    // its percentage in CVN008 and its share in CVN009, and CVR002 adds CVN009 to CVN011, leaving
    // the percentage out. With the switch off an entered share stays and is summed.
    if (f.flag("CVD001")) f.at(kC, 'N', 4 * partner + 1) = share(f["BVR002"], f.at(kC, 'N', 4 * partner));
    f.at(kC, 'R', partner) = vnSum(f, kC, 4 * partner + 1, 4 * partner + 3);
  }
  f["CVR004"] = core::FnAdd({vrSum(f, kC, 0, 3), f["CVN080"]});
  // Every third field only: 18, 21, 24 and 27.
  f["CVR005"] = core::FnAdd({vnSum(f, kC, 18, 27, 3), f["CVN081"]});
  // The first four lie in the ranges of the column loop below and must be empty before it adds
  // them up.
  for (const char* code : {"CVN046", "CVN047", "CVN062", "CVN063", "CVN073", "CVN074"}) f[code].clear();
  for (int column = 0; column <= 1; ++column) {
    // Two interleaved columns: column 0 takes 28, 30, ... 50, then CVN078, then 87, 89, 91 and 93;
    // column 1 takes the field after each. The second pass leaves its difference in CVR011, which
    // CVR012 and the shares on page D need.
    f.at(kC, 'R', 6 + column) = core::FnAdd(
        {vnSum(f, kC, 28 + column, 50 + column, 2), f.at(kC, 'N', 78 + column), vnSum(f, kC, 87 + column, 93 + column, 2)});
    f.at(kC, 'R', 8 + column) = vnSum(f, kC, 52 + column, 70 + column, 2);
    f.at(kC, 'R', 10 + column) = core::FNDiff(f.at(kC, 'R', 6 + column), f.at(kC, 'R', 8 + column));
  }
  f["CVR014"] = vnSum(f, kC, 75, 76);
  f["CVR013"] = core::FN_Diff(f["CVR014"], f["CVN077"]);
  f["CVR012"] = core::FnAdd({f["CVR011"], f["CVR013"]});

  for (int partner = 0; partner <= 3; ++partner) {
    // Page D is laid out by kind, not by partner: percentages at 0 to 3, shares at 4 to 7,
    // additions at 8 to 11, deductions at 12 to 15. For partner 1, DVR003 is DVN005 plus DVN009
    // less DVN013.
    if (f.flag("DVD001")) f.at(kD, 'N', partner + 4) = share(f["CVR011"], f.at(kD, 'N', partner));
    f.at(kD, 'R', partner + 2) =
        core::FNDiff(core::FnAdd({f.at(kD, 'N', partner + 4), f.at(kD, 'N', partner + 8)}), f.at(kD, 'N', partner + 12));
  }
  f["DVR006"] = core::FnAdd({vrSum(f, kD, 2, 5), f["DVN020"]});
  f["DVR000"] = core::FNDiff(f["DVN016"], f["DVN017"]);
  f["DVR007"] = core::FNDiff(f["DVN018"], f["DVN019"]);
  // Needs DVR000 from above. With 200 in DVN016 and 150 in DVN017 the difference 50 is 25 percent
  // of 200.
  ratio(f["DVR001"], f["DVR000"], f["DVN016"]);
  ratio(f["DVR008"], f["DVR007"], f["DVN018"]);
  return result;
}

}  // namespace

LuSheetResult KalkKLOn(core::ValueArrays& form, const LuSheetInputs& in) {
  return onCopy(form, QStringLiteral("KLSKL"), [&](FormFields& f) { return kl(f, in); });
}

}  // namespace canton::lu
