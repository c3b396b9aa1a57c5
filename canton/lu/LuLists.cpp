// Form 12a (BL) from the salary certificates, DA-2 (D2) and DA-3 (D3): header, address,
// bank details and the totals of their lists.
#include "canton/lu/LuSheetMath.h"
#include "canton/lu/LuSheetRoutines.h"
#include "core/Currency.h"
#include "core/Numbers.h"

namespace canton::lu {
namespace {

// Page index for at() and the sum helpers. It addresses the same fields as the literal codes, so
// at(kA, 'N', 16) is "AVN016" and at(kB, 'R', 0) is "BVR000".
constexpr int kA = 0;
constexpr int kB = 1;

// The space is added whatever the two values hold, so two empty master values give one space and
// not an empty string. d3 also joins bank and branch with it.
QString town(const LuSheetInputs& in, const char* postCode, const char* place) {
  return in.master(QLatin1String(postCode)) + QLatin1Char(' ') + in.master(QLatin1String(place));
}

LuSheetResult bl(FormFields& f, const LuSheetInputs& in) {
  checkDate(f, in, QStringLiteral("BLABL"), "BVA050", QStringLiteral("DD.MM.YYYY"));
  fillPlace(f["BVA053"], in.defaultPlace);
  for (int i = 0; i <= 11; ++i) {
    // The switch index runs one ahead of the row: for i = 3, switch 4 of page B decides whether
    // BVN003 is filled, from item 1 of group "L03". A row whose switch is 0 keeps its stored
    // amount.
    if (f.numAt(kB, 'D', i + 1) == core::Currency()) continue;
    f.at(kB, 'N', i) = in.item(QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')), kA, 1);
  }
  return {};
}

LuSheetResult d2(FormFields& f, const LuSheetInputs& in) {
  for (int line = 0; line <= 4; ++line) f.at(kA, 'A', 48 + line) = in.address(line);
  fillPlace(f["AVA047"], in.defaultPlace);
  f["AVA051"] = in.master(QStringLiteral("RegisterNr"));
  f["AVA032"] = in.master(QStringLiteral("VerName"));
  f["AVA033"] = in.master(QStringLiteral("VerAdresse"));
  f["AVA034"] = town(in, "VerPLZ", "VerOrt");
  f["AVA037"] = in.master(QStringLiteral("IBANNr"));
  f["AVA040"] = in.master(QStringLiteral("PostkontoNr"));
  // Page B repeats in blocks of four. Column 0 adds indices 0, 4, ... 92; the fourth field of each
  // block (3, 7, ...) enters no total.
  for (int c = 0; c <= 2; ++c) f.at(kB, 'R', c) = vnSum(f, kB, c, 92 + c, 4);
  // With the switch off, AVN016 to AVN018 keep their entries, and the page A totals below use
  // those instead of the page B totals.
  if (f.flag("AVD001"))
    for (int c = 0; c <= 2; ++c) f.at(kA, 'N', 16 + c) = f.at(kB, 'R', c);
  f["AVR000"] = core::FnAdd({f["AVN019"], f["AVN016"], vnSum(f, kA, 0, 12, 3)});
  f["AVR001"] = core::FnAdd({f["AVN017"], vnSum(f, kA, 1, 13, 3)});
  f["AVR002"] = core::FnAdd({f["AVN018"], vnSum(f, kA, 2, 14, 3)});
  return {};
}

LuSheetResult d3(FormFields& f, const LuSheetInputs& in) {
  fillPlace(f["AVA039"], in.defaultPlace, in.defaultDate);
  f["BVA092"] = QStringLiteral("Übertrag aus allfälligen Beiblättern");
  // Blocks of five here: only positions 0, 1 and 3 are totalled, which is why BVR002 starts at
  // index 3.
  f["BVR000"] = vnSum(f, kB, 0, 125, 5);
  f["BVR001"] = vnSum(f, kB, 1, 126, 5);
  f["BVR002"] = vnSum(f, kB, 3, 128, 5);
  for (const char* code : {"AVA001", "AVA002"})
    if (f.blank(code)) f[code] = in.municipality;
  f["AVA000"] = in.master(QStringLiteral("RegisterNr"));
  for (int line = 0; line <= 4; ++line) f.at(kA, 'A', 3 + line) = in.address(line);
  f["AVA008"] = in.master(QStringLiteral("VerName"));
  f["AVA009"] = in.master(QStringLiteral("VerAdresse"));
  f["AVA010"] = town(in, "VerPLZ", "VerOrt");
  f["AVA011"] = in.master(QStringLiteral("VerTel"));
  f["AVA012"] = in.master(QStringLiteral("VerEmail"));
  f["AVA016"] = in.master(QStringLiteral("PostkontoNr"));
  f["AVA014"] = town(in, "Bank", "Filiale");
  f["AVA013"] = in.master(QStringLiteral("BankkontoNr"));
  f["AVA015"] = in.master(QStringLiteral("ClearNr"));
  // Unlike in d2 no switch guards this carry-over, so any entry in AVN020 to AVN022 is replaced.
  // It has to follow the page B totals and precede the sums below, which read these fields.
  for (int c = 0; c <= 2; ++c) f.at(kA, 'N', 20 + c) = f.at(kB, 'R', c);
  f["AVR000"] = core::FnAdd({vnSum(f, kA, 0, 20, 5), f["AVN023"]});
  f["AVR001"] = vnSum(f, kA, 1, 21, 5);
  // Stops at 18 because the next step, 23, is AVN023, which belongs to AVR000. The carried AVN022
  // lies outside this column and is added by name, while AVN020 and AVN021 fall into the ranges of
  // the two sums above.
  f["AVR002"] = core::FnAdd({vnSum(f, kA, 3, 18, 5), f["AVN022"]});
  return {};
}

}  // namespace

LuSheetResult KalkBLOn(core::ValueArrays& form, const LuSheetInputs& in) {
  return onCopy(form, QStringLiteral("BLABL"), [&](FormFields& f) { return bl(f, in); });
}

LuSheetResult KalkD2On(core::ValueArrays& form, const LuSheetInputs& in) {
  return onCopy(form, QStringLiteral("DA2D2"), [&](FormFields& f) { return d2(f, in); });
}

LuSheetResult KalkD3On(core::ValueArrays& form, const LuSheetInputs& in) {
  return onCopy(form, QStringLiteral("D3LD3"), [&](FormFields& f) { return d3(f, in); });
}

}  // namespace canton::lu
