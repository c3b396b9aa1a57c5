// Form routines and checks of the Geneva layer that compute nothing yet: each leaves the
// value arrays as they are until its own calculation or check replaces it here.
#include "canton/ge/GeCantonLayer.h"

namespace canton::ge {

void GeCantonLayer::KalkHauptformular() {}
void GeCantonLayer::KalkWJ() {}
void GeCantonLayer::KalkSJ() {}
void GeCantonLayer::KalkHJ() {}
void GeCantonLayer::KalkEA() {}
void GeCantonLayer::KalkEB() {}
void GeCantonLayer::KalkVE() {}
void GeCantonLayer::KalkQE() {}
void GeCantonLayer::KalkBL() {}
void GeCantonLayer::KalkVP() {}
void GeCantonLayer::KalkCA() {}
void GeCantonLayer::KalkTR() {}
void GeCantonLayer::KalkAA() {}
void GeCantonLayer::KalkHH() {}
void GeCantonLayer::KalkB2() {}
void GeCantonLayer::KalkB3() {}
void GeCantonLayer::KalkSM() {}
void GeCantonLayer::KalkED() {}
void GeCantonLayer::KalkIB() {}
void GeCantonLayer::KalkIR() {}
void GeCantonLayer::KalkIF() {}
void GeCantonLayer::KalkBC() {}
void GeCantonLayer::KalkB1() {}

}  // namespace canton::ge
