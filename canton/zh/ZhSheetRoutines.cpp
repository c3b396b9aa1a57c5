// The form routines of the Zurich forms. They compute nothing yet: the calculations of the
// forms bring their bodies; the dispatcher already calls them.
#include "canton/zh/ZhCantonLayer.h"

namespace canton::zh {

void ZhCantonLayer::KalkFormVJ() {}
void ZhCantonLayer::KalkFormAI() {}
void ZhCantonLayer::KalkFormSA() {}
void ZhCantonLayer::KalkFormHJ() {}
void ZhCantonLayer::KalkFormD2() {}
void ZhCantonLayer::KalkFormDA() {}
void ZhCantonLayer::KalkFormEA() {}
void ZhCantonLayer::KalkFormAE() {}
void ZhCantonLayer::KalkFormBJ() {}
void ZhCantonLayer::KalkFormNA() {}
void ZhCantonLayer::KalkFormBE() {}
void ZhCantonLayer::KalkFormEJ() {}
void ZhCantonLayer::KalkFormFR() {}
void ZhCantonLayer::KalkFormBS() {}
void ZhCantonLayer::KalkFormSL() {}
void ZhCantonLayer::KalkFormD3() {}
void ZhCantonLayer::KalkFormDX() {}
void ZhCantonLayer::KalkFormVV() {}

}  // namespace canton::zh
