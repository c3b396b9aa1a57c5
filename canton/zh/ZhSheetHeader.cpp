// The header steps that the Zurich form routines share: place of signature, postal place,
// year label and letter address.
#include "canton/zh/ZhSheetForms.h"

#include "core/Blanks.h"
#include "federal/CalcContext.h"
#include "federal/SharedSteps.h"

namespace canton::zh {

void fillPlace(Sheet& s, int index, int page, bool withDate) {
  federal::FillPlaceDate(s.arrays(), *federal::openReturnContext(), static_cast<std::int16_t>(index),
                         static_cast<std::int16_t>(page), withDate ? -1 : 0);
}

QString postalPlace(const Sheet& s) { return s.master("PLZ") + QLatin1Char(' ') + s.master("Ort"); }

void fillYearLabel(Sheet& s, int page, int index) {
  QString& label = s.a(page, index);
  if (label.isEmpty()) label = QString::number(s.in().year - 1);
}

void fillAddress(Sheet& s, int page, int first) {
  const int from = core::isBlank(s.in().address(4)) ? 0 : 1;
  for (int line = 0; line < 4; ++line) s.a(page, first + line) = s.in().address(from + line);
}

}  // namespace canton::zh
