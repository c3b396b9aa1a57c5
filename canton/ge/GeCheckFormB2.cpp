/*
 * Tests the participations entered on page A against seven conditions and sets one page message
 * per condition, with the names of the participations it applies to. A row without a name in VA is
 * left out of all tests.
 */
#include "canton/ge/GeCantonLayer.h"

#include "canton/ge/GeChecks.h"
#include "canton/ge/GeHandOverRecord.h"

#include "core/Blanks.h"
#include "core/PageMessages.h"
#include "core/Projekt.h"

#include <functional>

namespace canton::ge {

using namespace handover;
using namespace checks;

// The five participation rows: each line names the participations that fail its condition.
void GeCantonLayer::CheckFormB2() {
  loadMessages("B2");
  const core::Currency zero;
  const core::Currency ten = core::Currency::fromInt(10);
  // The last four characters of the date are compared with the year before the project's: for
  // project year 2024 a date ending in 2024 is reported, one ending in 2023 is not.
  const core::Currency period = core::Currency::fromInt(core::gProjekt().Year() - 1);
  const auto between0And10 = [&](const QString& v) { return amt(v) > zero && amt(v) < ten; };
  const std::function<bool(int)> conditions[7] = {
      [&](int r) { return core::isBlank(va(kA, r + 7)); },
      [&](int r) { return amt(va(kA, r + 7).right(4)) > period; },
      [&](int r) { return core::isBlank(vn(kA, r)) && core::isBlank(vn(kA, r + 80)); },
      [&](int r) { return amt(vn(kA, r + 5)) > amt(vn(kA, r)); },
      [&](int r) { return core::isBlank(vn(kA, r + 15)); },
      [&](int r) { return amt(vn(kA, r + 75)) < zero; },
      [&](int r) { return between0And10(vn(kA, r + 80)) || between0And10(vn(kA, r + 10)); },
  };
  for (int line = 0; line < 7; ++line) {
    QStringList names;
    for (int r = 0; r < 5; ++r)
      if (!core::isBlank(va(kA, r + 2)) && conditions[line](r)) names << va(kA, r + 2);
    // Called for every line, also without names, so the message state is passed on as false too.
    core::SetPageMessage(!names.isEmpty(), line, kA, false, {},
                         names.isEmpty() ? QString()
                                         : QStringLiteral("pour Participation: ") + names.join(QStringLiteral(", ")));
  }
}

}  // namespace canton::ge
