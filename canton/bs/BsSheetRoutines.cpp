// The form routines of the Basel-Stadt forms. They compute nothing yet: the calculations of
// the forms bring their bodies; the dispatcher and the parent update already call them.
#include "canton/bs/BsCantonLayer.h"

namespace canton::bs {

void BsCantonLayer::KalkFormGG() {}
void BsCantonLayer::KalkFormGP() {}
void BsCantonLayer::KalkFormWJ() {}
void BsCantonLayer::KalkFormGL() {}
void BsCantonLayer::KalkFormGW() {}
void BsCantonLayer::KalkFormAB() {}
void BsCantonLayer::KalkFormHV() {}
void BsCantonLayer::KalkFormHS() {}
void BsCantonLayer::KalkFormVV() {}
void BsCantonLayer::KalkFormVJ() {}
void BsCantonLayer::KalkFormSJ() {}

}  // namespace canton::bs
