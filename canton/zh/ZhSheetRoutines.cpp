// The form routines of the Zurich forms. They compute nothing yet: the calculations of the
// forms bring their bodies; the dispatcher already calls them.
#include "canton/zh/ZhCantonLayer.h"

namespace canton::zh {

void ZhCantonLayer::KalkFormVJ() {}
void ZhCantonLayer::KalkFormSA() {}
void ZhCantonLayer::KalkFormD2() {}
void ZhCantonLayer::KalkFormDA() {}
void ZhCantonLayer::KalkFormEA() {}
void ZhCantonLayer::KalkFormSL() {}
void ZhCantonLayer::KalkFormD3() {}
void ZhCantonLayer::KalkFormDX() {}

}  // namespace canton::zh
