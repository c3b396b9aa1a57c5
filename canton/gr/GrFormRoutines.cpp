// The routines of the sub-forms whose calculations the build does not carry yet: each leaves
// the arrays as they are.
#include "canton/gr/GrCantonLayer.h"

namespace canton::gr {

void GrCantonLayer::KalkHJ() {}
void GrCantonLayer::KalkHV() {}
void GrCantonLayer::KalkAB() {}
void GrCantonLayer::KalkKB() {}
void GrCantonLayer::KalkAA() {}
void GrCantonLayer::KalkBS() {}
void GrCantonLayer::KalkSS() {}
void GrCantonLayer::KalkGZ() {}

}  // namespace canton::gr
