// The form routines of the Bern forms. Stand-ins: the main return's calculation and the
// routines of the supplement sheets, the associations' return and the power of representation
// compute nothing yet; until they do, the dispatcher keeps the default of the shared code.
#include "canton/be/BeCantonLayer.h"

namespace canton::be {

void BeCantonLayer::KalkHauptformular() {}
void BeCantonLayer::KalkE0() {}
void BeCantonLayer::KalkE1() {}
void BeCantonLayer::KalkE2() {}
void BeCantonLayer::KalkE3() {}
void BeCantonLayer::KalkE4() {}
void BeCantonLayer::KalkE5() {}
void BeCantonLayer::KalkVJ() {}
void BeCantonLayer::KalkVV() {}

}  // namespace canton::be
