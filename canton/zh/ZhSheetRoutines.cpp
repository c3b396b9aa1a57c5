// The form routines of the Zurich forms. They compute nothing yet: the calculations of the
// forms bring their bodies; the dispatcher already calls them.
#include "canton/zh/ZhCantonLayer.h"

namespace canton::zh {

void ZhCantonLayer::KalkFormAI() {}
void ZhCantonLayer::KalkFormHJ() {}
void ZhCantonLayer::KalkFormAE() {}
void ZhCantonLayer::KalkFormBJ() {}
void ZhCantonLayer::KalkFormNA() {}
void ZhCantonLayer::KalkFormBE() {}
void ZhCantonLayer::KalkFormEJ() {}
void ZhCantonLayer::KalkFormFR() {}
void ZhCantonLayer::KalkFormBS() {}
void ZhCantonLayer::KalkFormVV() {}

}  // namespace canton::zh
