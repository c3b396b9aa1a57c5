// The data sheet of the canton's tax administration: the key figures of the main return, or of
// the association return's hand-over record, with profits cut to hundreds and capital to
// thousands.
#include "canton/sh/ShSheets.h"

#include "canton/common/FormFields.h"

namespace canton::sh {
namespace {

using core::Currency;

// The amount cut down to a multiple of the unit (towards minus infinity, so -150 cut to
// hundreds is -200); "" for 0.
QString cut(const QString& amount, int unit) {
  const Currency step = Currency::fromInt(unit);
  const Currency value = amountIn(amount);
  Currency result = amountIn(whole(value / step)) * step;
  // The quotient is rounded to four decimals, which may carry it up to the next whole unit.
  if (result > value) result = result - step;
  return plain(result);
}

void dataSheet(Sheet& s) {
  FormFields& f = s.fields();
  f["AVA011"] = QStringLiteral("1");
  f["AVA012"] = QStringLiteral("1");
  if (f.blank("AVA017")) f["AVA017"] = s.in().place;
  f["AVA000"] = s.master("PID");
  f["AVA013"] = QString::number(s.in().year - 1);
  f["AVA014"] = s.master("BeginnGJahr") + QStringLiteral(" - ") + s.master("EndeGJahr");
  if (s.in().verein) {
    const QString group = QStringLiteral("VJS");
    f["AVN000"] = cut(s.item(group, kA, 2), 100);
    f["AVN001"] = cut(s.item(group, kA, 1), 100);
    f["AVN002"] = cut(s.item(group, kA, 3), 1000);
    for (const char* cleared : {"AVN003", "AVN004", "AVN005"}) f[cleared].clear();
    for (int line = 0; line <= 4; ++line) s.a(kA, line + 1) = s.in().address(line);
    return;
  }
  if (s.in().mainForm == nullptr) return;
  FormFields main(*s.in().mainForm, QStringLiteral("GHSGH"));
  f["AVN000"] = cut(main["BVN053"], 100);
  f["AVN001"] = cut(main["BVN052"], 100);
  f["AVN002"] = cut(main["CVR008"], 1000);
  f["AVN003"] = main["BVN051"];
  f["AVN004"] = main["BVN050"];
  f["AVN005"] = main["CVN054"];
  for (int line = 0; line <= 4; ++line) {
    s.a(kA, line + 1) = main.at(kA, 'A', line);
    s.a(kA, line + 6) = main.at(kA, 'A', 36 + line);
  }
}

}  // namespace

void KalkFormBCOn(core::ValueArrays& form, const SheetInputs& in) { runOnCopy(form, in, dataSheet); }

}  // namespace canton::sh
