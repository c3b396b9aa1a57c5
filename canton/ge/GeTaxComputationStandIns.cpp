// Steps of the Geneva tax computation that compute nothing yet: the main-return and
// tax-form calculations call them at their places, and each leaves the arrays as they are
// until its own calculation replaces it here.
#include "canton/ge/GeCantonLayer.h"

namespace canton::ge {

void GeCantonLayer::AztecInhaltGH(core::ValueArrays&) {}
void GeCantonLayer::RepartitionImpots(core::ValueArrays&, core::ValueArrays&) {}

}  // namespace canton::ge
