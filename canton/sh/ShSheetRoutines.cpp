// The form routines of the Schaffhausen sheets that compute nothing yet: the tax allocation,
// the participation and the supplementary sheets bring their bodies.
#include "canton/sh/ShCantonLayer.h"

namespace canton::sh {

void ShCantonLayer::KalkFormAA() {}
void ShCantonLayer::KalkFormAR() {}
void ShCantonLayer::KalkFormMV() {}
void ShCantonLayer::KalkFormBL() {}
void ShCantonLayer::KalkFormSJ() {}
void ShCantonLayer::KalkFormWJ() {}

}  // namespace canton::sh
