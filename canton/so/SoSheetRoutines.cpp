// The calculations of the supplementary sheets, the associations' and partnerships' forms, the
// data sheets and the tax allocation. For now they leave the sheet as its reader left it.
#include "canton/so/SoCantonLayer.h"

namespace canton::so {

void SoCantonLayer::KalkE0() {}
void SoCantonLayer::KalkK1() {}
void SoCantonLayer::KalkE2() {}
void SoCantonLayer::KalkE3() {}
void SoCantonLayer::KalkE4() {}
void SoCantonLayer::KalkE5() {}
void SoCantonLayer::KalkGL() {}
void SoCantonLayer::KalkSA() {}
void SoCantonLayer::KalkVJ() {}
void SoCantonLayer::KalkKK() {}
void SoCantonLayer::KalkWK() {}
void SoCantonLayer::KalkBU() {}
void SoCantonLayer::KalkBK() {}
void SoCantonLayer::KalkNG() {}
void SoCantonLayer::KalkHI() {}
void SoCantonLayer::KalkBC() {}
void SoCantonLayer::KalkB1() {}
void SoCantonLayer::KalkBV() {}

}  // namespace canton::so
