#include "canton/bl/BlCantonLayer.h"

// The routines of the supplementary sheets, the intercantonal allocation, the segment
// accounting, EB 12, the extension request and the power of attorney compute nothing yet; the
// sheet calculations bring them.
namespace canton::bl {

void BlCantonLayer::KalkFormWJ() {}
void BlCantonLayer::KalkFormBE() {}
void BlCantonLayer::KalkFormE1() {}
void BlCantonLayer::KalkFormE6() {}
void BlCantonLayer::KalkFormE4() {}
void BlCantonLayer::KalkFormE3() {}
void BlCantonLayer::KalkFormEE() {}
void BlCantonLayer::KalkFormE2() {}
void BlCantonLayer::KalkFormSA() {}
void BlCantonLayer::KalkFormBL() {}
void BlCantonLayer::KalkFormSR() {}
void BlCantonLayer::KalkFormFR() {}
void BlCantonLayer::KalkFormVV() {}

}  // namespace canton::bl
