// The participations (AB): up to five participations per sheet with their results, and on the
// main sheet ABA the deduction percentages on profit and on capital over all sheets.
#include "canton/common/HandOverRecord.h"
#include "canton/common/Percentage.h"
#include "canton/lu/LuSheetMath.h"
#include "canton/lu/LuSheetRoutines.h"
#include "core/Currency.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"

namespace canton::lu {
namespace {

constexpr int kA = 0;
const QString kMainSheet = QStringLiteral("ABA");
const char* const kSupplements[] = {"AB1", "AB2", "AB3"};

using core::Currency;

Currency amount(FormFields& f, int index) { return handover::amount(f.at(kA, 'N', index)); }

// part x 100 / divisor with three decimals ("12.346"); "" when the divisor is 0.
QString threeDecimals(Currency part, Currency divisor) { return Percentage(part, divisor, u"0.000"); }

// a x b / c rounded once, half away from zero, to whole units; "" for 0.
QString whole(Currency a, Currency b, Currency c) { return core::Trm(core::RatioRounded(a, b, c, 0)); }

void row(FormFields& f, int i) {
  QString& n = f.at(kA, 'N', 40 + i);
  if (f.flag("AVD001")) n = core::FNDiff(f.at(kA, 'N', 27 + i), f.at(kA, 'N', 32 + i));
  if (f.flag("AVD002")) f.at(kA, 'N', 45 + i) = whole(handover::amount(n), Currency::fromInt(5), Currency::fromInt(100));
  if (f.flag("AVD003")) {
    const Currency assets = amount(f, 25);
    f.at(kA, 'N', 50 + i) = assets == Currency() ? QString() : whole(amount(f, 20 + i), amount(f, 26), assets);
  }
  // The difference and the sum of amounts each rounded to whole units first.
  const Currency net = core::AufRunden(amount(f, 40 + i)) -
                       (core::AufRunden(amount(f, 45 + i)) + core::AufRunden(amount(f, 50 + i)));
  const bool gain = net > Currency();
  if (f.flag("AVD004")) f.at(kA, 'N', 55 + i) = gain ? core::Trm(net) : QString();
  if (f.flag("AVD005")) f.at(kA, 'N', 60 + i) = gain ? QString() : core::Trm(-net);
}

// The sum of one item of the supplements' hand-over records.
QString supplementsItem(const LuSheetInputs& in, int item) {
  QStringList items;
  for (const char* group : kSupplements) items << in.item(QLatin1String(group), kA, item);
  return core::FnAdd(items);
}

LuSheetResult ab(FormFields& f, const LuSheetInputs& in) {
  fillPlace(f["AVA016"], in.defaultPlace);
  checkDate(f, in, in.group + QStringLiteral("AB"), "AVA022", QStringLiteral("DD.MM.YYYY"));
  if (f.num("AVD007") == core::Currency::fromInt(1)) {
    f["AVA025"] = in.master(QStringLiteral("NameSt"));
    f["AVA023"] = in.municipality;
    f["AVA024"] = in.master(QStringLiteral("RegisterNr"));
  }
  for (int i = 0; i <= 4; ++i) {
    const Currency base = amount(f, i);
    f.at(kA, 'N', 10 + i) = base == Currency() ? QString() : PlainPercentage(amount(f, 5 + i), base);
  }
  const bool supplement = in.group != kMainSheet;
  if (supplement) {
    f["AVN025"] = in.item(kMainSheet, kA, 4);
    f["AVN026"] = in.item(kMainSheet, kA, 5);
  }
  const Currency assets = amount(f, 25);
  if (assets != Currency()) {
    for (int i = 0; i <= 4; ++i) {
      const QString& value = f.at(kA, 'N', 20 + i);
      f.at(kA, 'N', 65 + i) = core::isNumeric(value)
                                  ? twoDecimals(core::RatioRounded(amount(f, 20 + i), Currency::fromInt(100), assets, 2))
                                  : QString();
    }
  }
  for (int i = 0; i <= 4; ++i) row(f, i);
  f["AVR020"] = vnSum(f, kA, 55, 59);
  f["AVR021"] = vnSum(f, kA, 60, 64);
  if (supplement) {
    for (const char* code : {"AVR022", "AVR023", "AVR029", "AVN037", "AVN038", "AVN039"}) f[code].clear();
    return {};
  }
  f["AVR022"] = core::FnAdd({f["AVR020"], supplementsItem(in, 6)});
  if (f.flag("AVD000")) f["AVN037"] = in.mainProfit;
  f["AVR023"] = threeDecimals(handover::amount(f["AVR022"]), amount(f, 37));
  f["AVN038"] = core::FnAdd({vnSum(f, kA, 20, 24), supplementsItem(in, 7)});
  if (f.flag("AVD006")) f["AVN039"] = f["AVN025"];
  f["AVR029"] = threeDecimals(amount(f, 38), amount(f, 39) * 2);
  return {};
}

}  // namespace

LuSheetResult KalkABOn(core::ValueArrays& form, const LuSheetInputs& in) {
  return onCopy(form, in.group + QStringLiteral("AB"), [&](FormFields& f) { return ab(f, in); });
}

}  // namespace canton::lu
