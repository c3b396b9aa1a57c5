// The supplement for cooperatives (B6), the data sheet with the key figures of whichever
// return the taxpayer files (BC) and form B1.
#include "canton/lu/LuSheetMath.h"
#include "canton/lu/LuSheetRoutines.h"
#include "core/Currency.h"
#include "core/Numbers.h"

namespace canton::lu {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;

// With 1 in AVD000 the head fields are refilled from the master data; with another value they keep
// what they hold.
bool headerWanted(FormFields& f) { return f.num("AVD000") == core::Currency::fromInt(1); }

// The place is filled before the header test, so it does not depend on AVD000.
LuSheetResult b6(FormFields& f, const LuSheetInputs& in) {
  fillPlace(f["AVA015"], in.defaultPlace);
  if (headerWanted(f)) {
    f["AVA000"] = in.master(QStringLiteral("RegisterNr"));
    f["AVA001"] = in.municipality;
    f["AVA002"] = in.master(QStringLiteral("NameSt"));
  }
  // For c = 1, R1 sums N1, N3 and so on to N19, R3 sums N21, N23 and N25, R5 is R1 less R3 and R7
  // is R5 less N27. The differences read the R fields set just before them, so the order counts.
  for (int c = 0; c <= 1; ++c) {
    f.at(kA, 'R', c) = vnSum(f, kA, c, 18 + c, 2);
    f.at(kA, 'R', 2 + c) = vnSum(f, kA, 20 + c, 24 + c, 2);
    f.at(kA, 'R', 4 + c) = core::FNDiff(f.at(kA, 'R', c), f.at(kA, 'R', 2 + c));
    f.at(kA, 'R', 6 + c) = core::FNDiff(f.at(kA, 'R', 4 + c), f.at(kA, 'N', 26 + c));
  }
  return {};
}

// The first flag that is set picks the source of the three key figures; the main form serves when
// none is set. With neither a flag nor a main form the R fields stay as they are.
LuSheetResult bc(FormFields& f, const LuSheetInputs& in) {
  if (headerWanted(f)) {
    f["AVA000"] = in.master(QStringLiteral("PID"));
    f["AVA001"] = in.municipality;
    f["AVA003"] = in.master(QStringLiteral("NameSt"));
    f["AVA004"] = in.master(QStringLiteral("VornameSt"));
    f["AVA005"] = in.master(QStringLiteral("Strasse"));
    f["AVA006"] = in.master(QStringLiteral("PLZ")) + QLatin1Char(' ') + in.master(QStringLiteral("Ort"));
  }
  const auto item = [&](const char* group, int n) { return in.item(QLatin1String(group), kA, n); };
  if (in.verein) {
    f["AVR000"] = item("VJS", 1);
    f["AVR001"] = item("VJS", 2);
    f["AVR002"] = item("VJS", 3);
  } else if (in.korporation) {
    f["AVR000"] = item("KGS", 2);
    f["AVR001"] = item("KGS", 2);
    f["AVR002"] = item("KGS", 4);
  } else if (in.kollektiv) {
    f["AVR000"] = item("KLS", 1);
    // The partnership supplies no figure here; clearing keeps an earlier one from standing.
    f["AVR001"].clear();
    f["AVR002"] = item("KLS", 2);
  } else if (in.mainForm != nullptr) {
    // The main return's amounts rest unsigned beside their sign fields.
    const core::ValueArrays& gh = *in.mainForm;
    f["AVR000"] = gh.VN(kB, 52);
    // A blank N22 lets the computed R3 count, with its sign from A16; otherwise N22 itself counts,
    // with its sign from A17.
    f["AVR001"] = gh.VN(kB, 22).trimmed().isEmpty() ? signedAmount(gh.VA(kB, 16), gh.VR(kB, 3))
                                                     : signedAmount(gh.VA(kB, 17), gh.VN(kB, 22));
    f["AVR002"] = gh.VN(kC, 69);
  }
  return {QString(), false, true};
}

// The head is written on every run, without the AVD000 test of the two other sheets.
LuSheetResult b1(FormFields& f, const LuSheetInputs& in) {
  f["AVA000"] = in.master(QStringLiteral("PID"));
  f["AVA001"] = in.municipality;
  return {};
}

}  // namespace

LuSheetResult KalkB6On(core::ValueArrays& form, const LuSheetInputs& in) {
  return onCopy(form, QStringLiteral("B6AB6"), [&](FormFields& f) { return b6(f, in); });
}

LuSheetResult KalkBCOn(core::ValueArrays& form, const LuSheetInputs& in) {
  return onCopy(form, QStringLiteral("BCABC"), [&](FormFields& f) { return bc(f, in); });
}

LuSheetResult KalkB1On(core::ValueArrays& form, const LuSheetInputs& in) {
  return onCopy(form, QStringLiteral("B1AB1"), [&](FormFields& f) { return b1(f, in); });
}

}  // namespace canton::lu
