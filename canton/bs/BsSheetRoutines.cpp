// The form routines of the Basel-Stadt forms. They compute nothing yet: the calculations of
// the forms bring their bodies; the dispatcher and the parent update already call them.
#include "canton/bs/BsCantonLayer.h"

namespace canton::bs {

void BsCantonLayer::KalkFormVJ() {}

}  // namespace canton::bs
