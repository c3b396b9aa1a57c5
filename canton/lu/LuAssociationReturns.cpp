// The returns of associations and foundations (VJ) and of corporations of public law (KG).
#include "canton/common/HandOverRecord.h"
#include "canton/lu/LuSheetMath.h"
#include "canton/lu/LuSheetRoutines.h"
#include "canton/lu/LuSigns.h"
#include "core/Currency.h"
#include "core/Numbers.h"

#include <array>

namespace canton::lu {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// Each pair joins a text field holding a sign to the amount it belongs to. The signs are applied
// before the formulas and split off after them, so the formulas work with signed amounts.
constexpr std::array<SignPair, 20> kVjSigns = {{
    {"BVA010", "BVN001"}, {"BVA011", "BVN003"}, {"BVA012", "BVN005"}, {"BVA013", "BVN020"}, {"BVA014", "BVN021"},
    {"BVA015", "BVN022"}, {"BVA016", "BVN023"}, {"BVA017", "BVN024"}, {"BVA018", "BVR001"}, {"BVA019", "BVN009"},
    {"BVA020", "BVR006"}, {"BVA021", "BVN025"}, {"BVA022", "BVN026"}, {"BVA023", "BVN027"}, {"BVA024", "BVN028"},
    {"BVA025", "BVN029"}, {"BVA026", "BVR003"}, {"BVA027", "BVR005"}, {"BVA028", "BVN017"}, {"CVA018", "CVN044"},
}};

constexpr std::array<SignPair, 3> kKgSigns = {{{"BVA024", "BVN047"}, {"BVA025", "BVR001"}, {"BVA026", "BVR003"}}};
// One pair more than is applied at the start: C.VR004 is calculated during the run and needs its
// sign only on the way out.
constexpr std::array<SignPair, 4> kKgSplitSigns = {
    {{"BVA024", "BVN047"}, {"BVA025", "BVR001"}, {"BVA026", "BVR003"}, {"CVA022", "CVR004"}}};

const QString kDatePattern = QStringLiteral("DD.MM.YYYY");

// Register number, municipality and PID into three text fields of page A.
void registerBlock(FormFields& f, const LuSheetInputs& in, int registerField) {
  f.at(kA, 'A', registerField) = in.master(QStringLiteral("RegisterNr"));
  f.at(kA, 'A', registerField + 1) = in.municipality;
  f.at(kA, 'A', registerField + 2) = in.master(QStringLiteral("PID"));
}

void businessYear(FormFields& f, const LuSheetInputs& in, int beginField) {
  f.at(kA, 'A', beginField) = in.master(QStringLiteral("BeginnGJahr"));
  f.at(kA, 'A', beginField + 1) = in.master(QStringLiteral("EndeGJahr"));
}

// Page D is calculated before page B because its net sum can become B.VN015. All formulas stand
// between applying and splitting off the signs; a formula outside that bracket would work with
// amounts parted from their signs.
LuSheetResult vj(FormFields& f, const LuSheetInputs& in) {
  const QString prefix = QStringLiteral("VJSVJ");
  if (f.flag("AVD000")) registerBlock(f, in, 33);
  // Comes before the date checks so that the begin and end written to A.VA023 and A.VA024 pass
  // through them too.
  if (f.flag("AVD003")) businessYear(f, in, 23);
  LuSheetResult result{f["DVA012"], true, false};
  if (f.flag("AVD001")) addressBlock(f, in, false);
  for (const char* code : {"AVA021", "AVA022", "AVA023", "AVA024"}) checkDate(f, in, prefix, code, QString());
  checkDate(f, in, prefix, "DVA016", kDatePattern);

  VorzeichenAnwenden(f, kVjSigns);
  // The step of 2 takes the odd fields 1, 3, 5 up to 15.
  f["DVR001"] = vnSum(f, kD, 1, 15, 2);
  f["DVR003"] = core::FNDiff(f["DVR001"], f["DVN019"]);

  f["BVR006"] = core::FNDiff(f["BVN018"], f["BVN019"]);
  f["BVN005"] = core::FNDiff(f["BVN003"], f["BVN001"]);
  f["BVR001"] = core::FNDiff(core::FnAdd({f["BVN005"], vnSum(f, kB, 20, 24)}), f["BVN007"]);
  // Only a surplus is deducted below: 300 less 500 gives -200, and this field becomes 0.
  f["BVN013"] = core::Fn_Max(QStringLiteral("0"), f["BVR006"]);
  f["BVR003"] = core::FNDiff(core::FnAdd({f["BVN009"], vnSum(f, kB, 25, 29)}), core::FnAdd({f["BVN011"], f["BVN013"]}));
  if (f.flag("BVD003")) f["BVN015"] = f["DVR003"];
  // A blank BVR003 falls back to BVR001, the result one stage earlier.
  f["BVR005"] = core::FNDiff(f.blank("BVR003") ? f["BVR001"] : f["BVR003"], f["BVN015"]);
  if (f.flag("BVD002")) f["BVN017"] = roundedDown(f["BVR005"], 100);
  // Rounded a second time because BVN031 need not be a full hundred: 12300 less 5050 is 7250,
  // which becomes 7200.
  f["BVN030"] = roundedDown(core::FNDiff(f["BVN017"], f["BVN031"]), 100);

  // Page C holds two columns side by side, the even fields for one and the odd fields for the
  // other; from field 47 on the parity is reversed.
  f["CVR003"] = core::FnAdd({vnSum(f, kC, 0, 24, 2), vnSum(f, kC, 47, 49, 2)});
  f["CVR004"] = core::FnAdd({vnSum(f, kC, 1, 25, 2), vnSum(f, kC, 48, 50, 2)});
  // Fields 34 and 35 lie inside the stepped sums below, so old values must go before CVR000 and
  // CVR001 are formed.
  f["CVN034"].clear();
  f["CVN035"].clear();
  f["CVR000"] = core::FnAdd({vnSum(f, kC, 26, 42, 2), f["CVN051"], vnSum(f, kC, 55, 57, 2)});
  f["CVR001"] = core::FnAdd({vnSum(f, kC, 27, 43, 2), f["CVN052"], vnSum(f, kC, 56, 58, 2)});
  f["CVN044"] = core::FNDiff(f["CVR003"], f["CVR000"]);
  f["CVN045"] = core::FNDiff(f["CVR004"], f["CVR001"]);
  // A positive 84600 becomes 84000; the deduction of CVN054 follows only after this rounding.
  f["CVN046"] = roundedDownWhenPositive(f["CVN045"], 1000);
  f["CVN053"] = core::FNDiff(f["CVN046"], f["CVN054"]);

  VorzeichenAbtrennen(f, kVjSigns);
  return result;
}

// The plain sum of one hand-over item of the four debt-list sheets: added as read, then cut.
QString debtListSum(const LuSheetInputs& in, int page, int item) {
  core::Currency total;
  for (const char* group : {"SJ0", "SJ1", "SJ2", "SJ3"}) total += handover::amount(in.item(QLatin1String(group), page, item));
  return core::Trm(total);
}

// Follows the same course as vj: sign bracket, page D before page B, then page C. Here the page D
// result always replaces BVN045, without a flag to keep an entry.
LuSheetResult kg(FormFields& f, const LuSheetInputs& in) {
  const QString prefix = QStringLiteral("KGSKG");
  for (const char* code : {"AVA019", "AVA020", "AVA021", "AVA022"}) checkDate(f, in, prefix, code, QString());
  checkDate(f, in, prefix, "DVA023", kDatePattern);
  if (f.flag("AVD000")) registerBlock(f, in, 31);
  if (f.flag("AVD003")) businessYear(f, in, 21);
  LuSheetResult result{f["DVA020"], true, false};
  if (f.flag("AVD001")) addressBlock(f, in, true);

  VorzeichenAnwenden(f, kKgSigns);
  f["DVR001"] = vnSum(f, kD, 1, 15, 2);
  f["DVR003"] = core::FNDiff(f["DVR001"], f["DVN019"]);

  // Field 7 would otherwise count in the sum of the odd fields 1 to 23 on the next line.
  f["BVN007"].clear();
  const QString income = core::FnAdd({f["BVN047"], vnSum(f, kB, 1, 23, 2), vnSum(f, kB, 31, 33, 2), f["BVN057"]});
  f["BVR001"] = core::FNDiff(income, core::FnAdd({vnSum(f, kB, 35, 43, 2), vnSum(f, kB, 25, 29, 2)}));
  f["BVN045"] = f["DVR003"];
  f["BVR003"] = core::FNDiff(f["BVR001"], f["BVN045"]);
  f["BVN053"] = core::FNDiff(vnSum(f, kB, 48, 50), vnSum(f, kB, 51, 52));
  // The floor of zero applies to whichever figure is chosen: a loss of 400 gives a profit of 0,
  // and the rounding and deduction below start from there.
  const QString profit = core::Fn_Max(f.blank("BVR003") ? f["BVN053"] : f["BVR003"], QStringLiteral("0"));
  f["BVN054"] = roundedDownWhenPositive(profit, 100);
  f["BVN055"] = core::FNDiff(f["BVN054"], f["BVN056"]);

  f["CVR000"] = core::FnAdd({vnSum(f, kC, 0, 8, 2), vnSum(f, kC, 18, 24, 2), f["CVN028"], vnSum(f, kC, 32, 40, 2)});
  f["CVR001"] = core::FnAdd({vnSum(f, kC, 1, 9, 2), vnSum(f, kC, 19, 25, 2), f["CVN029"], vnSum(f, kC, 33, 41, 2)});
  // The target field on page C, whose number is also that of its flag, and the page and item to
  // add up over the debt-list sheets.
  struct Debt {
    int field;
    int page;
    int item;
  };
  // Must run before CVR002 and CVR003, which include these fields. A flag other than zero fetches
  // the sum from the debt lists; with zero the entry stays.
  for (const Debt debt : {Debt{42, kA, 1}, Debt{44, kA, 3}, Debt{46, kB, 1}, Debt{48, kB, 5}}) {
    if (f.numAt(kC, 'D', debt.field) != core::Currency())
      f.at(kC, 'N', debt.field) = debtListSum(in, debt.page, debt.item);
    // The second column follows the first in either case, so an amount typed into it is
    // overwritten.
    f.at(kC, 'N', debt.field + 1) = f.at(kC, 'N', debt.field);
  }
  f["CVR002"] = core::FnAdd({vnSum(f, kC, 42, 50, 2), vnSum(f, kC, 12, 16, 2), f["CVN061"], f["CVN062"],
                             vnSum(f, kC, 66, 68, 2)});
  f["CVR003"] = core::FnAdd({vnSum(f, kC, 43, 51, 2), vnSum(f, kC, 13, 17, 2), f["CVN060"], f["CVN063"],
                             vnSum(f, kC, 67, 69, 2)});
  f["CVR004"] = core::FNDiff(f["CVR000"], f["CVR002"]);
  // CVR004 keeps the exact difference, while this column is cut to full thousands when positive.
  f["CVR005"] = roundedDownWhenPositive(core::FNDiff(f["CVR001"], f["CVR003"]), 1000);
  f["CVN064"] = core::FNDiff(f["CVR005"], f["CVN065"]);

  // Stays last, since it parts the signs from results the formulas above still read.
  VorzeichenAbtrennen(f, kKgSplitSigns);
  return result;
}

}  // namespace

LuSheetResult KalkVJOn(core::ValueArrays& form, const LuSheetInputs& in) {
  return onCopy(form, QStringLiteral("VJSVJ"), [&](FormFields& f) { return vj(f, in); });
}

// The calculation works on the fields onCopy hands in, not directly on the caller's form.
LuSheetResult KalkKGOn(core::ValueArrays& form, const LuSheetInputs& in) {
  return onCopy(form, QStringLiteral("KGSKG"), [&](FormFields& f) { return kg(f, in); });
}

}  // namespace canton::lu
