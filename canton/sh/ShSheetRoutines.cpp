// The form routines of the Schaffhausen sheets. They compute nothing yet: the calculations of
// the association return, the data sheet, the tax allocation, the participation and the
// supplementary sheets bring their bodies; the dispatcher already calls them.
#include "canton/sh/ShCantonLayer.h"

namespace canton::sh {

void ShCantonLayer::KalkFormVJ() {}
void ShCantonLayer::KalkFormAA() {}
void ShCantonLayer::KalkFormAR() {}
void ShCantonLayer::KalkFormMV() {}
void ShCantonLayer::KalkFormAB() {}
void ShCantonLayer::KalkFormKB() {}
void ShCantonLayer::KalkFormSS() {}
void ShCantonLayer::KalkFormBL() {}
void ShCantonLayer::KalkFormSJ() {}
void ShCantonLayer::KalkFormWJ() {}
void ShCantonLayer::KalkFormBC() {}

}  // namespace canton::sh
