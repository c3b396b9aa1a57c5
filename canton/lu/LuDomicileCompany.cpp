// The domicile and administration company (DV): amounts split into three columns in three
// grids, each column's result, and the company's own taxes with the total multiplier.
#include "canton/common/EinfacheSteuer.h"
#include "canton/common/HandOverRecord.h"
#include "canton/lu/LuSheetMath.h"
#include "canton/lu/LuSheetRoutines.h"
#include "core/Currency.h"
#include "core/Numbers.h"

namespace canton::lu {
namespace {

constexpr int kA = 0;
constexpr int kC = 2;

// The tax of an amount: cut to the unit, at the rate, less the reduction in percent.
core::Currency tax(const QString& amount, double rate, double unit, double reduction) {
  return Einfache_Steuer(handover::amount(amount), rate, core::Currency(), unit, reduction);
}

// The tax times the total multiplier, in fixed point, without trailing zeros; "" for 0.
QString withMultiplier(core::Currency tax, core::Currency multiplier) {
  const core::Currency total = tax * multiplier;
  return total == core::Currency() ? QString() : total.toString();
}

// The taxable amount of a column: rounded down to 100 and never below 0, "0" when not positive.
QString taxable(const QString& amount) {
  // 12345 becomes 12300; 80 and -250 both become "0".
  const QString down = roundedDown(amount, 100);
  return handover::amount(down) > core::Currency() ? down : QStringLiteral("0");
}

// The cells lie row by row in the VN fields, three to a row, so a row is summed in steps of 1 and
// a column in steps of 3. Row 2 of the first grid is VN 6 to 8; its column 1 is VN 1, 4, 7, 10, 13
// and 16. `taxes` reads the totals made here and must run afterwards.
void grids(FormFields& f) {
  for (int r = 0; r <= 5; ++r) f.at(kA, 'R', r) = vnSum(f, kA, 3 * r, 3 * r + 2);
  f["AVR006"] = vrSum(f, kA, 0, 5);
  for (int c = 0; c <= 2; ++c) f.at(kA, 'R', 19 + c) = vnSum(f, kA, c, c + 15, 3);
  // Only the first and third columns count towards this share; `taxes` compares it with 80.
  f["AVN018"] = core::FN_Prozent(core::FnAdd({f["AVR019"], f["AVR021"]}), f["AVR006"], 9, 3);

  for (int r = 0; r <= 3; ++r) f.at(kA, 'R', 7 + r) = vnSum(f, kA, 3 * r + 19, 3 * r + 21);
  for (int c = 0; c <= 2; ++c) f.at(kA, 'R', 22 + c) = vnSum(f, kA, 19 + c, 28 + c, 3);
  f["AVR011"] = vrSum(f, kA, 22, 24);
  f["AVN031"] = core::FN_Prozent(f["AVR024"], f["AVR021"], 9, 3);

  for (int r = 0; r <= 4; ++r) f.at(kA, 'R', 12 + r) = vnSum(f, kA, 3 * r + 32, 3 * r + 34);
  // This row of the third grid lies apart at VN 59 to 61, so the row total and the column totals
  // below add it separately.
  f["AVR042"] = vnSum(f, kA, 59, 61);
  f["AVR017"] = core::FnAdd({vrSum(f, kA, 12, 16), f["AVR042"]});
  for (int c = 0; c <= 2; ++c) f.at(kA, 'N', 47 + c) = core::FnAdd({vnSum(f, kA, 32 + c, 44 + c, 3), f.at(kA, 'N', 59 + c)});

  // The first grid less the other two, once for the total and then for each column; the columns go
  // to AVR025 to AVR027.
  f["AVR018"] = core::FNDiff(f["AVR006"], core::FnAdd({f["AVR011"], f["AVR017"]}));
  for (int c = 0; c <= 2; ++c)
    f.at(kA, 'R', 25 + c) =
        core::FNDiff(f.at(kA, 'R', 19 + c), core::FnAdd({f.at(kA, 'R', 22 + c), f.at(kA, 'N', 47 + c)}));
}

void taxes(FormFields& f, const LuSheetInputs& in) {
  const QString limit = QStringLiteral("100000000");
  // AVR027 is split at 100 million: the part up to the limit takes the percentage in AVN058, the
  // part above it 10 percent. With 120 million and 20 percent that is 20 million plus 2 million.
  f["AVR028"] = core::FN_Prozent_Von(core::Fn_Min(f["AVR027"], limit), f["AVN058"], 9, 0);
  f["AVR029"] =
      core::FN_Prozent_Von(core::Fn_Max(QStringLiteral("0"), core::FNDiff(f["AVR027"], limit)), QStringLiteral("10"), 9, 0);
  f["AVR031"] = f["AVR026"];
  f["AVR032"] = core::FnAdd({f["AVR028"], f["AVR029"]});
  f["AVR030"] = core::FnAdd({f["AVR031"], f["AVR032"]});
  f["AVR033"] = core::FnAdd({f["AVN052"], f["AVN053"]});
  f["AVR034"] = core::FnAdd({f["AVN054"], f["AVN055"]});
  // Each column is rounded and floored by itself before the sum: 150 and 150 give 200, not 300,
  // and a negative column does not reduce the other.
  f["AVR036"] = taxable(core::FnAdd({f["AVR031"], f["AVN052"], f["AVN054"]}));
  f["AVR037"] = taxable(core::FnAdd({f["AVR032"], f["AVN053"], f["AVN055"]}));
  f["AVR035"] = core::FnAdd({f["AVR036"], f["AVR037"]});

  // SteuerfussTotal puts a blank before a value that is not negative, as in " 3.6", hence the
  // trim.
  const core::Currency multiplier = handover::amount(in.steuerfussTotal.trimmed());
  f["AVR038"] = withMultiplier(tax(f["AVR035"], 0.015, 100, 0), multiplier);
  // Below 750000 in AVR011, or from a share of 80 on, the low rate applies without multiplier or
  // reduction. For 2000000 in AVN050 that is 20; otherwise, with no reduction and a multiplier of
  // 3.6, it is 1000 times 3.6, or 3600.
  if (f.num("AVR011") < core::Currency::fromInt(750000) || f.num("AVN018") >= core::Currency::fromInt(80))
    f["AVR039"] = tax(f["AVN050"], 0.00001, 1000, 0).toString();
  else
    f["AVR039"] = withMultiplier(tax(f["AVN050"], 0.0005, 1000, number(f["AVN051"])), multiplier);
  // The minimum of 500 holds for both branches, so the 20 above becomes 500; with AVN050 at 0 or
  // below it does not apply.
  if (f.num("AVN050") > core::Currency()) f["AVR039"] = core::Fn_Max(f["AVR039"], QStringLiteral("500"));
  // Must come before AVR040, which is worked out from AVN056; without the tick the typed amount
  // stays.
  if (f.flag("AVD056")) f["AVN056"] = f["AVR018"];
  f["AVR040"] = tax(f["AVN056"], 0.085, 100, number(f["AVN057"])).toString();
  f["AVR041"] = vrSum(f, kA, 38, 40);
}

LuSheetResult dv(FormFields& f, const LuSheetInputs& in) {
  checkDate(f, in, QStringLiteral("DVADV"), "AVA005", QStringLiteral("DD.MM.YYYY"));
  fillPlace(f["AVA004"], in.defaultPlace);
  // With the tick these three fields are overwritten on each run; without it they stay as typed.
  if (f.flag("AVD000")) {
    f["AVA001"] = in.master(QStringLiteral("RegisterNr"));
    f["AVA002"] = in.municipality;
    f["AVA000"] = in.master(QStringLiteral("NameSt"));
  }
  grids(f);
  // Without a main form AVN050 and AVN051 keep their values. The copying has to precede `taxes`,
  // which reads both.
  if (in.mainForm != nullptr) {
    const core::ValueArrays& gh = *in.mainForm;
    if (f.flag("AVD001")) f["AVN050"] = gh.VR(kC, 4);
    // Whole number and decimals are separate fields on the main form; "12" and "50" join to
    // "12.50".
    if (f.flag("AVD002")) f["AVN051"] = gh.VN(kC, 68) + QLatin1Char('.') + gh.VA(kC, 14);
  }
  taxes(f, in);
  return {};
}

}  // namespace

LuSheetResult KalkDVOn(core::ValueArrays& form, const LuSheetInputs& in) {
  return onCopy(form, QStringLiteral("DVADV"), [&](FormFields& f) { return dv(f, in); });
}

}  // namespace canton::lu
