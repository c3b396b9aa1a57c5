// Payments to shareholders (E2) and payments to or from the parent company with the
// securities list on page B (E3).
#include "canton/so/SoSheets.h"

#include "core/Numbers.h"

#include <array>

namespace canton::so {
namespace {

void e2(SoSheet& s) {
  for (int i = 0; i <= 5; ++i) s.a(kB, 2 + i) = s.a(kA, 5 + i);
  s.a(kB, 21) = s.master("UID");
  s.GJahrEintragen(0);
  s.FillPlaceDate(kB, 1);
}

// The carry-over line of the securities list: on the first sheet the column totals of the
// continuation sheets and of the federal securities list DA-2, each where its link flag is
// set; on a continuation sheet always empty.
void carryOver(SoSheet& s) {
  if (!s.firstSheet()) {
    for (int i = 0; i <= 3; ++i) s.n(kB, 144 + i).clear();
    return;
  }
  std::array<core::Currency, 4> totals{};
  for (int sheet = 1; sheet <= 3; ++sheet)
    for (int i = 0; i <= 3; ++i) totals[i] += s.itemAmount(s.sheetGroup(sheet), kB, i + 1);
  for (int i = 1; i <= 3; ++i) totals[i] += s.itemAmount(QStringLiteral("DA2"), kA, i);
  for (int i = 0; i <= 3; ++i)
    if (s.linked(kB, 100 + i)) s.n(kB, 144 + i) = core::Trm(totals[i]);
}

void e3(SoSheet& s) {
  s.GJahrEintragen(0);
  s.FillPlaceDate(kA, 3);
  s.a(kB, 0) = s.master("BeginnGJahr");
  s.a(kB, 1) = s.master("EndeGJahr");
  s.FillPlaceDate(kB, 111);
  s.a(kA, 34) = s.master("UID");
  s.a(kB, 113) = s.master("UID");
  carryOver(s);
  // 37 lines of four columns, the carry-over line included.
  for (int i = 0; i <= 3; ++i) s.r(kB, i) = s.sumN(kB, i, i + 144, 4);
}

}  // namespace

void KalkE2On(core::ValueArrays& sheet, const SoSheetInputs& in) { runOnCopy(sheet, in, e2); }
void KalkE3On(core::ValueArrays& sheet, const SoSheetInputs& in) { runOnCopy(sheet, in, e3); }

}  // namespace canton::so
