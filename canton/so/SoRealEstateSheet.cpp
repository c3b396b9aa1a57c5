// Real estate of holding companies (HI, one page): values and debts of the properties, their
// shares and the interest on the debts in proportion.
#include "canton/so/SoSheets.h"

#include "core/Blanks.h"
#include "core/Error.h"
#include "core/Numbers.h"

namespace canton::so {
namespace {

using core::Currency;

// Trm(first × second ÷ divisor); "" for a blank divisor. A divisor typed as 0 is the
// division error, which leaves the sheet as it was.
QString proportion(SoSheet& s, int first, int second, int divisor) {
  if (core::isBlank(s.n(kA, divisor))) return QString();
  const Currency by = s.num(kA, divisor);
  if (by == Currency()) throw core::Error(core::errc::kDivisionByZero, QStringLiteral("Division by zero"));
  return core::Trm(s.num(kA, first) * s.num(kA, second) / by);
}

void hi(SoSheet& s) {
  s.FillPlaceDate(kA, 5);
  s.a(kA, 7) = s.master("UID");
  s.GJahrEintragen(0);
  const auto sumOf = [&](std::initializer_list<int> indexes) { return plain(s.total(kA, indexes)); };
  const auto computed = [&](std::initializer_list<int> indexes) {
    Currency sum;
    for (const int i : indexes) sum += s.rnum(kA, i);
    return plain(sum);
  };
  for (int k = 0; k <= 4; ++k) s.r(kA, 4 + k) = core::FnAdd({s.n(kA, 2 * k), s.n(kA, 2 * k + 1)});
  s.r(kA, 9) = core::FNDiff(s.r(kA, 4), computed({5, 6, 7, 8}));
  s.r(kA, 0) = core::FNDiff(s.n(kA, 0), sumOf({2, 4, 6, 8}));
  s.r(kA, 1) = core::FNDiff(s.n(kA, 1), sumOf({3, 5, 7, 9}));
  s.r(kA, 10) = sumOf({10, 11});
  s.r(kA, 11) = sumOf({12, 13});
  s.r(kA, 12) = sumOf({14, 15});
  s.r(kA, 13) = computed({10, 11, 12});
  s.n(kA, 16) = sumOf({10, 12, 14});
  s.n(kA, 17) = sumOf({11, 13, 15});
  s.r(kA, 14) = sumOf({18, 19});
  s.r(kA, 15) = sumOf({20, 21});
  s.r(kA, 2) = core::FNDiff(s.r(kA, 0), sumOf({16, 18, 20}));
  s.r(kA, 3) = core::FNDiff(s.r(kA, 1), sumOf({17, 19, 21}));
  s.r(kA, 16) = computed({2, 3});
  if (s.on(kA, 1)) {
    s.n(kA, 29) = proportion(s, 22, 23, 26);
    s.n(kA, 30) = proportion(s, 24, 25, 27);
    s.n(kA, 28) = sumOf({29, 30});
  }
  if (!core::isBlank(s.r(kA, 16)) && s.in().markMitarbeit) s.in().markMitarbeit();
}

}  // namespace

void KalkHIOn(core::ValueArrays& sheet, const SoSheetInputs& in) { runOnCopy(sheet, in, hi); }

}  // namespace canton::so
