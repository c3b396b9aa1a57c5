// Changes of the acquisition costs of participations (NG, sheets N00 to N09): five chained
// columns, each headed by a text; a column without heading shows nothing and the next one
// continues from its empty values.
#include "canton/so/SoSheets.h"

#include "core/Blanks.h"
#include "core/Numbers.h"

namespace canton::so {
namespace {

void column(SoSheet& s, int k) {
  const auto n = [&](int i) -> QString& { return s.n(kA, i); };
  const bool headed = !core::isBlank(s.a(kA, 3 + k));
  const QString& previousEnd = k == 0 ? n(10) : n(74 + k);
  if (s.on(kA, 1 + k)) {
    n(75 + k) = headed ? core::FNDiff(core::FnAdd({previousEnd, s.sumN(kA, 15 + k, 50 + k, 5)}),
                                      s.sumN(kA, 55 + k, 70 + k, 5))
                       : QString();
  }
  if (!headed) {
    n(90 + k).clear();
    s.r(kA, k).clear();
  } else if (k == 0) {
    n(90) = n(85);
    s.r(kA, 0) = core::FNDiff(n(80), n(95));
  } else {
    n(90 + k) = core::FnAdd({n(89 + k), n(85 + k)});
    s.r(kA, k) = core::FnAdd({s.r(kA, k - 1), core::FNDiff(n(80 + k), n(95 + k))});
  }
  if (s.on(kA, 2 + k)) {
    const QString added = core::FnAdd({plain(s.num(kA, 15 + k) + s.num(kA, 20 + k)), n(45 + k), n(95 + k)});
    const QString taken = core::FnAdd({plain(s.num(kA, 55 + k) + s.num(kA, 60 + k) + s.num(kA, 65 + k)), n(80 + k)});
    n(100 + k) = core::FNDiff(added, taken);
    n(100 + k) = core::FnAdd({n(100 + k), k == 0 ? n(10) : n(99 + k)});
  }
}

void ng(SoSheet& s) {
  s.FillPlaceDate(kA, 9);
  s.a(kA, 11) = s.master("UID");
  s.GJahrEintragen(0);
  for (int k = 0; k <= 4; ++k) column(s, k);
}

}  // namespace

void KalkNGOn(core::ValueArrays& sheet, const SoSheetInputs& in) { runOnCopy(sheet, in, ng); }

}  // namespace canton::so
