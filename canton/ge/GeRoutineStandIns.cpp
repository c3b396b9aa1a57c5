// Form routines and checks of the Geneva layer that compute nothing yet: each leaves the
// value arrays as they are until its own calculation or check replaces it here.
#include "canton/ge/GeCantonLayer.h"

namespace canton::ge {

void GeCantonLayer::KalkVE() {}
void GeCantonLayer::KalkIR() {}

}  // namespace canton::ge
