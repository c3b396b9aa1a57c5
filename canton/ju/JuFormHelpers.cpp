/*
 * Fills a form's place field through the shared federal step for canton JU, and builds the name
 * line and the percentages that the form routines write as text into their fields.
 */
#include "canton/ju/JuFormHelpers.h"

#include "canton/common/SheetCalcContext.h"
#include "core/Numbers.h"
#include "federal/SharedSteps.h"

namespace canton::ju {

void fillPlace(Sheet& s, int page, int index) {
  federal::FillPlaceDate(s.arrays(), SheetCalcContext(s.in(), QStringLiteral("JU")), static_cast<std::int16_t>(index),
                         static_cast<std::int16_t>(page), 0);
}

QString nameLine(const Sheet& s) {
  const QString first = s.master("VornameSt");
  return first.isEmpty() ? s.master("NameSt") : s.master("NameSt") + QLatin1Char(' ') + first;
}

QString percent(const QString& part, const QString& base) { return core::FN_Prozent(part, base, 1, 3); }

}  // namespace canton::ju
