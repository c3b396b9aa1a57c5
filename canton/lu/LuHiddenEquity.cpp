// The hidden equity (BV): asset values weighted into admissible debt, the amount the main
// return adds to its capital and the interest it adds to its profit.
#include "canton/common/FormFields.h"
#include "canton/lu/LuSheetMath.h"
#include "canton/lu/LuSheetRoutines.h"
#include "core/Currency.h"
#include "core/DayCounts.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"

#include <array>

namespace canton::lu {
namespace {

// Page indexes count from the letter A: 0 is this form's own page A, 2 is page C of the main
// return.
constexpr int kA = 0;
constexpr int kC = 2;

// The admissible share of each asset kind in percent; the last kind's rate is typed.
constexpr std::array<const char*, 8> kRates = {"100", "85", "85", "85", "85", "50", "70", "80"};

// The rate percent of the amount in whole units; "" for 0.
QString percentOf(const QString& amount, const QString& rate) { return core::FN_Prozent_Von(amount, rate, 9, 0); }

// Runs strictly from top to bottom, since later blocks read what earlier ones stored: AVR009
// limits the debt, AVR010 enters both the capital part and the interest part.
LuSheetResult bv(FormFields& f, const LuSheetInputs& in) {
  if (f.flag("AVD000")) {
    f["AVA003"] = in.master(QStringLiteral("RegisterNr"));
    f["AVA000"] = in.master(QStringLiteral("NameSt"));
    f["AVA001"] = in.master(QStringLiteral("VornameSt"));
    f["AVA002"] = in.master(QStringLiteral("PLZ")) + QLatin1Char(' ') + in.master(QStringLiteral("Ort"));
    f["AVA004"] = QString::number(in.year - 1);
  }
  // The default must be set before the loop below, which reads this field as the rate of the ninth
  // asset kind.
  if (f.blank("AVN049")) f["AVN049"] = QStringLiteral("70");
  // Without a main return, or with a link flag off, the field keeps the value it already has.
  if (in.mainForm != nullptr) {
    const core::ValueArrays& gh = *in.mainForm;
    if (f.flag("AVD003")) f["AVN024"] = gh.VN(kC, 29);
    if (f.flag("AVD004")) f["AVN025"] = core::FN_Obj_Add(gh.VN.row(kC), 30, 34, 1, false);
    if (f.flag("AVD005")) f["AVN026"] = signedAmount(gh.VA(kC, 20), gh.VN(kC, 36));
  }
  for (int i = 0; i <= 8; ++i)
    f.at(kA, 'R', i) = percentOf(f.at(kA, 'N', 2 * i + 1), i < 8 ? QLatin1String(kRates[i]) : f["AVN049"]);
  f["AVR011"] = vnSum(f, kA, 0, 16, 2);
  f["AVR012"] = vnSum(f, kA, 1, 17, 2);
  f["AVR009"] = vrSum(f, kA, 0, 8);

  const QString zero = QStringLiteral("0");
  f["AVN022"] = core::Fn_Max(zero, core::FNDiff(f["AVN018"], f["AVR009"]));
  f["AVN019"] = f["AVN022"];
  // AVN023 is zero or negative and cuts the excess debt to what AVN020 and AVN021 cover: an excess
  // of 100 against 60 gives -40, so AVR010 becomes 60; against 150 it stays 100.
  f["AVN023"] = core::Fn_Min(zero, core::FNDiff(core::FnAdd({f["AVN020"], f["AVN021"]}), f["AVN019"]));
  f["AVR010"] = core::FnAdd({f["AVN022"], f["AVN023"]});

  f["AVR013"] = vnSum(f, kA, 24, 26);
  f["AVN027"] = core::Fn_Max(f["AVR013"], f["AVN024"]);
  f["AVN028"] = core::FnAdd({f["AVN027"], f["AVR010"]});
  f["AVN029"] = f["AVN021"];
  // Turns a negative AVN026 into a positive amount, -500 into 500; a positive one counts as
  // nothing.
  f["AVN030"] = core::Fn_Max(zero, core::FNDiff(zero, f["AVN026"]));
  f["AVN031"] = f["AVN025"];
  f["AVN032"] = core::FNDiff(f["AVR012"], f["AVR011"]);
  f["AVR014"] = core::FnAdd({f["AVN031"], f["AVN032"]});
  const QString excess = core::FNDiff(f["AVN030"], f["AVR014"]);
  // The deduction is at most AVN029 and stays empty when there is no excess.
  f["AVN033"] = number(excess) > 0 ? core::Fn_Min(excess, f["AVN029"]) : QString();
  f["AVN035"] = QString::number(in.year - 2);
  f["AVN038"] = QString::number(in.year - 1);
  // The deduction cannot push the result below AVN027: with 1,000 there, 1,200 in AVN028 and a
  // deduction of 300, the result is 1,000 and not 900.
  f["AVN034"] = core::Fn_Max(f["AVN027"], core::FNDiff(f["AVN028"], f["AVN033"]));

  f["AVN039"] = core::FnAdd({f["AVN020"], f["AVN021"]});
  f["AVN040"] = f["AVR010"];
  f["AVR015"] = core::FNDiff(f["AVN036"], f["AVN037"]);
  f["AVN041"] = core::Fn_Max(zero, core::FNDiff(f["AVN039"], f["AVN040"]));
  f["AVN042"] = percentOf(core::FnAdd({f["AVN041"], f["AVR015"]}), QStringLiteral("50"));
  f["AVN047"] = f["AVN042"];
  if (f.flag("AVD001")) f["AVN046"] = QStringLiteral("4.5");
  if (f.flag("AVD002")) {
    const int days = core::FnAnzahlTage(in.master(QStringLiteral("BeginnGJahr")), in.master(QStringLiteral("EndeGJahr")),
                                        core::Currency::fromInt(360));
    f["AVN048"] = QString::number(days);
  }
  // The yearly rate is scaled to the days of a 360-day year: 4.5 percent for 180 days is 2.25
  // percent, which on 10,000 gives 225.
  const double rate = number(f["AVN046"]) * number(f["AVN048"]) / 360;
  f["AVN043"] = percentOf(f["AVN047"], plainNumber(rate));
  f["AVN045"] = core::Fn_Max(zero, core::FNDiff(f["AVN044"], f["AVN043"]));
  return {};
}

}  // namespace

LuSheetResult KalkBVOn(core::ValueArrays& form, const LuSheetInputs& in) {
  return onCopy(form, QStringLiteral("BVABV"), [&](FormFields& f) { return bv(f, in); });
}

}  // namespace canton::lu
