// The Glarus divisional accounts "Spartenrechnung": the company's head and place, the main
// return's profit after loss offset, the 5 % deduction of the first division and the 20 %
// deduction of the result of the further divisions, and the profits that remain.
#include "canton/gl/GlMainReturn.h"

#include "canton/common/SheetCalcContext.h"
#include "core/Currency.h"
#include "core/Error.h"
#include "core/Numbers.h"
#include "federal/SharedSteps.h"

#include <cstdint>

namespace canton::gl {
namespace {

using core::Currency;
using Wide = __int128;

Currency abs(Currency value) { return value < Currency() ? -value : value; }

Wide floorDiv(Wide a, Wide b) {
  Wide q = a / b;
  if (a % b != 0 && (a < 0) != (b < 0)) --q;
  return q;
}

// The whole part towards minus infinity of a quotient of raw amounts; beyond the range an
// overflow.
Currency wholeOf(Wide numerator, Wide denominator) {
  const Wide raw = floorDiv(floorDiv(numerator, denominator), Currency::kScale) * Currency::kScale;
  if (raw > INT64_MAX || raw < INT64_MIN) throw core::Error(6, QStringLiteral("Overflow"));
  return Currency::fromRaw(static_cast<std::int64_t>(raw));
}
// Int(x × percent / 100).
QString percentOf(Currency x, int percent) { return core::Trm(wholeOf(Wide(x.raw()) * percent, 100)); }
// Trm(a × b / c).
QString ratio(Currency a, Currency b, Currency c) { return core::Trm(wholeOf(Wide(a.raw()) * b.raw(), c.raw())); }

}  // namespace

void KalkFormSROn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    federal::FillPlaceDate(s.arrays(), SheetCalcContext(s.in(), QStringLiteral("GL")), 3, kA, 0);
    s.a(kA, 0) = s.master("NameSt") + QLatin1Char(' ') + s.master("PLZ") + QLatin1Char(' ') + s.master("Ort");
    s.a(kA, 1) = s.master("PID");
    if (s.on(kA, 1) && s.in().mainForm) s.n(kA, 4) = s.in().mainForm->VR(kB, 3);
    auto n = [&s](int i) { return s.num(kA, i); };
    auto r = [&s](int i) { return s.rnum(kA, i); };
    s.n(kA, 20) = percentOf(n(18) + n(19), 5);
    const bool divisions = n(0) > Currency();
    if (s.on(kA, 6) && divisions) s.n(kA, 21) = ratio(n(3), n(1), n(0));
    s.r(kA, 9) = core::Trm(n(18) + n(19) - n(20) - abs(n(21)) - abs(n(22)));
    s.r(kA, 0) = core::Trm(-r(9));
    if (s.on(kA, 4) && divisions) s.n(kA, 7) = ratio(n(3), n(2), n(0));
    s.r(kA, 3) = core::Trm(n(5) - abs(n(6)) - abs(n(7)));
    s.r(kA, 4) = core::Trm(amountIn(s.sumN(kA, 8, 11)) - abs(n(12)) + n(13));
    s.r(kA, 5) = s.sumR(kA, 3, 4);
    if (s.on(kA, 2)) s.n(kA, 15) = percentOf(r(5), 20);
    s.r(kA, 6) = core::Trm(r(5) - n(15));
    s.r(kA, 1) = r(6) > Currency() ? core::Trm(-r(6)) : QString();
    s.r(kA, 2) = core::Trm(n(4) + r(0) + r(1));
    if (s.on(kA, 3)) s.n(kA, 16) = core::Trm(wholeOf(Wide(r(2).raw()) * n(23).raw(), Wide(100) * Currency::kScale));
    if (s.on(kA, 5)) s.n(kA, 14) = core::FNDiff(s.r(kA, 2), s.n(kA, 16));
    s.r(kA, 7) = core::FnAdd({s.r(kA, 6), s.n(kA, 16)});
    s.r(kA, 8) = core::FNDiff(s.r(kA, 7), s.n(kA, 17));
  });
}

}  // namespace canton::gl
