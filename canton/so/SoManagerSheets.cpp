// Payments to managers (GL, sheets E80 to E83): the sub-totals and totals of page B.
#include "canton/so/SoSheets.h"

#include "core/Numbers.h"

namespace canton::so {
namespace {

void gl(SoSheet& s) {
  s.GJahrEintragen(24);
  s.a(kA, 33) = s.master("UID");
  s.FillPlaceDate(kA, 1);
  s.a(kB, 0) = s.master("BeginnGJahr");
  s.a(kB, 1) = s.master("EndeGJahr");
  const auto sumOf = [&](std::initializer_list<int> indexes) { return plain(s.total(kB, indexes)); };
  s.n(kB, 4) = sumOf({1, 2, 3});
  s.n(kB, 11) = sumOf({8, 9, 10});
  s.n(kB, 18) = sumOf({15, 16, 17});
  s.n(kB, 25) = sumOf({22, 23, 24});
  s.n(kB, 87) = sumOf({84, 85, 86});
  s.r(kB, 0) = core::FnAdd({sumOf({0, 7, 14, 21}), s.n(kB, 83)});
  s.r(kB, 1) = core::FnAdd({sumOf({4, 11, 18, 25}), s.n(kB, 87)});
  // Eight lines of six from field 30: the last column adds the two before it.
  for (int i = 0; i <= 7; ++i) s.n(kB, 6 * i + 34) = sumOf({6 * i + 32, 6 * i + 33});
  for (int c = 0; c <= 4; ++c) s.r(kB, 4 + c) = s.sumN(kB, 30 + c, 72 + c, 6);
}

}  // namespace

void KalkGLOn(core::ValueArrays& sheet, const SoSheetInputs& in) { runOnCopy(sheet, in, gl); }

}  // namespace canton::so
