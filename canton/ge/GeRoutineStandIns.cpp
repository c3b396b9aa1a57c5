// Form routines and checks of the Geneva layer that compute nothing yet: each leaves the
// value arrays as they are until its own calculation or check replaces it here.
#include "canton/ge/GeCantonLayer.h"

namespace canton::ge {

void GeCantonLayer::KalkEA() {}
void GeCantonLayer::KalkEB() {}
void GeCantonLayer::KalkVE() {}
void GeCantonLayer::KalkTR() {}
void GeCantonLayer::KalkIR() {}
void GeCantonLayer::KalkIF() {}

void GeCantonLayer::CheckFormHJ() {}
void GeCantonLayer::CheckFormHH() {}
void GeCantonLayer::CheckFormWJ() {}
void GeCantonLayer::CheckFormSJ() {}
void GeCantonLayer::CheckFormSM() {}
void GeCantonLayer::CheckFormB2() {}
void GeCantonLayer::CheckFormB3() {}
void GeCantonLayer::CheckFormAA() {}
void GeCantonLayer::CheckFormEA() {}
void GeCantonLayer::CheckFormEB() {}
void GeCantonLayer::CheckFormGH() {}
void GeCantonLayer::CheckFormTR() {}
void GeCantonLayer::CheckFormVE() {}
void GeCantonLayer::CheckFormBL() {}
void GeCantonLayer::CheckFormVP() {}
void GeCantonLayer::CheckFormQE() {}

}  // namespace canton::ge
