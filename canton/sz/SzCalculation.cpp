// The Schwyz calculation dispatcher. The returns and the Schwyz sheets compute nothing yet: they
// go to one calculation that leaves their values as typed, so that their pages open, take input
// and save. Every other code goes to the federal calculation.
#include "canton/sz/SzCantonLayer.h"

#include "canton/common/EmptyCalculation.h"
#include "canton/common/ReaderSteps.h"

namespace canton::sz {

void KalkFormSZ() { KalkFormLeer(); }

void SzCantonLayer::KalkForm(const QString& formCode) {
  if (IsOneOf(formCode, {"GH", "VJ", "AA", "AK", "WJ", "SJ", "SR"})) KalkFormSZ();
  else CantonLayer::KalkForm(formCode);
}

void SzCantonLayer::KalkHauptformular() { KalkFormSZ(); }

}  // namespace canton::sz
