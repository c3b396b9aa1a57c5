// The Thurgau calculation dispatcher. The returns GH and GA and the Thurgau sheets compute
// nothing yet: they go to the empty calculation, so that their pages open, take input and save.
// Every other code goes to the federal calculation.
#include "canton/tg/TgCantonLayer.h"

#include "canton/common/EmptyCalculation.h"
#include "canton/common/ReaderSteps.h"

namespace canton::tg {

void TgCantonLayer::KalkForm(const QString& formCode) {
  if (formCode == QLatin1String("GH")) KalkHauptformular();
  else if (IsOneOf(formCode, {"GA", "HJ", "SA", "HV", "AA", "AB", "NS", "ND", "BV"})) KalkFormLeer();
  else CantonLayer::KalkForm(formCode);
}

void TgCantonLayer::KalkHauptformular() { KalkFormLeer(); }

}  // namespace canton::tg
