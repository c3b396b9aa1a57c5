// The routines of the sub-forms whose calculations the build does not carry yet: each leaves
// the arrays as they are.
#include "canton/gr/GrCantonLayer.h"

namespace canton::gr {

void GrCantonLayer::KalkVE() {}
void GrCantonLayer::KalkG3() {}
void GrCantonLayer::KalkKJ() {}
void GrCantonLayer::KalkK5() {}
void GrCantonLayer::KalkBC() {}
void GrCantonLayer::KalkB1() {}
void GrCantonLayer::KalkHB() {}
void GrCantonLayer::KalkGO() {}
void GrCantonLayer::KalkWJ() {}
void GrCantonLayer::KalkWM() {}
void GrCantonLayer::KalkD2() {}
void GrCantonLayer::KalkD3() {}
void GrCantonLayer::KalkSJ() {}

}  // namespace canton::gr
