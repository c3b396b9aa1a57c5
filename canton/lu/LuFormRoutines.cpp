// The routines of the Lucerne forms other than the main return. They change nothing yet: the
// sheets keep the values as typed and hand over what their writers take from them.
#include "canton/lu/LuCantonLayer.h"

namespace canton::lu {

void LuCantonLayer::KalkVJ() {}
void LuCantonLayer::KalkKG() {}
void LuCantonLayer::KalkKL() {}
void LuCantonLayer::KalkAA() {}
void LuCantonLayer::KalkAS() {}
void LuCantonLayer::KalkBL() {}
void LuCantonLayer::KalkD2() {}
void LuCantonLayer::KalkDV() {}
void LuCantonLayer::KalkAB() {}
void LuCantonLayer::KalkB6() {}
void LuCantonLayer::KalkBC() {}
void LuCantonLayer::KalkBV() {}
void LuCantonLayer::KalkD3() {}
void LuCantonLayer::KalkB1() {}

}  // namespace canton::lu
