// The participations (AB): up to five participations per sheet with their results, and on the
// main sheet ABA the deduction percentages on profit and on capital over all sheets.
#include "canton/common/HandOverRecord.h"
#include "canton/lu/LuSheetMath.h"
#include "canton/lu/LuSheetRoutines.h"
#include "core/Currency.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"

#include <QVariant>

namespace canton::lu {
namespace {

constexpr int kA = 0;
const QString kMainSheet = QStringLiteral("ABA");
const char* const kSupplements[] = {"AB1", "AB2", "AB3"};

// The percentage with three decimals; "" when the divisor is 0.
QString threeDecimals(double part, double divisor) {
  return divisor == 0 ? QString() : QString::number(part * 100 / divisor, 'f', 3);
}

// The amount rounded half away from zero to whole units; "" for 0.
QString whole(double value) { return core::RmNull(QVariant(core::AufRunden(value))); }

void row(FormFields& f, int i) {
  QString& n = f.at(kA, 'N', 40 + i);
  if (f.flag("AVD001")) n = core::FNDiff(f.at(kA, 'N', 27 + i), f.at(kA, 'N', 32 + i));
  if (f.flag("AVD002")) f.at(kA, 'N', 45 + i) = whole(number(n) * 5 / 100);
  if (f.flag("AVD003")) {
    const double assets = number(f["AVN025"]);
    f.at(kA, 'N', 50 + i) =
        assets == 0 ? QString() : whole(number(f.at(kA, 'N', 20 + i)) * number(f["AVN026"]) / assets);
  }
  const core::Currency net =
      f.numAt(kA, 'N', 40 + i) - (f.numAt(kA, 'N', 45 + i) + f.numAt(kA, 'N', 50 + i));
  const bool gain = net > core::Currency();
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
    const double base = number(f.at(kA, 'N', i));
    f.at(kA, 'N', 10 + i) = base == 0 ? QString() : plainNumber(number(f.at(kA, 'N', 5 + i)) / base * 100);
  }
  const bool supplement = in.group != kMainSheet;
  if (supplement) {
    f["AVN025"] = in.item(kMainSheet, kA, 4);
    f["AVN026"] = in.item(kMainSheet, kA, 5);
  }
  const double assets = number(f["AVN025"]);
  if (assets != 0) {
    for (int i = 0; i <= 4; ++i) {
      const QString& value = f.at(kA, 'N', 20 + i);
      f.at(kA, 'N', 65 + i) = core::isNumeric(value) ? twoDecimals(number(value) * 100 / assets) : QString();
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
  f["AVR023"] = threeDecimals(number(f["AVR022"]), number(f["AVN037"]));
  f["AVN038"] = core::FnAdd({vnSum(f, kA, 20, 24), supplementsItem(in, 7)});
  if (f.flag("AVD006")) f["AVN039"] = f["AVN025"];
  f["AVR029"] = threeDecimals(number(f["AVN038"]), number(f["AVN039"]) * 2);
  return {};
}

}  // namespace

LuSheetResult KalkABOn(core::ValueArrays& form, const LuSheetInputs& in) {
  return onCopy(form, in.group + QStringLiteral("AB"), [&](FormFields& f) { return ab(f, in); });
}

}  // namespace canton::lu
